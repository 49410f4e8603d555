/*
 * Casts are decided here by running the casting state against two real agents in a test world and
 * reading its verdict back from the caster's usage data set. The constructor wires up ability,
 * target and allowed tag but does not enter the state, so a test calls CheckoutEnter before it
 * steps frames. After that a test changes one input at a time, advances a frame and compares the
 * desire flag, the cooldown or the last hit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/agents/AbilityTypeDataSet.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/perception/MindAbilityCasting.h"
#include "platform/physics/Collider.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

// A quarter is exact in binary floating point, so 0.25 - 0.25 is exactly 0 and eight frames take
// exactly 2 off a cooldown. The equality checks below depend on that; a step such as 0.1 would
// bring rounding into them.
constexpr float kCastingFrame = 0.25f;

// A caster at the origin with one skill of range 5 and a targetable target 4 units ahead; the line
// test sees bodies and walls, and a body tagged "Player" is a clear line.
class MindAbilityCastingTest : public platform::testing::WorldFixture {
  protected:
    MindAbilityCastingTest() {
        caster = scene.Agent("Caster", {0, 0.5f, 0}, "Enemy", [&](AgentManifest& m) {
            m._agentTargetingData._targetingBlockTestLayer = (1 << kBodyLayer) | (1 << kWallLayer);
        });
        target = scene.Agent("Target", {0, 0.5f, 4}, "Player",
                             [&](AgentManifest& m) { m._targetableData._isTargetable = true; });
        // The mode is the same key under which Skills() fetches its data set, so the ability added
        // next lies in the set that the mode names.
        Usage().SetAbilityMode("Skill");
        // This single entry has index 0, which the tests edit in place.
        Skills().Abilities().emplace_back().AbilityRange = 5.0f;
        caster->GetDataSet<AgentTargetingDataSet>().SetCurrentTarget(target);
        casting = platform::SceneObject::Create("Cast")->AddComponent<AgentMindAbilityCasting>();
        casting->_allowedColliderTags = {"Player"};
        casting->Initialize(nullptr);
    }
    AbilityUsageDataSet& Usage() { return caster->GetDataSet<AbilityUsageDataSet>("BaseBody"); }
    AbilityTypeDataSet& Skills() { return caster->GetDataSet<AbilityTypeDataSet>("Skill"); }
    bool DesireAfterAFrame() {
        Step(1, kCastingFrame);
        return Usage().IsDesireUseAbility();
    }

    TwoAgentsScene scene;
    PooledAgent* caster = nullptr;
    PooledAgent* target = nullptr;
    AgentMindAbilityCasting* casting = nullptr;
};

TEST_F(MindAbilityCastingTest, TheDesireNeedsRangeCooldownATargetableTargetAndAClearLine) {
    struct Case {
        const char* name;
        float range;
        float cooldownBefore;
        bool targetable;
        bool desire;
    };
    // The target stands 4 units away and the range test is strict: 4 < 5 passes, 4 < 4 does not.
    // The cooldown is lowered before it is tested: 0.25 - 0.25 leaves 0 and passes, 0.35 - 0.25
    // leaves about 0.1 and blocks.
    const Case cases[] = {
        {"inside the range", 5.0f, 0.0f, true, true},
        {"exactly at the range", 4.0f, 0.0f, true, false},
        {"cooldown exactly 0 after the frame's tick", 5.0f, kCastingFrame, true, true},
        {"cooldown above 0", 5.0f, kCastingFrame + 0.1f, true, false},
        {"not targetable", 5.0f, 0.0f, false, false},
    };
    // Entered once for the whole table. Each case writes range, cooldown and targetable flag
    // again, so no input leaks from the case before.
    casting->CheckoutEnter(caster);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skills().Abilities()[0].AbilityRange = c.range;
        Usage().SetGlobalCooldown(c.cooldownBefore);
        target->GetDataSet<AgentTargetableDataSet>().SetIsTargetable(c.targetable);
        EXPECT_EQ(c.desire, DesireAfterAFrame());
    }
    // The last case was refused because the target is not targetable, yet the hit still names the
    // target: a refusal does not clear it.
    EXPECT_EQ(target->GetTransform(), casting->LastHit());
}

TEST_F(MindAbilityCastingTest, AWallWithADisallowedTagBlocksAndIsNamed) {
    // "Crate" is not among the allowed collider tags, which hold just "Player", so meeting this
    // wall first counts as a blocked line.
    platform::BoxCollider* wall = TwoAgentsScene::Wall(2, "Crate");
    casting->CheckoutEnter(caster);
    EXPECT_FALSE(DesireAfterAFrame());
    EXPECT_EQ(wall->GetTransform(), casting->LastHit());
    // The shorter line ends before it reaches the wall. The desire stays false, so a line that
    // hits nothing is not taken for a clear one.
    casting->_raycastDistance = 1.0f;
    EXPECT_FALSE(DesireAfterAFrame());
    EXPECT_EQ(nullptr, casting->LastHit()) << "a miss hits nothing";
}

TEST_F(MindAbilityCastingTest, TheCooldownFallsOnlyWhileThePartIsFree) {
    casting->CheckoutEnter(caster);
    Usage().SetGlobalCooldown(1.0f);
    Usage().SetIsBusyUsingAbility(true);
    EXPECT_FALSE(DesireAfterAFrame());
    EXPECT_EQ(1.0f, Usage().GlobalCooldown()) << "busy";
    Usage().SetIsBusyUsingAbility(false);
    // Eight frames of 0.25 take 2 off the untouched cooldown of 1, giving -1: the value is not
    // held at 0.
    Step(8, kCastingFrame);
    EXPECT_EQ(-1.0f, Usage().GlobalCooldown()) << "idle, it keeps falling";
    EXPECT_TRUE(Usage().IsDesireUseAbility());
    // Set to 0 by hand because a busy part does not tick its cooldown down; any value above 0
    // would block the desire for as long as the part is busy.
    Usage().SetGlobalCooldown(0.0f);
    Usage().SetIsBusyUsingAbility(true);
    EXPECT_TRUE(DesireAfterAFrame()) << "the desire is still computed while busy";
}

TEST_F(MindAbilityCastingTest, TheBodyTypeOfTheAbilityMustMatchTheStates) {
    casting->CheckoutEnter(caster);
    // The casting state was given no body type key, so an ability that names one does not match,
    // while the null set further down does.
    Skills().Abilities()[0].BodyType = SceneKey("UpperBody");
    EXPECT_FALSE(DesireAfterAFrame()) << "no key decides only for abilities without a body type";
    Skills().Abilities()[0].BodyType = nullptr;
    EXPECT_TRUE(DesireAfterAFrame());
    // The list holds one ability, so index 3 points past its end and the frame must give no desire
    // instead of reading there.
    Skills().SetCurrentSkillIndex(3);
    EXPECT_FALSE(DesireAfterAFrame()) << "an index outside the list";
    EXPECT_TRUE(log.Errors().empty()) << "is not an error";
}

TEST_F(MindAbilityCastingTest, LeavingClearsTheDesireAndWithoutATargetThereIsNone) {
    casting->CheckoutEnter(caster);
    // An assertion that stops the test, because the check that leaving clears the desire would
    // prove nothing if the desire had never been raised.
    ASSERT_TRUE(DesireAfterAFrame());
    casting->CheckoutExit();
    EXPECT_FALSE(Usage().IsDesireUseAbility());
    Usage().SetIsDesireUseAbility(true);
    Step(1, kCastingFrame);
    EXPECT_TRUE(Usage().IsDesireUseAbility()) << "no longer rewritten";
    casting->CheckoutEnter(caster);
    // The flag is still true from the hand-set value unless something has rewritten it, so the
    // false below has to come from the state running again.
    caster->GetDataSet<AgentTargetingDataSet>().SetCurrentTarget(nullptr);
    EXPECT_FALSE(DesireAfterAFrame());
}

}  // namespace
}  // namespace qv
