/*
 * Drives the disable receiver and the living data through their setters and compares the events
 * they raise with an expected journal. The fixture's listeners turn the receiver's events into
 * strings, so one comparison checks which events went out, in what order and with which old and
 * new values. Time counts only for restarting a disable, so the tests of that call Step between
 * assignments. They clear the journal once the opening events no longer matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/character/RodiLivingDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Journal = std::vector<std::string>;

class DisableReceiverTest : public platform::testing::WorldFixture {
  protected:
    DisableReceiverTest() {
        main = platform::SceneObject::Create("Grunt")->AddComponent<testing::StillActor>();
        main->InitializeIfNot();
        MBDataSetManifest::InstallData(*main, receiver);
        receiver.InitializeData(main);
        // The two digits are the old and the new flag, so "disabled 01" is a character becoming
        // disabled and "disabled 10" one coming free.
        receiver.onIsDisabledChanged().Add(&owner, "flag", [this](IMainBehaviour*, bool old, bool now) {
            journal.push_back(std::string("disabled ") + (old ? "1" : "0") + (now ? "1" : "0"));
        });
        receiver.onActiveDisableChanged().Add(
            &owner, "active", [this](IMainBehaviour*, platform::Template* old, platform::Template* now) {
                journal.push_back("active " + NameOf(old) + " " + NameOf(now));
            });
        receiver.onDisableMustBegin().Add(&owner, "begin", [this](IMainBehaviour*, platform::Template* now) {
            journal.push_back("begin " + NameOf(now));
        });
    }
    // The receiver is a member, so it is gone before the base fixture tears the world down.
    // Destroying the main in this body lets go of the receiver while it still exists.
    ~DisableReceiverTest() override { platform::DestroyImmediate(main->GetSceneObject()); }
    static platform::Template* Disable(const std::string& name, int priority, bool reenter = false) {
        auto* disable = platform::DataAsset::Create<platform::Template>(name);
        auto* settings = disable->Root()->AddComponent<RodiCharacterDisableObject>();
        settings->_priority = priority;
        settings->_perAssignReenter = reenter;
        return disable;
    }
    static std::string NameOf(platform::Template* disable) { return disable ? disable->Name() : "none"; }
    bool Tagged() const { return main->ContainsTag("IsDisabled"); }

    platform::LifetimeToken owner;
    testing::StillActor* main = nullptr;
    RodiDisableReceiverDataSet receiver;
    Journal journal;
};

TEST_F(DisableReceiverTest, OnlyAStrongerDisableReplacesTheOneInForceAndAClearAlwaysWins) {
    platform::Template* a = Disable("A", 2);
    platform::Template* c = Disable("C", 3);
    // Clearing with nothing in force raises no event: the expected journal opens with A's events.
    receiver.SetActiveDisablePrefab(nullptr);
    receiver.SetActiveDisablePrefab(a);
    EXPECT_TRUE(Tagged());
    // B ties with A at priority 2 and is refused, because a replacement must be strictly stronger.
    // C with 3 gets through.
    receiver.SetActiveDisablePrefab(Disable("B", 2));
    receiver.SetActiveDisablePrefab(c);
    receiver.SetActiveDisablePrefab(nullptr);
    EXPECT_FALSE(Tagged());
    // Priority is weighed only against a disable in force. After the clear there is none, so even
    // -3 is accepted.
    receiver.SetActiveDisablePrefab(Disable("Weak", -3));
    // A start reports the flag, then the active disable, then the begin. A clear reports the
    // active disable before the flag. Swapping A for C leaves the flag alone, since the character
    // stays disabled throughout.
    EXPECT_EQ(journal,
              (Journal{"disabled 01", "active none A", "begin A", "active A C", "begin C", "active C none",
                       "disabled 10", "disabled 01", "active none Weak", "begin Weak"}));
}

TEST_F(DisableReceiverTest, TheSameDisableRestartsOnlyWhenItAllowsItAndAfterItsWait) {
    for (bool reenter : {true, false}) {
        SCOPED_TRACE(reenter);
        platform::Template* c = Disable("C", 3, reenter);
        receiver.SetActiveDisablePrefab(c);
        journal.clear();
        // The first repeat comes 0.1 s after the start and is ignored in both passes. The second
        // comes at 0.1 + 0.15 = 0.25 s, past the wait, and restarts C if it allows re-entry.
        Step(1, 0.1f);
        receiver.SetActiveDisablePrefab(c);
        Step(1, 0.15f);
        receiver.SetActiveDisablePrefab(c);
        // A restart raises the begin event alone, as neither the flag nor the active disable
        // changes.
        EXPECT_EQ(journal, reenter ? Journal{"begin C"} : Journal{});
        // Without this clear the second pass would fail: its new C also has priority 3 and would
        // lose the tie against the one still in force.
        receiver.SetActiveDisablePrefab(nullptr);
    }
}

TEST_F(DisableReceiverTest, TheWholeArbitrationSequenceAgainstTheGameClock) {
    platform::Template* a = Disable("A", 2);
    platform::Template* c = Disable("C", 3, true);
    receiver.SetActiveDisablePrefab(a);
    EXPECT_TRUE(Tagged());
    receiver.SetActiveDisablePrefab(Disable("B", 2));
    receiver.SetActiveDisablePrefab(c);
    EXPECT_EQ(journal, (Journal{"disabled 01", "active none A", "begin A", "active A C", "begin C"}));
    journal.clear();
    Step(1, 0.1f);
    receiver.SetActiveDisablePrefab(c);
    EXPECT_TRUE(journal.empty()) << "0.1 s after its start";
    Step(1, 0.15f);
    receiver.SetActiveDisablePrefab(c);
    EXPECT_EQ(journal, (Journal{"begin C"})) << "0.25 s after its start";
    journal.clear();
    receiver.SetActiveDisablePrefab(nullptr);
    EXPECT_FALSE(Tagged());
    receiver.SetActiveDisablePrefab(nullptr);
    receiver.SetActiveDisablePrefab(Disable("Zero", 0));
    EXPECT_EQ(journal,
              (Journal{"active C none", "disabled 10", "disabled 01", "active none Zero", "begin Zero"}));
}

TEST_F(DisableReceiverTest, ATemplateWithoutADisableObjectIsRefusedWithAnError) {
    auto* bare = platform::DataAsset::Create<platform::Template>("Bare");
    receiver.SetActiveDisablePrefab(bare);
    receiver.SetActiveDisablePrefab(Disable("A", 1));
    // The refusal comes before anything is changed, so A stays in force and the journal gains
    // nothing. The error is logged per attempt, hence twice.
    receiver.SetActiveDisablePrefab(bare);
    EXPECT_EQ(receiver.ActiveDisablePrefab()->Name(), "A");
    EXPECT_EQ(journal, (Journal{"disabled 01", "active none A", "begin A"}));
    EXPECT_EQ(log.Errors(),
              (Journal{"Bare can't be assigned as a disable: it has no RodiCharacterDisableObject",
                       "Bare can't be assigned as a disable: it has no RodiCharacterDisableObject"}));
}

TEST(LivingDataTest, DeathIsReportedOnChangeAndEveryStoreOfDeadSaysDied) {
    RodiLivingDataSet living;
    platform::LifetimeToken owner;
    Journal journal;
    living.onIsDeadChanged().Add(
        &owner, "dead", [&](IMainBehaviour*, bool, bool now) { journal.push_back(now ? "dead" : "alive"); });
    living.onIsDied().Add(&owner, "died", [&] { journal.push_back("died"); });
    living.SetIsDead(true);
    // Storing true again is no change, so "dead" is not repeated, but "died" goes out for the
    // second store as well.
    living.SetIsDead(true);
    living.SetIsDead(false);
    EXPECT_EQ(journal, (Journal{"dead", "died", "died", "alive"}));
    // The dead flag is false again here, so the trigger alone is enough to make IsAlive false.
    living.ShouldDieTrigger = true;
    EXPECT_FALSE(living.IsAlive());
}

}  // namespace
}  // namespace varnel
