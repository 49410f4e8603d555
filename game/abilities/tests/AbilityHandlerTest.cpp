/*
 * Takes an ability handler through whole uses of a pooled ability main and checks what the user's
 * part experiences: when it is busy, when it is free, which cooldown it gets and whether a finish
 * is reported. The fixture installs one set of records on the user and writes the part's events to
 * a journal, so a test enters the handler, steps the world and compares. The records serve as
 * input, through skill index, multiplier and permission, and as output, through cooldown and busy
 * flag. Later cases end the use by other means: cancels, a stop from outside, and a main that has
 * moved on to another user.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/abilities/tests/AbilityScene.h"
#include "platform/core/LifetimeToken.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using Journal = std::vector<std::string>;
using testing::UserParts;
using testing::UserRecords;

// One user "Hero" with a skill "Slash" that runs 1 s and stops itself 1 s after its end; its body
// part's events go to the journal.
class AbilityHandlerTest : public platform::testing::WorldFixture {
  public:
    // The keeper and the template are initialised with the members, before this body runs, so
    // MakeUser can already use them. The desire is set at the end so that tests can see an entry
    // or a finished use clear it.
    AbilityHandlerTest() {
        hero = testing::MakeUser("Hero", *keeper, records, {slash});
        records.usage.onIsBusyUsingAbilityChanged().Add(
            &owner, 1,
            [this](varnel::IMainBehaviour*, bool, bool now) { journal.push_back(now ? "busy" : "free"); });
        records.usage.onAbilityFinished().Add(
            &owner, 2, [this](varnel::IMainBehaviour*) { journal.push_back("finish"); });
        records.usage.onGlobalCooldownChanged().Add(&owner, 3,
                                                    [this](varnel::IMainBehaviour*, float, float now) {
                                                        journal.push_back("cooldown " + std::to_string(now));
                                                    });
        records.usage.SetIsDesireUseAbility(true);
    }
    // Runs before any member is destroyed, so a use that ends with the world can still write to
    // the journal.
    ~AbilityHandlerTest() override { world.reset(); }
    varnel::RodiGeneralAbilityDataSet& Data(varnel::IMainBehaviour& ability) {
        return ability.GetDataSet<varnel::RodiGeneralAbilityDataSet>();
    }

    // Installed records outlive the world, which lets go of them.
    UserRecords records;
    UserRecords otherRecords;
    varnel::PMDefaultHandledGameObjectPool* keeper = testing::MakeKeeper();
    platform::Template* slash = AbilityTemplate("Slash", 1.0f, true);
    UserParts hero;
    platform::LifetimeToken owner;
    Journal journal;
};

TEST_F(AbilityHandlerTest, AFinishedAbilityReleasesThePartWithItsCooldownAndTheMainGoesBackToThePool) {
    records.cooldown.SetCurrent(0.5f);
    hero.handler->CheckoutEnter(hero.user);
    varnel::IMainBehaviour* ability = hero.handler->CurrentAbilityMain();
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(Data(*ability).AbilityUser(), hero.user);
    EXPECT_EQ(journal, (Journal{"busy"}));
    // Long enough for the 1 s run to end; the second 66 frames below cover the further second
    // until the main stops.
    Step(66);
    EXPECT_EQ(journal, (Journal{"busy", "free", "cooldown 1.000000", "finish"}))
        << "cooldown 2 x multiplier 0.5";
    EXPECT_FALSE(records.usage.IsDesireUseAbility());
    // The handler lets go of the main when the use ends, while the main itself stops later. The
    // local pointer is kept to watch that stop.
    EXPECT_EQ(hero.handler->CurrentAbilityMain(), nullptr);
    Step(66);
    EXPECT_FALSE(ability->IsRunning()) << "stopped a second after its end, back in the pool";
    hero.handler->CheckoutExit();
    records.usage.RequestCancelCurrentAbility();
    EXPECT_EQ(journal.size(), 4u) << "a cancel after the end changes nothing";
}

TEST_F(AbilityHandlerTest, APartThatMayNotUseAbilitiesStartsNothingAndItsExitCancelsNothing) {
    records.usage.SetCanUseAbilities(false);
    hero.handler->CheckoutEnter(hero.user);
    EXPECT_EQ(hero.handler->CurrentAbilityMain(), nullptr);
    EXPECT_FALSE(records.usage.IsBusyUsingAbility());
    // A refused entry still consumes the desire and reports itself finished, so code that polls
    // for the end is not kept waiting.
    EXPECT_FALSE(records.usage.IsDesireUseAbility());
    EXPECT_TRUE(hero.handler->IsAbilityFinished());
    hero.handler->CheckoutExit();
    EXPECT_TRUE(journal.empty());
}

// Turning the part's permission off, a cancel request and leaving the state all cancel.
TEST_F(AbilityHandlerTest, EveryCancelRouteReleasesThePartWithoutAFinish) {
    // The routes reach the members through a reference to the fixture, which needs them public: a
    // test class derived from it could not reach protected members that way.
    const std::vector<void (*)(AbilityHandlerTest&)> routes = {
        [](AbilityHandlerTest& t) { t.records.usage.SetCanUseAbilities(false); },
        [](AbilityHandlerTest& t) { t.records.usage.RequestCancelCurrentAbility(); },
        [](AbilityHandlerTest& t) { t.hero.handler->CheckoutExit(); },
    };
    for (size_t route = 0; route < routes.size(); ++route) {
        // Undoes the previous round: the first route leaves the permission off, and each round
        // leaves a cooldown of 2, which has to go back to 0 so that writing 2 is a change again.
        records.usage.SetCanUseAbilities(true);
        records.usage.SetGlobalCooldown(0.0f);
        hero.handler->CheckoutEnter(hero.user);
        varnel::IMainBehaviour* ability = hero.handler->CurrentAbilityMain();
        ASSERT_NE(ability, nullptr) << route;
        Step(10);
        // Drops the entries of the reset and of the start, so the comparison sees what the route
        // itself caused.
        journal.clear();
        routes[route](*this);
        EXPECT_FALSE(ability->IsRunning()) << route;
        EXPECT_EQ(journal, (Journal{"free", "cooldown 2.000000"})) << route;
        EXPECT_TRUE(hero.handler->IsAbilityFinished()) << route;
        // The third route has already left the state, so a plain exit would be a second one.
        hero.handler->CheckoutExitIfRunning();
    }
}

TEST_F(AbilityHandlerTest, AnAbilityMainStoppedFromOutsideStillReleasesThePart) {
    hero.handler->CheckoutEnter(hero.user);
    auto* ability = platform::InterfaceCast<varnel::MainBehaviour>(hero.handler->CurrentAbilityMain());
    Step(10);
    // Goes past the handler to the main itself. The journal is compared with no step in between,
    // so the release has to happen inside this call.
    ability->StopIfNot();
    EXPECT_EQ(journal, (Journal{"busy", "free", "cooldown 2.000000"}));
    EXPECT_EQ(hero.handler->CurrentAbilityMain(), nullptr);
}

TEST_F(AbilityHandlerTest, ACooldownReadsTheRecordCurrentAtTheEndAndAnIndexOutsideTheListWritesNone) {
    Ability& second = records.skills._abilities.emplace_back(records.skills._abilities[0]);
    second.AbilityCooldown = 3.0f;
    hero.handler->CheckoutEnter(hero.user);
    // Moves the index while the first skill runs. That skill has cooldown 2, so the 3 read at the
    // end shows that the record is looked up at release, not at start.
    records.skills.SetCurrentSkillIndex(1);
    Step(66);
    EXPECT_EQ(records.usage.GlobalCooldown(), 3.0f);
    hero.handler->CheckoutExit();

    hero.handler->CheckoutEnter(hero.user);
    // The list has two entries, so 5 is outside it. The part is still freed, and the 3 from the
    // previous use stays.
    records.skills.SetCurrentSkillIndex(5);
    Step(66);
    EXPECT_EQ(records.usage.GlobalCooldown(), 3.0f) << "no cooldown from a record that is not there";
    EXPECT_FALSE(records.usage.IsBusyUsingAbility());
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Hero has no ability at index 5"}));
    hero.handler->CheckoutExit();

    hero.handler->CheckoutEnter(hero.user);
    EXPECT_EQ(hero.handler->CurrentAbilityMain(), nullptr) << "nothing to start outside the list";
    EXPECT_FALSE(records.usage.IsBusyUsingAbility());
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(AbilityHandlerTest, APooledMainServingAnotherUserIsNeverReachedByTheFirstUsersHandler) {
    UserParts other = testing::MakeUser("Other", *keeper, otherRecords, {slash});
    hero.handler->CheckoutEnter(hero.user);
    varnel::IMainBehaviour* ability = hero.handler->CurrentAbilityMain();
    records.usage.RequestCancelCurrentAbility();
    ASSERT_FALSE(ability->IsRunning());

    other.handler->CheckoutEnter(other.user);
    // The rest of the test depends on this: both handlers have now dealt with the same main
    // object.
    ASSERT_EQ(other.handler->CurrentAbilityMain(), ability) << "the pool hands the same main out again";
    journal.clear();
    // The cancel routes again, now from a user whose use is over. Each would stop the other user's
    // ability if the first handler still held the main.
    records.usage.RequestCancelCurrentAbility();
    records.usage.SetCanUseAbilities(false);
    hero.handler->CheckoutExit();
    EXPECT_TRUE(ability->IsRunning()) << "the first user's late requests reach nobody";
    EXPECT_EQ(Data(*ability).AbilityUser(), other.user);
    Step(66);
    EXPECT_FALSE(otherRecords.usage.IsBusyUsingAbility());
    EXPECT_EQ(otherRecords.usage.GlobalCooldown(), 2.0f);
    EXPECT_TRUE(journal.empty()) << "the first user's part hears nothing of the second use";
}

}  // namespace
}  // namespace qv
