#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/core/utilities/Emoji.h"
#include "platform/testing/LogCapture.h"

namespace tavik {
namespace {

TEST(EmojiTest, CodePointsBecomeTheirText) {
    const Emoji grin(0x1F600);
    EXPECT_EQ(grin.ToUtf16(), (std::u16string{char16_t(0xD83D), char16_t(0xDE00)})) << "a surrogate pair";
    EXPECT_EQ(grin.ToString(), "\xF0\x9F\x98\x80");
    const Emoji hi(std::vector<int>{0x48, 0x69});
    EXPECT_EQ(hi.ToUtf16(), u"Hi");
    EXPECT_EQ(hi.ToString(), "Hi");
    EXPECT_EQ(Emoji(std::vector<int>{0xE9, 0x20AC}).ToString(), "\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(Emoji(std::nullopt).ToString(), "");
    EXPECT_EQ(Emoji(std::nullopt).ToUtf16(), u"");
}

TEST(EmojiTest, AValueOutsideUnicodeGivesNothingAndOneError) {
    for (int bad : {0xD800, 0xDFFF, 0x110000, -1}) {
        SCOPED_TRACE(bad);
        platform::testing::LogCapture log;
        const Emoji mixed(std::vector<int>{0x48, bad, bad});
        EXPECT_EQ(mixed.ToString(), "");
        EXPECT_EQ(log.Errors(),
                  (std::vector<std::string>{Emoji::kInvalidCodePointError + std::to_string(bad)}));
        log.Clear();
        EXPECT_EQ(mixed.ToUtf16(), u"");
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    platform::testing::LogCapture log;
    EXPECT_EQ(Emoji(0x10FFFF).ToUtf16().size(), 2u) << "the last code point still converts";
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace tavik
