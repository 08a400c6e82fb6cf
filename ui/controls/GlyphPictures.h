// Draws a clock read-out from ready-made pictures of its characters.
//
// Qt's raster engine keeps glyphs only up to 64 pixels and fills larger ones
// from their outlines at every paint, which for a 96-pixel read-out is most
// of what a running clock costs. Here each character is rendered once per
// font, colour and device pixel ratio into a pixmap kept in QPixmapCache, at
// full device resolution, and a read-out is painted by copying them at the
// advances the font gives. Only digits, ':' and '-', which have no kerning
// between them, are drawn this way; any other text is left to the caller.
#pragma once

#include <Qt>

class QColor;
class QFont;
class QPainter;
class QRect;
class QString;

namespace tikora {

// Whether the text and alignment are ones drawn from pictures: read-out
// characters only, one line at the top, aligned left, right or centred.
bool DrawsFromGlyphPictures(const QString& text, Qt::Alignment alignment);

// Draws one line of text that DrawsFromGlyphPictures accepts at the top of rect.
void DrawFromGlyphPictures(QPainter& painter, const QRect& rect, Qt::Alignment alignment,
                           const QString& text, const QFont& font, const QColor& color,
                           qreal devicePixelRatio);

} // namespace tikora
