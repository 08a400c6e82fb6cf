// How the texts made here reach the player in the system's language, though
// nothing here knows of Qt: each text is made in English, exactly as shown
// under the C and English locales, and comes with a TranslatableText, the
// English source that Qt's translators look its translation up by. The
// window shows the translation, or the English where there is none
// (tikora::Translated in ui/Translations.h).
//
// A source is marked with QT_TRANSLATE_NOOP(context, source), or, when it
// holds a count, with QT_TRANSLATE_N_NOOP and "%n" where the count stands,
// so that each language gives its own plural forms ("%n move(s)": "1 Zug",
// "2 Züge"). lupdate finds the marks by these names, which are Qt's; they
// are defined here as Qt defines them, and change nothing in the code. Run
// the update_translations target after adding or changing a source.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

#include <string_view>

namespace tikora {

struct TranslatableText {
    const char* context = ""; // the mark's first argument
    const char* source = "";  // the mark's second
    int count = -1;           // what "%n" stands for; -1 where the source has none

    bool operator==(const TranslatableText& other) const {
        return std::string_view(context) == other.context &&
               std::string_view(source) == other.source && count == other.count;
    }
};

} // namespace tikora
