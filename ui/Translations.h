// The clock in the system's language: Qt's own texts (a field's right-click
// menu, the boxes' buttons, the help's headings) from Qt's translations, and
// the clock's own from the translations built into it, both chosen by the
// system's locale. Under the C locale, and in a language that has no
// translation, every text stays in English.
//
// A text of the clock is marked for translation where it is written, with
// tr() or QCoreApplication::translate(), or, in the plain C++ of display/,
// as display/Translatable.h says; `cmake --build BUILD --target
// update_translations` then adds it to the Qt Linguist sources in
// translations/, where it is translated.
#pragma once

#include <QString>

namespace tikora {

struct Phrase;

// Installs both translators on the application object, which must exist;
// they live as long as it does.
void InstallTranslations();

// A phrase of display/ in the system's language, each of its parts
// translated on its own and put where the translation places it.
QString Translated(const Phrase& phrase);

} // namespace tikora
