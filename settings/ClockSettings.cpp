/*
 * Moves the time control between a TimeControl and the settings file, driven by the
 * TimeControlFields table. Loading reads each row's key as text and converts it, collecting a
 * message where that fails. Saving turns all rows into text first and hands them over in one
 * write, once the path and its folder are known to be there.
 */
#include "settings/ClockSettings.h"

#include "core/WholeNumber.h"
#include "settings/IniFile.h"
#include "settings/SettingsPlace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <array>
#include <string>

namespace tikora {
namespace {

// Enough of the offending text to recognise it.
constexpr qsizetype ShownTextLength = 32;

// The view copies nothing, so the text behind it must outlive its use.
QByteArrayView Bytes(std::string_view text) {
    return {text.data(), qsizetype(text.size())};
}

// The stored text for a message: cut, and with anything that would not show
// as itself (line breaks, controls, direction overrides) written as \x or \u.
QString ShownText(const QByteArray& stored) {
    // The cut counts bytes, not characters, so a UTF-8 character split by it shows as a
    // replacement character.
    QString text = QString::fromUtf8(stored.left(ShownTextLength));
    if (!text.isEmpty() && text.back().isHighSurrogate()) {
        text.chop(1);
    }
    QString shown;
    for (const QChar c : text) {
        // Half of a surrogate pair does not count as printable by itself, so surrogates are let
        // through to keep characters beyond 16 bits whole.
        if (c.isPrint() || c.isSurrogate()) {
            shown += c;
        } else {
            const bool small = c.unicode() < 0x100;
            shown += (small ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
                     QStringLiteral("%1").arg(c.unicode(), small ? 2 : 4, 16, QLatin1Char('0'));
        }
    }
    return stored.size() > ShownTextLength ? shown + QStringLiteral("...") : shown;
}

QString NotANumberMessage(const QString& path, const TimeControlField& key,
                          const QByteArray& stored, std::int32_t kept) {
    // One arg call fills all five places in a single pass, so a %2 inside the stored text is shown
    // as it is and not replaced.
    return QCoreApplication::translate("ClockSettings",
                                       "'%1' is not a valid whole number for %2 in %3; %4 stays %5")
        .arg(ShownText(stored), FromView(key.keyAsRead), QFileInfo(path).fileName(),
             QCoreApplication::translate("TimeControl", key.meaning.data()), QString::number(kept));
}

std::string CheckText(bool checked) {
    return checked ? "yes" : "no";
}

// A missing key reads as the field's design value, so with no file the window
// looks exactly as designed.
std::string DefaultText(const TimeControlField& key) {
    return key.IsCheckBox() ? CheckText(key.designValue != 0) : WholeNumberText(key.designValue);
}

QByteArray Read(const QString& path, const TimeControlField& key) {
    // The temporary default text lives until the end of this full expression, so its view stays
    // valid during the read.
    return ReadIniString(path, Bytes(SettingsSection), Bytes(key.keyAsRead),
                         Bytes(DefaultText(key)));
}

std::string StoredText(const TimeControlField& key, const TimeControl& values) {
    // A check box row stands for UseAddedTime and its number member is not used; a second check
    // box would need a case of its own here and in LoadSettings.
    return key.IsCheckBox() ? CheckText(values.UseAddedTime) : WholeNumberText(values.*key.number);
}

} // namespace

LoadedSettings LoadSettings(const QString& path, const TimeControl& current) {
    // Starting from a copy of current is what lets a value that fails to convert stay as it was.
    LoadedSettings loaded{current, {}};
    for (const TimeControlField& key : TimeControlFields) {
        const QByteArray stored = Read(path, key);
        if (key.IsCheckBox()) {
            // The comparison is exact: "Yes" or "1" clears the box, and no message is added.
            loaded.values.UseAddedTime = stored == "yes";
        } else if (const std::optional<std::int32_t> value =
                       TextToWholeNumber(std::string_view(stored.constData(), stored.size()))) {
            loaded.values.*key.number = *value;
        } else {
            loaded.messages << NotANumberMessage(path, key, stored, current.*key.number);
        }
    }
    return loaded;
}

IniWriteResult SaveSettings(const QString& path, const TimeControl& values) {
    if (path.isEmpty()) {
        return {
            QCoreApplication::translate(
                "ClockSettings", "the time control was not saved: there is no folder for %1 (%2)")
                .arg(FromView(SettingsFileName), NoSettingsPathReason())};
    }
    const auto notSaved = [&path](const QString& reason) {
        return IniWriteResult{
            QCoreApplication::translate("ClockSettings", "the time control was not saved in %1: %2")
                .arg(QDir::toNativeSeparators(path), reason)};
    };
    if (std::error_code why; !PrepareSettingsFolder(path, why)) {
        return notSaved(
            QCoreApplication::translate("ClockSettings", "its folder could not be made: ") +
            ErrorText(why));
    }
    // The entries are given views into these strings, so texts must stay alive and unchanged until
    // WriteIniStrings returns.
    std::array<std::string, TimeControlFields.size()> texts;
    std::array<IniEntry, TimeControlFields.size()> entries;
    for (std::size_t i = 0; i < TimeControlFields.size(); ++i) {
        texts[i] = StoredText(TimeControlFields[i], values);
        entries[i] = {Bytes(TimeControlFields[i].keyAsWritten), Bytes(texts[i])};
    }
    const IniWriteResult written = WriteIniStrings(path, Bytes(SettingsSection), entries);
    // Only a failure is rewrapped, to put the file's path in front of the reason.
    return written ? written : notSaved(written.failure);
}

} // namespace tikora
