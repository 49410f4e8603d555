#include <gtest/gtest.h>

#include <vector>

#include "platform/core/LifetimeToken.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"
#include "platform/ui/UIComponents.h"

namespace platform {
namespace {

struct ToggleListener : LifetimeToken {
    void OnChanged(bool value) { heard.push_back(value); }
    std::vector<bool> heard;
};

class UIComponentsTest : public testing::WorldFixture {};

TEST_F(UIComponentsTest, AToggleAnnouncesEachChangeOfItsValueOnly) {
    auto* toggle = SceneObject::Create("Switch")->AddComponent<Toggle>();
    ToggleListener listener;
    toggle->onValueChanged().Add<&ToggleListener::OnChanged>(listener);
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    EXPECT_EQ(listener.heard, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(toggle->IsOn());
}

}  // namespace
}  // namespace platform
