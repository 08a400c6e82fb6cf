#pragma once

#include <QFont>

namespace tikora {

// Arial at a size in pixels, for the read-outs, the move counter and the gauges.
QFont ArialFont(int pixelSize, bool bold);

// The window's own font, which every control without a font of its own draws in.
QFont WindowFont();

} // namespace tikora
