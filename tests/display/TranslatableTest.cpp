/*
 * Checks how a Phrase is built from a source and its parts: the English is put together at once,
 * while the source, the count and the parts are kept beside it for translation. Literal, Counted
 * and Composed are tried alone and nested.
 */
#include "display/Translatable.h"

#include <gtest/gtest.h>

namespace tikora {
namespace {

TEST(Phrase, ItsEnglishIsItsSourceWithThePartsInTheirPlaces) {
    const struct {
        const char* source;
        const char* english;
    } cases[] = {
        {"%1, %2 left", "White, 00:20:00 left"},
        {"%2 before %1", "00:20:00 before White"},
        {"%1%1", "WhiteWhite"},
        {"100% %3 %0 %", "100% %3 %0 %"}, // no such part: left as written
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Composed("Context", c.source, {Literal("White"), Literal("00:20:00")}).english,
                  c.english)
            << c.source;
    }
    // The places are filled in one pass. Replacing %1 and then %2 in the result would also hit the
    // inserted "%2" and give "x and x".
    EXPECT_EQ(Composed("Context", "%1 and %2", {Literal("%2"), Literal("x")}).english, "%2 and x")
        << "a part's own text is not read for places";
}

TEST(Phrase, CarriesWhatTranslatesItAndItsParts) {
    const Phrase count = Counted("Context", "%n move(s)", 2, "2 moves");
    EXPECT_EQ(count.text, (TranslatableText{"Context", "%n move(s)", 2}));
    EXPECT_EQ(count.english, "2 moves");
    const Phrase phrase = Composed("Context", "%1 now", {count});
    EXPECT_EQ(phrase.text, (TranslatableText{"Context", "%1 now"}));
    EXPECT_EQ(phrase.parts, std::vector<Phrase>{count});
    EXPECT_EQ(phrase.english, "2 moves now");
    EXPECT_EQ(Literal("F1").text, TranslatableText{}) << "a literal has no source";
}

} // namespace
} // namespace tikora
