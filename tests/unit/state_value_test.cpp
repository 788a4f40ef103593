/*
 * Checks the state values: a default-constructed one is empty yet acts as zero in sums and
 * comparisons. Any assignment, zero included, ends the emptiness, and copying carries both
 * emptiness and value.
 */
#include "platform/state_value.h"

#include <gtest/gtest.h>

using platform::Int16State;
using platform::SingleState;

TEST(StateValue, EmptyReadsAsZeroInSumsAndComparisons) {
    Int16State empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty + 5, 5);
    EXPECT_TRUE(empty == 0);
    EXPECT_FALSE(empty != 0);
    EXPECT_TRUE(SingleState{} == 0.0f);
}

TEST(StateValue, WrittenZeroIsNoLongerEmpty) {
    Int16State value;
    value = 0;
    EXPECT_FALSE(value.empty());
    EXPECT_EQ(value.get(), 0);
}

TEST(StateValue, CopyKeepsEmptinessAndValue) {
    Int16State empty;
    Int16State written = -2;
    // Starts written, so the assignment below must turn it back to empty.
    Int16State copy_of_empty = written;
    copy_of_empty = empty;
    Int16State copy_of_written = written;
    EXPECT_TRUE(copy_of_empty.empty());
    EXPECT_FALSE(copy_of_written.empty());
    EXPECT_EQ(copy_of_written.get(), -2);
}
