#include "rules/tables/Attributes.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(Tables, TheYearRepeats) {
    const Tables& tables = designTables();
    EXPECT_EQ(tables.calendar(60).id, 60);
    EXPECT_EQ(tables.calendar(61).id, 1);
}

} // namespace
} // namespace tolvane
