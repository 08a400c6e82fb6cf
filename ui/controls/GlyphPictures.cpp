#include "ui/controls/GlyphPictures.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRect>
#include <QString>
#include <cmath>
#include <utility>

namespace tikora {
namespace {

bool IsReadOutCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u':' || c == u'-';
}

// A character's picture and where its top left corner lies from the pen
// position at the top of the line.
struct Glyph {
    QPixmap picture;
    QPoint corner;
};

// Pen positions fall between device pixels; Qt draws glyphs at quarter-pixel
// steps there, so a picture is kept for each step.
constexpr int PhasesPerPixel = 4;

// The ink's box in whole pixels with one to spare on each side, from the pen
// position at the top of the line: the ink may reach past the advance.
QRect InkBox(QChar c, const QFont& font) {
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.boundingRect(c).translated(0, metrics.ascent());
    const auto outward = [](qreal low, qreal high) {
        return std::pair{static_cast<int>(std::floor(low)) - 1,
                         static_cast<int>(std::ceil(high)) + 1};
    };
    const auto [left, right] = outward(ink.left(), ink.right());
    const auto [top, bottom] = outward(ink.top(), ink.bottom());
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

Glyph RenderGlyph(QChar c, const QFont& font, const QColor& color, qreal ratio, int phase) {
    const QRect box = InkBox(c, font);
    QPixmap picture(box.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(color);
    const qreal shift = static_cast<qreal>(phase) / PhasesPerPixel / ratio;
    painter.drawText(QPointF(shift - box.left(), QFontMetricsF(font).ascent() - box.top()),
                     QString(c));
    return {picture, box.topLeft()};
}

Glyph CachedGlyph(QChar c, const QFont& font, const QColor& color, qreal ratio, int phase) {
    const QString key = QStringLiteral("tikora-glyph/%1/%2/%3/%4/%5")
                            .arg(font.key(), color.name(QColor::HexArgb))
                            .arg(ratio)
                            .arg(phase)
                            .arg(c);
    Glyph glyph;
    if (QPixmapCache::find(key, &glyph.picture)) {
        glyph.corner = InkBox(c, font).topLeft();
        return glyph;
    }
    glyph = RenderGlyph(c, font, color, ratio, phase);
    QPixmapCache::insert(key, glyph.picture);
    return glyph;
}

} // namespace

bool DrawsFromGlyphPictures(const QString& text, Qt::Alignment alignment) {
    if (!(alignment & Qt::AlignTop) || (alignment & Qt::AlignJustify)) {
        return false;
    }
    for (QChar c : text) {
        if (!IsReadOutCharacter(c)) {
            return false;
        }
    }
    return true;
}

void DrawFromGlyphPictures(QPainter& painter, const QRect& rect, Qt::Alignment alignment,
                           const QString& text, const QFont& font, const QColor& color,
                           qreal devicePixelRatio) {
    const QFontMetricsF metrics(font);
    qreal width = 0;
    for (QChar c : text) {
        width += metrics.horizontalAdvance(c);
    }
    qreal x = rect.left();
    if (alignment & Qt::AlignHCenter) {
        x += (rect.width() - width) / 2;
    } else if (alignment & Qt::AlignRight) {
        x += rect.width() - width;
    }
    for (QChar c : text) {
        // The pen position in quarters of a device pixel: whole pixels place
        // the picture, the rest chooses it.
        const auto quarters =
            static_cast<long long>(std::llround(x * devicePixelRatio * PhasesPerPixel));
        const auto pixels =
            static_cast<qreal>(quarters / PhasesPerPixel - (quarters % PhasesPerPixel < 0 ? 1 : 0));
        const int phase =
            static_cast<int>(quarters - static_cast<long long>(pixels) * PhasesPerPixel);
        const Glyph glyph = CachedGlyph(c, font, color, devicePixelRatio, phase);
        painter.drawPixmap(QPointF(pixels / devicePixelRatio, rect.top()) + glyph.corner,
                           glyph.picture);
        x += metrics.horizontalAdvance(c);
    }
}

} // namespace tikora
