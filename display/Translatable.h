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
// "2 Züge"). lupdate finds the marks by these names, which are Qt's
// (core/TranslationMarks.h); they change nothing in the code. Run the
// update_translations target after adding or changing a source.
//
// A text built of others is a Phrase: its source holds %1, %2, ... where its
// parts stand ("%1, %2 left"), each part itself a Phrase, translated on its
// own, so that each language puts the parts where its words want them.
#pragma once

#include "core/TranslationMarks.h"

#include <string>
#include <string_view>
#include <vector>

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

struct Phrase {
    // Empty for a text no language changes (a time as the read-out shows it,
    // a key's name): then the English is all there is.
    TranslatableText text;
    std::vector<Phrase> parts; // what %1, %2, ... of the source stand for
    std::string english;       // as shown under the C and English locales

    bool operator==(const Phrase& other) const = default;
};

// A text that stays as it is in every language.
Phrase Literal(std::string text);

// A source with its parts: its English is the source with each %N replaced
// by the English of the Nth part. A source left unmarked (a list's commas)
// is never translated, and its parts alone are.
Phrase Composed(const char* context, const char* source, std::vector<Phrase> parts = {});

// A source marked with QT_TRANSLATE_N_NOOP, its count, and the English the
// count makes of it ("%n move(s)", 2: "2 moves").
Phrase Counted(const char* context, const char* source, int count, std::string english);

} // namespace tikora
