// Any bytes as a whole INI file: looking values up must not crash, setting
// one value must change exactly that value and nothing else, and a file in
// UTF-16 of either byte order must come back as its own bytes, edits included.
#include "settings/IniEncoding.h"
#include "settings/IniText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

struct Name {
    const char* section;
    const char* key;
};

// Includes the same entries spelled in other cases.
constexpr std::array<Name, 8> Probes{{{"Default", "Basetime"},
                                      {"DEFAULT", "usetime"},
                                      {"Default", "Usetime"},
                                      {"default", "AddtimeMoves"},
                                      {"Other", "Key"},
                                      {"a", "b"},
                                      {"New", "Zz"},
                                      {"Default", "Movetime"}}};

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool SameEntry(const Name& a, const Name& b) {
    return QByteArray(a.section).compare(b.section, Qt::CaseInsensitive) == 0 &&
           QByteArray(a.key).compare(b.key, Qt::CaseInsensitive) == 0;
}

// A value made of input bytes that reads back as itself: no line breaks and
// nothing at its ends for trimming or unquoting to take away.
QByteArray ValueFrom(const QByteArray& bytes) {
    QByteArray value = bytes.left(16);
    value.replace('\n', 'n').replace('\r', 'r');
    return '<' + value + '>';
}

// True when every line of `before` but at most one is still in `after` as it
// was: the bytes that differ lie within one line, or new lines were inserted.
bool KeepsOtherLines(const QByteArray& before, const QByteArray& after) {
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const QByteArrayView changed =
        QByteArrayView(before).sliced(prefix, before.size() - prefix - suffix);
    return !changed.contains('\n') && !changed.contains('\r');
}

void CheckEdit(const tikora::IniText& before, const Name& target, const QByteArray& value) {
    std::array<std::optional<QByteArray>, Probes.size()> values;
    for (std::size_t i = 0; i < Probes.size(); ++i) {
        values[i] = before.Value(Probes[i].section, Probes[i].key);
    }
    tikora::IniText after = before;
    Check(after.SetValue(target.section, target.key, value));
    Check(after.Value(target.section, target.key) == value);
    for (std::size_t i = 0; i < Probes.size(); ++i) {
        if (!SameEntry(Probes[i], target)) {
            Check(after.Value(Probes[i].section, Probes[i].key) == values[i]);
        }
    }
    Check(after.Bytes().startsWith("\xEF\xBB\xBF") == before.Bytes().startsWith("\xEF\xBB\xBF"));
    Check(KeepsOtherLines(before.Bytes(), after.Bytes()));
    tikora::IniText again = after;
    Check(again.SetValue(target.section, target.key, value));
    Check(again.Bytes() == after.Bytes());
}

// A file that may be rewritten is encoded back to the same bytes, and an edit
// of its text survives the way back through the file's own encoding. 8-bit
// text may always be rewritten, unless a NUL among its first two bytes shows
// it to be wide text without a byte-order mark.
void CheckEncoding(const QByteArray& bytes) {
    const tikora::DecodedIni decoded = tikora::DecodeIni(bytes);
    const bool wide = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
                      bytes.left(2).contains('\0');
    Check(decoded.Rewritable() || wide);
    if (!decoded.Rewritable()) {
        Check(decoded.encoding != tikora::IniEncoding::Bytes || decoded.text == bytes);
        return;
    }
    Check(tikora::EncodeIni(decoded.text, decoded.encoding) == bytes);
    tikora::IniText text(decoded.text);
    Check(text.SetValue("Default", "Basetime", "20"));
    const tikora::DecodedIni again =
        tikora::DecodeIni(tikora::EncodeIni(text.Bytes(), decoded.encoding));
    Check(again.Rewritable() && again.encoding == decoded.encoding && again.text == text.Bytes());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const tikora::IniText text(bytes);
    CheckEdit(text, Probes[size % Probes.size()], "20");
    CheckEdit(text, Probes[(size / Probes.size()) % Probes.size()], ValueFrom(bytes));
    CheckEncoding(bytes);
    CheckEncoding("\xFF\xFE" + bytes); // the same bytes as UTF-16 code units
    CheckEncoding("\xFE\xFF" + bytes); // and in the other byte order
    return 0;
}
