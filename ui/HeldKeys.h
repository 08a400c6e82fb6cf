// Which keys are held down in the window, told by each key's own press and
// release, so that a key held down counts as one press however late its
// events arrive.
//
// Qt's X11 plugin guesses a repeat from timing: at a release it peeks whether
// the press of the same key at the same server time already waits in its
// queue. On a busy machine the pair is often split between two reads, the
// guess fails, and the repeat comes as a release and a fresh press. Here a
// press is new only when Qt does not mark it as a repeat and no press of the
// same key has come since its last release; a release that Qt marks as a
// repeat is no release. With X11's detectable auto-repeat requested
// (DetectableAutoRepeat.h) the server sends no release at all until the key
// is let go. Qt's Wayland plugin repeats a held key itself and marks every
// repeat, as Windows does from the key's own state.
//
// A key let go while the window is not active releases elsewhere: the window
// calls Clear when it loses the activation, so that no key stays held forever.
// Keys are told apart by their native scan code; events that carry none
// (made by a program, as tests do) by their Qt key.
#pragma once

#include <QSet>

class QKeyEvent;

namespace tikora {

class HeldKeys {
public:
    // Whether the press is a new press of its key; the key is held from now on.
    bool Press(const QKeyEvent& press);
    void Release(const QKeyEvent& release);
    void Clear() { held_.clear(); }

private:
    static quint64 KeyOf(const QKeyEvent& event);

    QSet<quint64> held_;
};

} // namespace tikora
