// The window's fonts: the designed families, or their metric twins from the
// Liberation fonts where the designed ones are not installed.
#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace tikora {
namespace {

// The designed family where it is installed, else its metric twin where that
// is. Asking for just the family that is there lets Qt match it at once: a
// missing family is looked up before each fallback, and a second family in
// the list has Qt sort every installed font into a fallback list as each
// font is loaded, where it otherwise does so only for a character the family
// lacks. With neither installed, both are asked for and Qt substitutes. The
// installed families are read once, as Qt reads them anyway to match the
// first font; asking for one family by name would also run the font
// configuration's alias rules, a cost of its own at each call.
QStringList DesignedOrTwin(const QString& designed, const QString& twin) {
    static const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    };
    if (isInstalled(designed)) {
        return {designed};
    }
    if (isInstalled(twin)) {
        return {twin};
    }
    return {designed, twin};
}

} // namespace

QFont ArialFont(int pixelSize, bool bold) {
    static const QStringList families =
        DesignedOrTwin(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont WindowFont() {
    QFont font;
    font.setFamilies(
        DesignedOrTwin(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")));
    font.setPixelSize(13);
    return font;
}

} // namespace tikora
