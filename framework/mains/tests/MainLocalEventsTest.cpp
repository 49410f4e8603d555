/*
 * Checks that a main passes local events on to the keeper set on it, whether the event is
 * addressed by a plain asset, a typed asset or a string. Whether a main has a keeper is decided at
 * the first query and kept, so the keeper has to be set before any event call. The remaining tests
 * use the string-keyed registry, which holds tables for single mains beside a global one, and
 * check that the tables of a main go away with it, even if it never woke.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/LocalEventKeeper.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/events/RodiEventRegistry.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

struct Hearer : platform::LifetimeToken {
    void Heard() { heard.push_back("plain"); }
    // Typed and string events share this handler, so the text raised shows which of them arrived.
    void HeardText(std::string text) { heard.push_back(text); }
    std::vector<std::string> heard;
};

using TextAction = platform::Delegate<void(std::string)>;

class MainLocalEventsTest : public platform::testing::WorldFixture {
  protected:
    // Members are initialised in the order they are declared, so the object must stay above the
    // two components that are added to it.
    platform::SceneObject* object = platform::SceneObject::Create("Hero");
    LocalEventKeeper* keeper = object->AddComponent<LocalEventKeeper>();
    testing::StillActor* actor = object->AddComponent<testing::StillActor>();
    EventSignalContainer* asset = platform::DataAsset::Create<EventSignalContainer>("OnHit");
    StringEventSignalContainer* textAsset = platform::DataAsset::Create<StringEventSignalContainer>("OnSaid");
    Hearer hearer;
};

TEST_F(MainLocalEventsTest, AMainForwardsEveryFormToItsKeeper) {
    // Set before the first event call; the test after this one shows what happens otherwise.
    actor->SetLocalEventKeeper(keeper);
    IMainBehaviour& main = *actor;
    main.RegisterLocalEvent(asset, EventAction::Bind<&Hearer::Heard>(hearer));
    main.RegisterLocalEvent<StringEventSignalContainer, StringEventSignal, std::string>(
        textAsset, TextAction::Bind<&Hearer::HeardText>(hearer));
    main.RegisterStringLocalEvent<std::string>("Said", TextAction::Bind<&Hearer::HeardText>(hearer));
    // Raised on the keeper directly: the handler registered through the main hears it, so the
    // registration really ended up in the keeper.
    keeper->Raise(asset);
    main.RaiseLocalEvent<StringEventSignalContainer, StringEventSignal, std::string>(textAsset, "typed");
    main.RaiseStringLocalEvent<std::string>("Said", "string");
    EXPECT_EQ(hearer.heard, (std::vector<std::string>{"plain", "typed", "string"}));

    // A newly bound delegate is enough to unregister, as it matches the earlier one by its object
    // and method.
    main.UnregisterLocalEvent(asset, EventAction::Bind<&Hearer::Heard>(hearer));
    main.UnregisterLocalEvent<StringEventSignalContainer, StringEventSignal, std::string>(
        textAsset, TextAction::Bind<&Hearer::HeardText>(hearer));
    main.UnregisterStringLocalEvent<std::string>("Said", TextAction::Bind<&Hearer::HeardText>(hearer));
    main.RaiseLocalEvent(asset);
    main.RaiseLocalEvent<StringEventSignalContainer, StringEventSignal, std::string>(textAsset, "typed");
    main.RaiseStringLocalEvent<std::string>("Said", "string");
    // Still the three entries from before, so none of the raises after unregistering was heard.
    EXPECT_EQ(hearer.heard.size(), 3u);
}

TEST_F(MainLocalEventsTest, TheKeepersPresenceIsWorkedOutOnceAtTheFirstQuery) {
    IMainBehaviour& main = *actor;
    main.RegisterLocalEvent(asset, EventAction::Bind<&Hearer::Heard>(hearer));  // no keeper: ignored
    actor->SetLocalEventKeeper(keeper);
    // The keeper itself can be read back, but the answer to whether there is one was fixed as no
    // by the registration above.
    EXPECT_EQ(actor->GetLocalEventKeeper(), keeper);
    EXPECT_FALSE(actor->HasLocalEventKeeper());
    // Ignored like the first one, as that fixed answer still holds; raising on the keeper
    // therefore reaches nobody.
    main.RegisterLocalEvent(asset, EventAction::Bind<&Hearer::Heard>(hearer));
    keeper->Raise(asset);
    EXPECT_TRUE(hearer.heard.empty());
}

TEST_F(MainLocalEventsTest, ADestroyedMainsKeyedTablesAreDropped) {
    using Registry = RodiEventRegistry<std::string>;
    Registry::Register(actor, "Said", TextAction::Bind<&Hearer::HeardText>(hearer));
    // The same name and handler again, this time for no main, so the global table can be told from
    // the main's own.
    Registry::Register("Said", TextAction::Bind<&Hearer::HeardText>(hearer));
    // Taken while the main is alive, so that the registry can still be asked about it once it is
    // gone.
    platform::InterfaceRef<IMainBehaviour> handle(actor);
    platform::DestroyImmediate(object);
    EXPECT_FALSE(Registry::ContainsEvent(handle, "Said"));
    EXPECT_EQ(Registry::MainTableCount(), 0);
    // Only the main's table was dropped; the global registration still hears its event, and hears
    // it once.
    Registry::Raise("Said", "global");
    EXPECT_EQ(hearer.heard, (std::vector<std::string>{"global"}));
}

// A main and a keeper on an object that never woke leave neither the main's keyed tables nor the
// keeper's rows behind, level after level.
TEST_F(MainLocalEventsTest, AMainAndKeeperThatNeverWokeLeaveNoTablesOverManyLevels) {
    using Registry = RodiEventRegistry<std::string>;
    using Rows = LocalEventKeeper::PerTypeString<std::string>;
    // Leftovers would add up from round to round, so after fifty rounds both counts must still be
    // zero.
    for (int level = 0; level < 50; ++level) {
        platform::SceneObject* sleeper = platform::SceneObject::Create("Sleeper");
        // Made inactive before the components are added, so they never wake. Cleaning up therefore
        // cannot depend on anything done on waking.
        sleeper->SetActive(false);
        auto* sleeperKeeper = sleeper->AddComponent<LocalEventKeeper>();
        auto* main = sleeper->AddComponent<testing::StillActor>();
        Registry::Register(main, "Said", TextAction::Bind<&Hearer::HeardText>(hearer));
        sleeperKeeper->RegisterString<std::string>("Said", TextAction::Bind<&Hearer::HeardText>(hearer));
        platform::DestroyImmediate(sleeper);
    }
    EXPECT_EQ(Registry::MainTableCount(), 0);
    EXPECT_EQ(Rows::RowCount(), 0);
}

}  // namespace
}  // namespace varnel
