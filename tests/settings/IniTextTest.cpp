/*
 * Checks IniText, the parser and editor of INI text, on bytes in memory with no file involved. One
 * table gives a text and what Value must find in it; the other gives a text, one SetValue call and
 * the exact bytes that must result, so that a change to any other line fails. Together the tables
 * set out the format's rules for names, blanks, quotes, line breaks and the byte order mark. Two
 * plain tests follow, for the line break of a new text and for names and values that SetValue must
 * refuse.
 */
#include "settings/IniText.h"

#include "TestFiles.h"

#include <gtest/gtest.h>
#include <optional>

namespace tikora {
namespace {

struct Lookup {
    const char* name;
    // A QByteArray rather than a C string, since the NulBytes case has to carry NULs with an
    // explicit length.
    QByteArray text;
    const char* section;
    const char* key;
    // nullopt means the key was not found; an empty array means it is there with nothing after the
    // equals sign.
    std::optional<QByteArray> value;
};

// GoogleTest finds this through the type's namespace and shows the case's name in its messages
// instead of dumping the struct.
void PrintTo(const Lookup& lookup, std::ostream* out) {
    *out << lookup.name;
}

class IniTextValue : public ::testing::TestWithParam<Lookup> {};

TEST_P(IniTextValue, FindsTheStoredText) {
    const Lookup& lookup = GetParam();
    EXPECT_EQ(IniText(lookup.text).Value(lookup.section, lookup.key), lookup.value);
}

using std::nullopt;

// Names ignore case for ASCII letters only, so the bytes C9 and E9 stay different. The first
// section of a name is the only one searched, even when the key stands in a later one. Blanks
// around a value go first, then one matching pair of quotes: ''45'' gives '45', and "45 " in
// quotes keeps its blank. CR, LF and CRLF each end a line. In NulBytes the literals are split
// because \0 followed by 5 would be read as one octal escape; the lengths count the NULs: 10 + 6 +
// 11 + 2 = 29.
INSTANTIATE_TEST_SUITE_P(
    Lookups, IniTextValue,
    ::testing::Values(
        Lookup{"Empty", "", "Default", "Basetime", nullopt},
        Lookup{"Plain", "[Default]\nBasetime=45\n", "Default", "Basetime", "45"},
        Lookup{"NoFinalLineBreak", "[Default]\nBasetime=45", "Default", "Basetime", "45"},
        Lookup{"EmptyValue", "[Default]\nBasetime=\n", "Default", "Basetime", ""},
        Lookup{"MissingKey", "[Default]\nAddtime=1\n", "Default", "Basetime", nullopt},
        Lookup{"OtherSection", "[Other]\nBasetime=45\n", "Default", "Basetime", nullopt},
        Lookup{"BeforeAnySection", "Basetime=45\n[Default]\n", "Default", "Basetime", nullopt},
        Lookup{"NoEqualsSign", "[Default]\nBasetime\n", "Default", "Basetime", nullopt},
        Lookup{"Comment", "[Default]\n;Basetime=45\n", "Default", "Basetime", nullopt},
        Lookup{"CaseOfNames", "[dEFAULT]\nbASETIME=45\n", "Default", "Basetime", "45"},
        Lookup{"CaseOfValueKept", "[Default]\nUsetime=Yes\n", "Default", "usetime", "Yes"},
        Lookup{"NonAsciiNamesExact", "[D\xc9]\nK=1\n", "D\xe9", "K", nullopt},
        Lookup{"FirstKeyWins", "[Default]\nBasetime=45\nbasetime=50\n", "Default", "Basetime",
               "45"},
        Lookup{"FirstSectionWins", "[Default]\nA=1\n[Other]\n[default]\nBasetime=50\n", "Default",
               "Basetime", nullopt},
        Lookup{"Blanks", " \t[ Default ]\t \n \tBasetime \t= \t45 \t\n", "Default", "Basetime",
               "45"},
        Lookup{"BlanksInsideKept", "[Default]\nBasetime=4 5\n", "Default", "Basetime", "4 5"},
        Lookup{"DoubleQuotes", "[Default]\nBasetime= \"45 \" \n", "Default", "Basetime", "45 "},
        Lookup{"SingleQuotes", "[Default]\nBasetime='45'\n", "Default", "Basetime", "45"},
        Lookup{"MismatchedQuotes", "[Default]\nBasetime=\"45'\n", "Default", "Basetime", "\"45'"},
        Lookup{"LoneQuote", "[Default]\nBasetime=\"\n", "Default", "Basetime", "\""},
        Lookup{"OnlyOnePairRemoved", "[Default]\nBasetime=''45''\n", "Default", "Basetime", "'45'"},
        Lookup{"EqualsInValue", "[Default]\nBasetime=a=b\n", "Default", "Basetime", "a=b"},
        Lookup{"TextAfterHeader", "[Default] ; note\nBasetime=45\n", "Default", "Basetime", "45"},
        Lookup{"UnclosedHeader", "[Default\nBasetime=45\n", "Default", "Basetime", "45"},
        Lookup{"CrLf", "[Default]\r\nBasetime=45\r\n", "Default", "Basetime", "45"},
        Lookup{"CrLfNoFinalLineBreak", "[Default]\r\nBasetime=45\r", "Default", "Basetime", "45"},
        Lookup{"CrOnly", "; old Mac\r[Other]\rBasetime=1\r[Default]\rAddtime=5\rBasetime=45\r",
               "Default", "Basetime", "45"},
        Lookup{"CrOnlyLastLine", "[Default]\rAddtime=5\rBasetime=45", "Default", "Basetime", "45"},
        Lookup{"AllThreeMixed", "[Default]\r\nA=1\rB=2\nBasetime=45\r", "Default", "Basetime",
               "45"},
        Lookup{"ByteOrderMark", "\xEF\xBB\xBF[Default]\nBasetime=45\n", "Default", "Basetime",
               "45"},
        Lookup{"ByteOrderMarkOnlyAtStart", "[A]\n\xEF\xBB\xBF[Default]\nBasetime=45\n", "Default",
               "Basetime", nullopt},
        Lookup{"BlankLinesAround", "\n \t\n\n[Default]\n\n\r\n\nBasetime=45", "Default", "Basetime",
               "45"},
        Lookup{"BracketInsideKeyLine", "[Default]\nA=[x]\nBasetime=45\n", "Default", "Basetime",
               "45"},
        Lookup{"BracketAfterText", "x [Default]\nBasetime=45\n", "Default", "Basetime", nullopt},
        Lookup{"NulBytes",
               QByteArray("[Default]\nB\0x=1\nBasetime=4\0"
                          "5\n",
                          29),
               "Default", "Basetime",
               QByteArray("4\0"
                          "5",
                          3)}));

// One SetValue call on a text, with the complete bytes expected afterwards.
struct Edit {
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

void PrintTo(const Edit& edit, std::ostream* out) {
    *out << edit.name;
}

class IniTextSetValue : public ::testing::TestWithParam<Edit> {};

TEST_P(IniTextSetValue, ChangesOnlyItsLine) {
    const Edit& edit = GetParam();
    IniText text(edit.before);
    // Stops here on a refusal, since the comparisons below would then only describe the unchanged
    // text.
    ASSERT_TRUE(text.SetValue(edit.section, edit.key, edit.value));
    EXPECT_EQ(text.Bytes(), edit.after);
    // Reading back gives the same text because no value in the table has outer blanks or quotes,
    // which Value would take off.
    EXPECT_EQ(text.Value(edit.section, edit.key), QByteArray(edit.value));
}

// A replacement keeps the line up to its equals sign and drops the rest, so "  BASETIME = '5' "
// becomes "  BASETIME =20". A new key goes right after the last key of the first matching section,
// or after its header if it has none, and so ahead of blank lines and comments that lead to the
// next section. A missing section is added at the end. Where the text lacks a final line break,
// one is put before the new line and the end stays open: "A=1" becomes "A=1\nC=3".
INSTANTIATE_TEST_SUITE_P(
    Edits, IniTextSetValue,
    ::testing::Values(
        Edit{"NewText", "", "Default", "Basetime", "20", "[Default]\nBasetime=20\n"},
        Edit{"ReplaceInPlace", "[Default]\nBasetime=5\nAddtime=1\n", "Default", "Basetime", "20",
             "[Default]\nBasetime=20\nAddtime=1\n"},
        Edit{"KeepsKeyAsWritten", "[default]\n  BASETIME = '5' \n", "Default", "Basetime", "20",
             "[default]\n  BASETIME =20\n"},
        Edit{"ReplaceWithEmpty", "[Default]\nBasetime=5\n", "Default", "Basetime", "",
             "[Default]\nBasetime=\n"},
        Edit{"FirstKeyOnly", "[Default]\nBasetime=5\nBasetime=6\n", "Default", "Basetime", "20",
             "[Default]\nBasetime=20\nBasetime=6\n"},
        Edit{"AppendAfterLastKey", "[Default]\nA=1\n\n; next\n[Other]\nB=2\n", "Default", "C", "3",
             "[Default]\nA=1\nC=3\n\n; next\n[Other]\nB=2\n"},
        Edit{"AppendAfterHeader", "[Default]\n\n[Other]\n", "Default", "C", "3",
             "[Default]\nC=3\n\n[Other]\n"},
        Edit{"AppendToFirstSection", "[Default]\nA=1\n[Default]\nB=2\n", "Default", "C", "3",
             "[Default]\nA=1\nC=3\n[Default]\nB=2\n"},
        Edit{"AppendAtEndOfText", "[Default]\nA=1", "Default", "C", "3", "[Default]\nA=1\nC=3"},
        Edit{"NewSection", "; settings\n[Other]\nB=2\n", "Default", "C", "3",
             "; settings\n[Other]\nB=2\n[Default]\nC=3\n"},
        Edit{"NewSectionNoFinalLineBreak", "[Other]\nB=2", "Default", "C", "3",
             "[Other]\nB=2\n[Default]\nC=3"},
        Edit{"CrLfKept", "[Default]\r\nA=1\r\n[Other]\r\n", "Default", "C", "3",
             "[Default]\r\nA=1\r\nC=3\r\n[Other]\r\n"},
        Edit{"CrLfNewSection", "[Other]\r\nB=2\r\n", "Default", "C", "3",
             "[Other]\r\nB=2\r\n[Default]\r\nC=3\r\n"},
        Edit{"CrLfReplace", "[Default]\r\nA=1\r\n", "Default", "A", "22", "[Default]\r\nA=22\r\n"},
        // A lone "\r" ends a line too, so the line after it goes on as CRLF.
        Edit{"LoneCrAtEnd", "[Default]\r\nA=1\r", "Default", "C", "3", "[Default]\r\nA=1\rC=3\r\n"},
        Edit{"TwoCrsAtEnd", "[Default\r\r", "Default", "C", "3", "[Default\rC=3\r\r"},
        Edit{"CrOnlyKept", "[Default]\rA=1\r[Other]\r", "Default", "C", "3",
             "[Default]\rA=1\rC=3\r[Other]\r"},
        Edit{"CrOnlyNewSection", "; notes\rB=2", "Default", "C", "3",
             "; notes\rB=2\r[Default]\rC=3"},
        Edit{"CrOnlyReplace", "[Default]\rA=1\rB=2", "Default", "A", "22", "[Default]\rA=22\rB=2"},
        // The empty line a "\n" ends is kept: the lone "\r" before it would
        // take that "\n" for its own.
        Edit{"CrBeforeAnEmptyLfLine", "[Default]\rA=1\r\n\n[Other]\r", "Default", "C", "3",
             "[Default]\rA=1\r\nC=3\r\n\n[Other]\r"},
        Edit{"ByteOrderMarkKept", "\xEF\xBB\xBF[Default]\nA=1\n", "Default", "C", "3",
             "\xEF\xBB\xBF[Default]\nA=1\nC=3\n"},
        Edit{"ByteOrderMarkOnly", "\xEF\xBB\xBF", "Default", "C", "3",
             "\xEF\xBB\xBF[Default]\nC=3\n"}));

// The table's cases are registered as Edits/IniTextSetValue, so a plain TEST can use the bare name
// without sharing their fixture.
TEST(IniTextSetValue, ANewTextTakesTheGivenLineBreakAndAnOldTextKeepsItsOwn) {
    // An empty text has no line break to copy, so the second argument decides; the next call then
    // goes on in the same style.
    IniText created("", "\r\n");
    ASSERT_TRUE(created.SetValue("Default", "Basetime", "20"));
    ASSERT_TRUE(created.SetValue("Default", "Addtime", "10"));
    EXPECT_EQ(created.Bytes(), "[Default]\r\nBasetime=20\r\nAddtime=10\r\n");
    // The text already uses LF, and that outranks the CRLF passed in, so the file does not end up
    // with mixed line ends.
    IniText old("[Default]\nA=1\n", "\r\n");
    ASSERT_TRUE(old.SetValue("Default", "C", "3"));
    EXPECT_EQ(old.Bytes(), "[Default]\nA=1\nC=3\n");
}

TEST(IniTextSetValue, RefusesWhatCannotStandOnOneLine) {
    const QByteArray before = "[Default]\nA=1\n";
    struct Refused {
        const char* section;
        const char* key;
        const char* value;
    };
    // Each of these would read back as something else. "1\n2" would spill onto a second line,
    // "De]fault" would end its header at "De", and "A=B" with value 1 would read as key A holding
    // "B=1". A key "[A" would look like a header. Blanks around names are taken off in reading, so
    // " Default" or "A " could not be found again under the name given.
    for (const Refused& refused : {Refused{"Default", "A", "1\n2"}, Refused{"Default", "A", "1\r"},
                                   Refused{"", "A", "1"}, Refused{"Default", "", "1"},
                                   Refused{"De]fault", "A", "1"}, Refused{"Default", "A=B", "1"},
                                   Refused{"Default", "[A", "1"}, Refused{" Default", "A", "1"},
                                   Refused{"Default", "A ", "1"}, Refused{"Def\nault", "A", "1"}}) {
        SCOPED_TRACE(testing::Message() << refused.section << '|' << refused.key);
        // A fresh text for each case, so the check for unchanged bytes concerns this refusal
        // alone.
        IniText text(before);
        EXPECT_FALSE(text.SetValue(refused.section, refused.key, refused.value));
        EXPECT_EQ(text.Bytes(), before);
    }
}

} // namespace
} // namespace tikora
