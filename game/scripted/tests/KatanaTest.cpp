/*
 * Checks how the katana is granted, when a search turns into a strike and what the strike does to
 * its target, plus the warning of a super ability button with nothing to trigger. The hub's
 * PermitKatana readies the blade, SearchForEnemies starts a strike if the target is near enough,
 * and the frames after it carry the host there and cut. The tests tell a started strike by the
 * cleared _canHit flag or by the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/scripted/KatanaAbility.h"
#include "game/scripted/SuperAbility.h"
#include "game/scripted/tests/HostWorld.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/input/Input.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using platform::SceneObject;

// The katana on the host's creature, switched off until it is granted.
class KatanaTest : public testing::HostWorld {
  protected:
    KatanaTest() {
        Possess();
        katana = hub->GetSceneObject()->AddComponent<KatanaAbility>();
        katana->SetEnabled(false);
        katana->_abilitiesSc = hub;
        katana->KatanaRange = 5.0f;
        katana->KatanaCD = 1.0f;
        katana->LayerMask = platform::LayerMask::GetMask({"Enemy", "Boss"});
        hub->KatanaAbility = katana;
        // The katana is fully wired and disabled before this first frame, and no time passes in
        // it.
        Step(1, 0.0f);
    }
    // The slicer starts inactive, so finding it active later shows that the target was cut.
    Enemy* Sliceable(platform::Vector3 at) {
        Enemy* target = Target(at);
        target->SlicerPrefab = SceneObject::Create("Slicer");
        target->SlicerPrefab->SetActive(false);
        return target;
    }

    // Counts exact log messages, one per strike started, so a refused search leaves the number
    // unchanged.
    int Strikes() const {
        const std::vector<std::string> messages = log.Messages();
        return static_cast<int>(std::count(messages.begin(), messages.end(), "Katana!"));
    }

    KatanaAbility* katana = nullptr;
};

TEST_F(KatanaTest, TheGrantKeyActsOnlyWhereTheDeveloperPanelIsOn) {
    SceneObject::Create("Keys")->AddComponent<PermitKatana>();
    // The panel is off in the first round and on in the second; the resets below stop one round's
    // grant from counting in the next.
    for (bool development : {false, true}) {
        platform::DebugPanel::SetEnabled(development);
        katana->SetEnabled(false);
        katana->_canHit = false;
        host->anim->SetBool("HasKatana", false);
        platform::Input::PressKey(platform::KeyCode::B);
        Step(2, 0.0f);
        // The key is let go for two frames so that the next round sees a fresh press.
        platform::Input::ReleaseKey(platform::KeyCode::B);
        Step(2, 0.0f);
        EXPECT_EQ(development, katana->Enabled()) << development;
        EXPECT_EQ(development, katana->_canHit) << development;
        EXPECT_EQ(development, host->anim->GetBool("HasKatana")) << development;
    }
}

TEST_F(KatanaTest, AStrikeFliesTheHostAtItsTargetAndSlicesItOnceWithinReach) {
    hub->PermitKatana();
    hub->KatanaPermit = true;
    // The host stands at z = 20, so the gap is 4, inside the reach of 5.
    Enemy* target = Sliceable({0, 0, 24});
    target->health = 5.0f;
    katana->SearchForEnemies(target->GetSceneObject());
    EXPECT_FALSE(katana->_canHit);
    EXPECT_EQ(1, Strikes());
    Tenths(10);
    // One strike takes 1 from a health of 5; a second cut would leave less than 4.
    EXPECT_EQ(4.0f, target->health);
    EXPECT_TRUE(target->SlicerPrefab->ActiveSelf());
    EXPECT_FALSE(hub->castingAbility);
    EXPECT_EQ(0, host->HitCount);
    // A search while the blade is not ready starts nothing.
    katana->_canHit = false;
    katana->SearchForEnemies(target->GetSceneObject());
    EXPECT_EQ(1, Strikes());
}

TEST_F(KatanaTest, ATargetExactlyAtTheKatanasReachIsNotStruck) {
    hub->PermitKatana();
    hub->KatanaPermit = true;
    // The gap is 25 - 20 = 5, equal to KatanaRange, so the comparison is strict. A strike would
    // have cleared _canHit.
    Enemy* target = Sliceable({0, 0, 25});
    katana->SearchForEnemies(target->GetSceneObject());
    EXPECT_TRUE(katana->_canHit);
}

TEST_F(KatanaTest, ThePressWithoutASuperAbilityWarnsAndDoesNothing) {
    auto* button = SceneObject::Create("Button")->AddComponent<SuperAbilityButton>();
    button->Penetrate();
    EXPECT_EQ(std::vector<std::string>{SuperAbility::kNoSuperAbility}, log.Warnings());
    SceneObject::Create("Super")->AddComponent<SuperAbility>();
    button->Penetrate();
    // The count stays at the one earlier warning, so the second press found the new SuperAbility.
    EXPECT_EQ(1u, log.Warnings().size());
}

}  // namespace
}  // namespace qv
