#include <gtest/gtest.h>

#include "platform/net/UrlText.h"

namespace platform {
namespace {

TEST(UrlTextTest, AQueryValueKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(UrlText::EscapeQueryValue("app-1._~"), "app-1._~");
    EXPECT_EQ(UrlText::EscapeQueryValue("a&b=c d#/?"), "a%26b%3Dc%20d%23%2F%3F");
    EXPECT_EQ(UrlText::EscapeQueryValue("红"), "%E7%BA%A2");
    EXPECT_EQ(UrlText::EscapeQueryValue(""), "");
}

TEST(UrlTextTest, OnlyAnHttpsAddressWithAHostCounts) {
    struct Case {
        const char* url;
        bool https;
    };
    for (const Case& c :
         {Case{"https://time.test/", true}, Case{"HTTPS://time.test", true}, Case{"http://time.test/", false},
          Case{"https://", false}, Case{"https:///x", false}, Case{"ftp://time.test", false}, Case{"", false},
          Case{" https://time.test", false}}) {
        EXPECT_EQ(UrlText::IsHttps(c.url), c.https) << c.url;
    }
}

}  // namespace
}  // namespace platform
