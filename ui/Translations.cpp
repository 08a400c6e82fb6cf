#include "Translations.h"

#include "display/Translatable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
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

} // namespace

// Qt's translations are where Qt says: Debian's folder of them, or, for a Qt
// that lies beside the program as the Windows packages ship it, the
// translations folder there.
void InstallTranslations() {
    Install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(QStringLiteral("tikora"), QString::fromLatin1(OwnTranslationFolder));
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

} // namespace tikora
