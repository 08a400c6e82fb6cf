// The controls' fonts resolve to the very fonts the designed family lists
// resolve to on this machine, although the window asks only for the family
// that is installed.
#include "FormFixture.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Label.h"

#include <QFontInfo>

namespace tikora::testing {
namespace {

using Fonts = FormTest;

QFont Designed(const char* family, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QString::fromLatin1(family), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

TEST_F(Fonts, ResolveAsTheDesignedFamiliesDo) {
    struct Case {
        QWidget* control;
        QFont designed;
    };
    for (const Case& c :
         {Case{Find<Label>("LabelTimeWhite"), Designed("Arial", 96, true)},
          Case{Find<Label>("Labelmoves"), Designed("Arial", 96, false)},
          Case{Find<Gauge>("GaugeBlack"), Designed("Arial", 32, false)},
          Case{Find<Label>("Label6"), Designed("MS Sans Serif", 13, false)},
          Case{Find<Button>("ButtonStart"), Designed("MS Sans Serif", 13, false)}}) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        const QFontInfo used(c.control->font());
        const QFontInfo designed(c.designed);
        EXPECT_EQ(used.family(), designed.family());
        EXPECT_EQ(used.pixelSize(), designed.pixelSize());
        EXPECT_EQ(used.bold(), designed.bold());
    }
}

} // namespace
} // namespace tikora::testing
