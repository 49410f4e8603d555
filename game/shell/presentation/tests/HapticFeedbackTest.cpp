/*
 * Checks the conditions under which a haptic plays: the player's setting, the enabled state of a
 * listening component, and the tags on an effect's target. Each test triggers a haptic and reads
 * the record of played ones, which is shared, so a test that expects silence after a play must
 * clear it first.
 */
#include <gtest/gtest.h>

#include "framework/mains/application/tests/ApplicationKit.h"
#include "game/shell/presentation/HapticFeedback.h"
#include "platform/haptics/Haptics.h"

namespace qv {
namespace {

using platform::HapticKind;
using platform::Haptics;

class HapticFeedbackTest : public varnel::testing::ApplicationFixture {
  protected:
    bool Played() const { return !Haptics::Played().empty(); }
};

TEST_F(HapticFeedbackTest, TheSwitchFollowsTheSettingFromPrepareOn) {
    auto* handler = platform::SceneObject::Create("Haptics")->AddComponent<HapticActivationHandler>();
    Hold(handler->_isHapticEnabledCVK, "Vibration", false, true);
    auto* func = platform::SceneObject::Create("Button")->AddComponent<HapticFunc>();
    handler->OnApplicationPrepare(false);
    func->OnHapticEvent();
    EXPECT_FALSE(Played()) << "off at prepare: nothing plays";
    // The setting changes without another prepare, so the second haptic can play only if the
    // handler follows later changes.
    board->Get<bool>(*Existing<varnel::boolCVK>("Vibration"))->SetValue(true);
    func->OnHapticEvent();
    EXPECT_TRUE(Played());
    platform::DestroyImmediate(handler->GetSceneObject());
    // Haptics were on when the handler went, so they stay on although the setting is now off.
    board->Get<bool>(*Existing<varnel::boolCVK>("Vibration"))->SetValue(false);
    EXPECT_TRUE(Haptics::IsEnabled()) << "a destroyed handler no longer follows";
}

TEST_F(HapticFeedbackTest, AnEventHapticPlaysOnlyWhileEnabled) {
    auto* player = platform::SceneObject::Create("Hit")->AddComponent<OnEventHaptic>();
    player->_hapticEvent = Signal("Hit");
    player->_hapticType = HapticKind::HeavyImpact;
    // Enabling is what starts the listening, so it is repeated by hand now that there is an event
    // to listen to.
    player->OnEnable();  // the event was set after the component was enabled
    player->SetEnabled(false);
    player->_hapticEvent->Raise();
    EXPECT_FALSE(Played());
    player->SetEnabled(true);
    player->_hapticEvent->Raise();
    ASSERT_TRUE(Played());
    EXPECT_EQ(Haptics::Played().back().kind, HapticKind::HeavyImpact);
}

TEST_F(HapticFeedbackTest, TheEffectPlaysOnlyOnATargetWithEveryRequiredTag) {
    auto key = [](const char* id) {
        return platform::DataAsset::Create<varnel::GenericKey>(id,
                                                               [&](varnel::GenericKey& k) { k._id = id; });
    };
    varnel::GenericKey* a = key("A");
    varnel::GenericKey* b = key("B");
    actor->InitializeIfNot();
    actor->AddTag("A");
    struct Case {
        std::vector<platform::Ref<varnel::GenericKey>> required;
        bool plays;
    };
    // The actor carries only A: requiring A and B fails for want of B, A alone passes, and an
    // empty list asks for nothing.
    for (const Case& c : {Case{{a, b}, false}, Case{{a}, true}, Case{{}, true}}) {
        Haptics::ClearPlayed();
        auto* effect = platform::DataAsset::Create<InstantHapticEffect>("Buzz");
        effect->_mustContainedTagsOnTarget = c.required;
        effect->SetTarget(actor);
        effect->CheckoutEnter(actor);
        EXPECT_EQ(Played(), c.plays) << c.required.size();
    }
}

}  // namespace
}  // namespace qv
