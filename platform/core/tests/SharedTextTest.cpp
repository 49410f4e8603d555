/*
 * Checks that equal texts are held once and outlive any single holder, and that the names of plain
 * objects behave as values. Sharing is shown by comparing the addresses Str() returns, value
 * behaviour by changing one object and reading another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/core/Object.h"
#include "platform/core/SharedText.h"

namespace platform {
namespace {

TEST(SharedTextTest, EqualTextsShareOneCopyThatLivesWhileAnyHolderDoes) {
    auto first = std::make_unique<SharedText>("Enemy");
    SharedText second("Enemy");
    SharedText other("Player");
    EXPECT_EQ(*first, second);
    EXPECT_EQ(&first->Str(), &second.Str());
    EXPECT_FALSE(second == other);
    first.reset();
    EXPECT_EQ(second.Str(), "Enemy");
    SharedText again("Enemy");
    EXPECT_EQ(again, second);
}

TEST(SharedTextTest, AssignmentsKeepTheTextTheyWereGivenEvenFromThemselves) {
    SharedText text("Only");
    // Str() refers to storage this holder keeps alive, so the assignment must take hold of the new
    // value before letting go of the old; releasing first would leave the argument dangling.
    text = text.Str();  // the one holder's own text
    EXPECT_EQ(text.Str(), "Only");
    const SharedText& same = text;
    text = same;
    EXPECT_EQ(text.Str(), "Only");
    SharedText moved(std::move(text));
    EXPECT_EQ(moved.Str(), "Only");
    // Assigning gives the moved-from holder a known value again; what it holds in between is not
    // checked.
    text = "Later";
    EXPECT_EQ(text.Str(), "Later");
    text = "";
    EXPECT_EQ(text.Str(), "");
    EXPECT_EQ(SharedText().Str(), "");
    EXPECT_TRUE(SharedText() == SharedText(""));
}

class Plain : public Object {
  public:
    using Object::Object;
};

// Objects that keep no name of their own (assets, scenes) keep it beside them.
TEST(SharedTextTest, PlainObjectsKeepTheirNamesThroughCopiesAndAssignment) {
    Plain unnamed;
    EXPECT_EQ(unnamed.Name(), "");
    auto named = std::make_unique<Plain>("asset");
    Plain copy(*named);
    EXPECT_EQ(copy.Name(), "asset");
    named->SetName("renamed");
    EXPECT_EQ(copy.Name(), "asset");
    unnamed = *named;
    EXPECT_EQ(unnamed.Name(), "renamed");
    named.reset();
    EXPECT_EQ(unnamed.Name(), "renamed");
    unnamed = Plain();
    EXPECT_EQ(unnamed.Name(), "");
    EXPECT_NE(copy.GetInstanceID(), unnamed.GetInstanceID());
}

}  // namespace
}  // namespace platform
