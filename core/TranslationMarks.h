// Marks a text for Qt's translators without Qt: lupdate finds a text by these
// names, which are Qt's own, and they leave the text as it is. Where Qt's
// headers came first, theirs stand, which do the same.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif
