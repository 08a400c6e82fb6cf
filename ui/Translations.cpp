#include "Translations.h"

#include "display/Translatable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace tikora {
namespace {

// The clock's own are built into it, as qt_add_translations puts them.
constexpr char OwnTranslationFolder[] = ":/i18n";

void Install(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

// Qt gives back the source, its %n replaced by the count, when no translator
// knows the text; the English of display/ may differ from that ("1 move",
// "2 moves" from "%n move(s)").
QString Translated(const TranslatableText& text, const std::string& english) {
    const QString translated =
        QCoreApplication::translate(text.context, text.source, nullptr, text.count);
    QString untranslated = QString::fromUtf8(text.source);
    if (text.count >= 0) {
        untranslated.replace(QStringLiteral("%n"), QString::number(text.count));
    }
    return translated == untranslated ? QString::fromStdString(english) : translated;
}

// %1 to %9 in one pass, as QString::arg with several arguments replaces
// them: a part's own text is never read for placeholders.
QString WithParts(const QString& text, const QStringList& parts) {
    QString result;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const qsizetype index = text[at] == u'%' && at + 1 < text.size()
                                    ? text[at + 1].digitValue() - 1
                                    : qsizetype{-1};
        if (index >= 0 && index < parts.size()) {
            result += parts[index];
            ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}

} // namespace

// Qt's translations are where Qt says: Debian's folder of them, or, for a Qt
// that lies beside the program as the Windows packages ship it, the
// translations folder there.
void InstallTranslations() {
    Install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(QStringLiteral("tikora"), QString::fromLatin1(OwnTranslationFolder));
}

// A source that no translator knows comes back as it is, with its parts in
// their places: its English.
QString Translated(const Phrase& phrase) {
    if (*phrase.text.source == '\0') {
        return QString::fromStdString(phrase.english);
    }
    if (phrase.text.count >= 0) {
        return Translated(phrase.text, phrase.english);
    }
    QStringList parts;
    for (const Phrase& part : phrase.parts) {
        parts << Translated(part);
    }
    return WithParts(QCoreApplication::translate(phrase.text.context, phrase.text.source), parts);
}

} // namespace tikora
