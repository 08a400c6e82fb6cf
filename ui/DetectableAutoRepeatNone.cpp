#include "DetectableAutoRepeat.h"

namespace tikora {

// Built where the clock has no X11 to ask: every repeat comes marked.
bool RequestDetectableAutoRepeat() {
    return false;
}

} // namespace tikora
