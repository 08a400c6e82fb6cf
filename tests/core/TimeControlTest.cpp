// The time control's table is the one place its numbers are written; these
// checks catch a row entered wrongly, which every other test would inherit.
#include "core/TimeControl.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace tikora {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for a negative char.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

TEST(TimeControl, EveryDesignValueIsInItsRangeAndOnItsStep) {
    for (const TimeControlField& field : TimeControlFields) {
        SCOPED_TRACE(std::string(field.keyAsRead));
        EXPECT_LE(field.minimum, field.designValue);
        EXPECT_LE(field.designValue, field.maximum);
        // ASSERT rather than EXPECT: a step of 0 would make the remainder below divide by zero.
        ASSERT_GT(field.step, 0);
        EXPECT_EQ((field.designValue - field.minimum) % field.step, 0);
    }
}

TEST(TimeControl, EachRoleHasOneRowAndItsKeysNameOneEntry) {
    for (const TimeControlField& field : TimeControlFields) {
        SCOPED_TRACE(std::string(field.keyAsRead));
        // Compares addresses, not contents: if two rows shared a role, FieldOf could return just
        // one of them and the other would fail here.
        EXPECT_EQ(&FieldOf(field.role), &field);
        EXPECT_EQ(Lower(field.keyAsRead), Lower(field.keyAsWritten));
        // The count includes the field itself, so 1 means that no other row has this key in any
        // mix of upper and lower case.
        EXPECT_EQ(std::ranges::count_if(TimeControlFields,
                                        [&](const TimeControlField& other) {
                                            return Lower(other.keyAsRead) == Lower(field.keyAsRead);
                                        }),
                  1);
    }
    EXPECT_EQ(std::ranges::count_if(TimeControlFields, &TimeControlField::IsCheckBox), 1);
}

} // namespace
} // namespace tikora
