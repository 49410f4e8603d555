/*
 * Checks that game-mode signals travel between assets and static members in both directions, and
 * that the static status queries answer from blackboard variables. The first two tests build a
 * provider on a scene object and give it signal assets: raising an asset must reach the matching
 * static event, and calling a static request must raise the matching asset. The last two tests use
 * the shared status fixture, whose setters write the variables that the queries read. They compare
 * the answers before and after the application's injection, since the queries depend on that step
 * having run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/GameModeProviders.h"
#include "game/common/tests/GameModeStatusFixture.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using Lines = std::vector<std::string>;
using Signal = varnel::EventSignalContainer;

Signal* NewSignal(const std::string& name) { return platform::DataAsset::Create<Signal>(name); }

using GameModeProviderTest = platform::testing::WorldFixture;

// Subscribes to the static events first, then creates the provider, so the subscriptions cannot
// depend on an instance. Destroying the instance must cut the forwarding and leave the subscribers
// registered.
TEST_F(GameModeProviderTest, EventsForwardEachPhaseAssetToItsStaticEventOnlyWhileTheirInstanceLives) {
    using Provider = GameModeEventProvider;
    // The member pointer names the base class because the asset fields are declared there; it
    // still applies to a Provider pointer through ->*.
    struct Pair {
        GameModeSignal GameModeEventProviderAuthored::*asset;
        Provider::StaticEvent& (*event)();
    };
    const Pair pairs[] = {{&Provider::_gameModePrepare, &Provider::onGameModePrepare},
                          {&Provider::_gameModeGreet, &Provider::onGameModeGreet},
                          {&Provider::_gameModeStarted, &Provider::onGameModeStarted},
                          {&Provider::_gameModeStopped, &Provider::onGameModeStopped},
                          {&Provider::_gameModeContinue, &Provider::onGameModeContinue},
                          {&Provider::_gameModeEnded, &Provider::onGameModeEnded},
                          {&Provider::_gameModeFinalizing, &Provider::onGameModeFinalizing},
                          {&Provider::_gameModeFinalized, &Provider::onGameModeFinalized}};
    // Subscribed before the provider exists.
    std::vector<int> heard;
    // The index is captured by value, so each callback records its own phase, while all of them
    // append to the one list.
    for (int i = 0; i < 8; ++i) pairs[i].event().Add(this, i, [&heard, i] { heard.push_back(i); });

    auto* object = platform::SceneObject::Create("Events");
    // The object stays inactive until all eight assets are assigned, so the provider becomes
    // active with its signals in place.
    object->SetActive(false);
    auto* provider = object->AddComponent<Provider>();
    for (const Pair& pair : pairs) provider->*pair.asset = NewSignal("phase");
    object->SetActive(true);
    // Raising in table order makes the expected list 0 to 7; an asset wired to the wrong event
    // would show up as a number out of place.
    for (const Pair& pair : pairs) (provider->*pair.asset)->Raise();
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // Fetched while the provider still exists, because the asset is reached through the provider's
    // field and has to be raised after the object is destroyed.
    Signal* ended = (provider->*pairs[5].asset).Get();
    platform::Destroy(object);
    Step();
    ended->Raise();
    EXPECT_EQ(heard.size(), 8u) << "nothing is forwarded once the instance is gone";
    // The count is the one subscription the loop above made for index 5.
    EXPECT_EQ(Provider::onGameModeEnded().Count(), 1) << "the static subscribers stay";
}

// Works in the opposite direction to the event test: a static call comes in and an asset of the
// instance must be raised.
TEST_F(GameModeProviderTest, EachRequestRaisesItsAssetOfTheInstance) {
    using Provider = GameModeRequestProvider;
    struct Request {
        GameModeSignal GameModeRequestProviderAuthored::*asset;
        void (*request)();
    };
    const Request requests[] = {{&Provider::_gameModePrepare, &Provider::RequestGameModePrepare},
                                {&Provider::_gameModeStart, &Provider::RequestGameModeStart},
                                {&Provider::_gameModeStop, &Provider::RequestGameModeStop},
                                {&Provider::_gameModeContinue, &Provider::RequestGameModeContinue},
                                {&Provider::_gameModeEnd, &Provider::RequestGameModeEnd},
                                {&Provider::_gameModeFinalize, &Provider::RequestGameModeFinalize}};
    // The assets are assigned after the component was added and no frame runs in between, so the
    // requests have to find them at call time.
    auto* provider = platform::SceneObject::Create("Requests")->AddComponent<Provider>();
    std::vector<int> raised;
    for (int i = 0; i < 6; ++i) {
        // The asset must be in the field before the next statement, which registers the listener
        // through that same field.
        provider->*requests[i].asset = NewSignal("request");
        (provider->*requests[i].asset)->Register(varnel::EventAction::FromLambda(this, i, [&raised, i] {
            raised.push_back(i);
        }));
    }
    for (const Request& request : requests) request.request();
    EXPECT_EQ(raised, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

using GameModeStatusTest = testing::GameModeStatusFixture;

TEST_F(GameModeStatusTest, BeforeTheInjectionEveryQueryIsFalseTheGameModeProviderWithItsErrorLine) {
    // Every flag is true and the outcome is a win, so a false answer can come only from the absent
    // injection and not from the stored values.
    for (int i = 0; i < kFlagCount; ++i) Set(flags[i], true);
    SetOutcome(win);
    EXPECT_FALSE(GameModeStatusProvider::IsGameModeGreet());
    EXPECT_FALSE(GameModeStatusProvider::IsGameModeRunning());
    EXPECT_FALSE(GameModeStatusProvider::IsGameModeEnded());
    EXPECT_FALSE(GameModeStatusProvider::IsOutcomeWin());
    EXPECT_FALSE(GameModeStatusProvider::IsOutcomeLose());
    // Five queries give five identical lines, so each refused query reports once.
    EXPECT_EQ(log.Errors(), Lines(5, "Invalid info may be sent!"));
    // Emptied so that the last check covers the HypercasualStatusProvider queries alone, which
    // answer false without an error.
    log.Clear();
    EXPECT_FALSE(HypercasualStatusProvider::IsGameModeRunning());
    EXPECT_FALSE(HypercasualStatusProvider::IsGameModeStopped());
    EXPECT_FALSE(HypercasualStatusProvider::IsCurrentOutcomeWin());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GameModeStatusTest, OnceInjectedTheQueriesReadTheFlagsAndTheOutcomeByIdentity) {
    Inject();
    EXPECT_FALSE(GameModeStatusProvider::IsGameModeRunning());
    // Two of the four flags are raised; the queries for the other two must stay false, which shows
    // that each query reads its own flag.
    Set(flags[kRunning], true);
    Set(flags[kStopped], true);
    EXPECT_TRUE(GameModeStatusProvider::IsGameModeRunning());
    EXPECT_TRUE(HypercasualStatusProvider::IsGameModeRunning());
    EXPECT_TRUE(HypercasualStatusProvider::IsGameModeStopped());
    EXPECT_FALSE(GameModeStatusProvider::IsGameModeGreet());
    EXPECT_FALSE(GameModeStatusProvider::IsGameModeEnded());
    struct Case {
        varnel::GenericKey* outcome;
        bool win, lose;
    };
    // A key of the same name is another key.
    varnel::GenericKey* lookalike = Key<varnel::GenericKey>("Win");
    // A null outcome is neither a win nor a loss, so a false IsOutcomeWin does not imply
    // IsOutcomeLose. The lookalike has the id of the win key but is a separate asset, and
    // comparing by id would wrongly report a win for it.
    for (const Case c : {Case{nullptr, false, false}, Case{win, true, false}, Case{lose, false, true},
                         Case{lookalike, false, false}}) {
        SetOutcome(c.outcome);
        EXPECT_EQ(GameModeStatusProvider::IsOutcomeWin(), c.win);
        EXPECT_EQ(GameModeStatusProvider::IsOutcomeLose(), c.lose);
        EXPECT_EQ(HypercasualStatusProvider::IsCurrentOutcomeWin(), c.win);
    }
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace qv
