// A read-out drawn from kept glyph pictures looks as Qt draws the same text,
// at the device pixel ratio of the run (1, and 2 in the high-DPI run).
#include "ui/controls/Label.h"

#include <QApplication>
#include <QImage>
#include <QPixmapCache>
#include <gtest/gtest.h>
#include <memory>

namespace tikora {
namespace {

std::unique_ptr<Label> ReadOut(const QString& text, bool keepGlyphs) {
    auto label = std::make_unique<Label>();
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(96);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(0, 0, 396, 111);
    label->SetKeepGlyphs(keepGlyphs);
    label->setText(text);
    return label;
}

int Ink(const QImage& image, int x, int y) {
    return 255 - qGray(image.pixel(x, y));
}

struct Comparison {
    int inked = 0;    // pixels Qt's own drawing inks
    int farApart = 0; // pixels whose ink differs by more than a quarter
};

Comparison Compare(const QImage& kept, const QImage& qt) {
    Comparison result;
    for (int y = 0; y < qt.height(); ++y) {
        for (int x = 0; x < qt.width(); ++x) {
            result.inked += Ink(qt, x, y) > 128 ? 1 : 0;
            result.farApart += std::abs(Ink(kept, x, y) - Ink(qt, x, y)) > 64 ? 1 : 0;
        }
    }
    return result;
}

TEST(GlyphPictures, DrawReadOutsAsQtDrawsThem) {
    for (const char* text : {"00:20:00", "09:59:59", "123:45:67", "00:00:-1", "-1:-1:-1",
                             "99:99:99", "1 move", "00:20:00 "}) {
        SCOPED_TRACE(text);
        const QString shown = QString::fromLatin1(text);
        // Twice: the second draws from the pictures the first one kept.
        for (int round = 0; round < 2; ++round) {
            const QImage kept = ReadOut(shown, true)->grab().toImage();
            const QImage qt = ReadOut(shown, false)->grab().toImage();
            ASSERT_EQ(kept.size(), qt.size());
            const Comparison c = Compare(kept, qt);
            EXPECT_GT(c.inked, 1000);
            EXPECT_EQ(c.farApart, 0);
        }
    }
}

// The high-DPI run means nothing unless its pictures really have twice the
// pixels: a run whose scale factor did not take must fail, not pass at 1.
TEST(GlyphPictures, RunAtTheScaleFactorAsked) {
    bool given = false;
    const double asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    EXPECT_EQ(ReadOut(QStringLiteral("1"), true)->devicePixelRatioF(), given ? asked : 1.0);
}

TEST(GlyphPictures, KeptAtTheDevicePixelRatio) {
    QPixmapCache::clear();
    const auto label = ReadOut(QStringLiteral("12:34:56"), true);
    const QImage picture = label->grab().toImage();
    EXPECT_EQ(picture.devicePixelRatio(), label->devicePixelRatioF());
    EXPECT_EQ(picture.width(), qRound(396 * label->devicePixelRatioF()));
    EXPECT_EQ(
        Compare(picture, ReadOut(QStringLiteral("12:34:56"), false)->grab().toImage()).farApart, 0);
}

} // namespace
} // namespace tikora
