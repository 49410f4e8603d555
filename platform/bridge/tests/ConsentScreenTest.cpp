/*
 * Checks that the consent screen's shown flag starts out false and that its change event follows
 * real changes alone: setting true twice and then false twice reaches the listener as one true and
 * one false, since a repeated value is not announced again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/bridge/ConsentScreen.h"
#include "platform/core/LifetimeToken.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

struct ConsentListener : LifetimeToken {
    void OnChanged(bool shown) { heard.push_back(shown); }
    std::vector<bool> heard;
};

class ConsentScreenTest : public testing::WorldFixture {};

TEST_F(ConsentScreenTest, TheScreenIsHiddenUntilShownAndEachChangeIsAnnouncedOnce) {
    EXPECT_FALSE(ConsentScreen::IsShown());
    ConsentListener listener;
    ConsentScreen::onShownChanged().Add<&ConsentListener::OnChanged>(listener);
    ConsentScreen::SetShown(true);
    ConsentScreen::SetShown(true);
    EXPECT_TRUE(ConsentScreen::IsShown());
    ConsentScreen::SetShown(false);
    ConsentScreen::SetShown(false);
    EXPECT_EQ(listener.heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace platform
