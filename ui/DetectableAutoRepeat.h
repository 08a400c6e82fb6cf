// Asks the window system to tell a held key from new presses by the key's own
// state rather than by the timing of the events.
//
// An X server repeats a held key as a release and a press at the same time,
// which a client cannot tell from a real release without looking ahead in
// its queue; with XKB's detectable auto-repeat, asked for here on Qt's own
// connection, it repeats the press alone and releases once, when the key is
// let go. Elsewhere there is nothing to ask: Windows marks each repeat from
// the key's previous state, and on Wayland the client repeats a held key
// itself, which Qt marks as repeats.
#pragma once

namespace tikora {

// Whether the window system now sends no release while a key is held.
bool RequestDetectableAutoRepeat();

} // namespace tikora
