/*
 * Checks how formatText() fits numbers and strings into placeholders of another type.
 */
#include "rules/Texts.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(Texts, PlaceholdersTakeWhateverNumbersTheyAreGiven) {
    EXPECT_EQ(formatText(TEXTS::degree, 15.5), "15度");
    // Cut toward zero, and without a minus sign left over.
    EXPECT_EQ(formatText(TEXTS::degree, -0.5), "0度");
    EXPECT_EQ(formatText(TEXTS::dis_rate, 60), "成功率:60%");
    EXPECT_EQ(formatText(TEXTS::dis_remainTime, 5, std::size_t{7}), "剩余时间:05:07");
    EXPECT_EQ(formatText(TEXTS::make_maketime, 2, 0.5), "2:0.5");
    // The %d inside an argument is copied as text, not filled in.
    EXPECT_EQ(formatText("%.1f %s %s", 2, std::string("100%d"), "b"), "2.0 100%d b");
    // Too few arguments throw.
    EXPECT_THROW((void)formatText(TEXTS::durability, 1), std::invalid_argument);
}

} // namespace
} // namespace tolvane
