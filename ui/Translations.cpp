#include "Translations.h"

#include "display/Translatable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tikora {
namespace {

// Qt's translations: a copy in the program's own folder first, where the
// Windows packages put one (Qt's own folder there is worked out from where
// its library lies, which is the program's folder, not Qt's), then Qt's.
QStringList QtTranslationFolders() {
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

// The clock's own are built into it, as qt_add_translations puts them.
constexpr char OwnTranslationFolder[] = ":/i18n";

void Install(const QString& name, const QStringList& folders) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders) {
        if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}

} // namespace

void InstallTranslations() {
    Install(QStringLiteral("qtbase"), QtTranslationFolders());
    Install(QStringLiteral("tikora"), {QString::fromLatin1(OwnTranslationFolder)});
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
