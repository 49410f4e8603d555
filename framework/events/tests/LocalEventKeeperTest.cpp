/*
 * Exercises the keepers, components that hold callbacks for event assets or string ids on behalf
 * of one scene object. Raise calls just the keeper's own callbacks, while RaiseAll goes on to
 * raise the asset for its global listeners. Callbacks sit in tables split by argument type, with a
 * row for a keeper that is created on registration and dropped when the keeper is destroyed. The
 * journal shows which side was called and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/GameObjectLocalEventKeeper.h"
#include "framework/events/LocalEventKeeper.h"
#include "framework/events/NamedEventSignals.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

struct KeeperHearer : platform::LifetimeToken {
    explicit KeeperHearer(std::vector<std::string>& journal) : journal(journal) {}
    void Heard() { journal.push_back("local"); }
    void HeardGlobal() { journal.push_back("global"); }
    void HeardNumber(int value) { journal.push_back("int" + std::to_string(value)); }
    void HeardFloat(float) { journal.push_back("float"); }
    void HeardText(std::string text) { journal.push_back(text); }
    void HeardObject(platform::SceneObject* object) { journal.push_back(object ? object->Name() : "none"); }
    std::vector<std::string>& journal;
};

using StringTable = LocalEventKeeper::PerType<StringEventSignalContainer, StringEventSignal, std::string>;
using TextAction = platform::Delegate<void(std::string)>;

// Members are initialised in declaration order, which the later ones need: the hearer refers to
// the journal, and both stored callbacks bind to the hearer.
class LocalEventKeeperTest : public platform::testing::WorldFixture {
  protected:
    // Gives the keeper a scene object of its own, so destroying that object takes down this keeper
    // and no other.
    LocalEventKeeper* AddKeeper(const std::string& name) {
        return platform::SceneObject::Create(name)->AddComponent<LocalEventKeeper>();
    }

    std::vector<std::string> journal;
    KeeperHearer hearer{journal};
    LocalEventKeeper* keeper = AddKeeper("Hero");
    EventSignalContainer* asset = platform::DataAsset::Create<EventSignalContainer>("OnHit");
    StringEventSignalContainer* textAsset = platform::DataAsset::Create<StringEventSignalContainer>("OnSaid");
    EventAction local = EventAction::Bind<&KeeperHearer::Heard>(hearer);
    TextAction text = TextAction::Bind<&KeeperHearer::HeardText>(hearer);
};

TEST_F(LocalEventKeeperTest, RaiseAllRaisesGloballyOnlyWhenTheKeeperHasAnEntry) {
    asset->Register(EventAction::Bind<&KeeperHearer::HeardGlobal>(hearer));
    // Without an entry for the asset, the untyped RaiseAll stops before the global raise as well,
    // so the listener on the asset hears nothing.
    keeper->Raise(asset);
    keeper->RaiseAll(asset);
    EXPECT_TRUE(journal.empty());

    keeper->Register(asset, local);
    keeper->RaiseAll(asset);
    EXPECT_EQ(journal, (std::vector<std::string>{"local", "global"}));
    journal.clear();
    keeper->Raise(asset);  // local only
    EXPECT_EQ(journal, (std::vector<std::string>{"local"}));
    journal.clear();
    // A newly bound callback equals the stored one. Removing it empties the entry but keeps it,
    // and that is enough for RaiseAll to reach the asset again.
    keeper->Unregister(asset, EventAction::Bind<&KeeperHearer::Heard>(hearer));
    keeper->Raise(asset);
    keeper->RaiseAll(asset);  // the empty entry remains
    EXPECT_EQ(journal, (std::vector<std::string>{"global"}));
}

TEST_F(LocalEventKeeperTest, NullAssetsAreIgnoredByRaisesAndRefusedByRegistrations) {
    keeper->Raise(nullptr);
    keeper->RaiseAll(nullptr);
    keeper->Raise<StringEventSignalContainer, StringEventSignal, std::string>(nullptr, "x");
    // Registering and unregistering throw on a null asset, while the raises above return quietly.
    EXPECT_THROW(keeper->Register(nullptr, local), platform::ArgumentError);
    EXPECT_THROW(keeper->Unregister(nullptr, local), platform::ArgumentError);
}

TEST_F(LocalEventKeeperTest, TwoKeepersOfOneAssetAreIndependent) {
    LocalEventKeeper* other = AddKeeper("Villain");
    keeper->Register(asset, local);
    keeper->Register<StringEventSignalContainer, StringEventSignal, std::string>(textAsset, text);
    // The other keeper has no callbacks for these assets, so neither the untyped nor the typed
    // raise reaches the first keeper's.
    other->Raise(asset);
    other->Raise<StringEventSignalContainer, StringEventSignal, std::string>(textAsset, "hi");
    EXPECT_TRUE(journal.empty());
    keeper->Raise<StringEventSignalContainer, StringEventSignal, std::string>(textAsset, "hi");
    EXPECT_EQ(journal, (std::vector<std::string>{"hi"}));
}

TEST_F(LocalEventKeeperTest, TheTypedRaiseAllAlwaysRaisesTheAssetAfterTheLocalCallbacks) {
    textAsset->Register(
        TextAction::FromLambda(&hearer, "global", [&](std::string) { journal.push_back("global"); }));
    // Unlike the untyped form, the typed RaiseAll needs no entry in the keeper: with nothing
    // registered locally, the asset is still raised.
    keeper->RaiseAll<StringEventSignalContainer, StringEventSignal, std::string>(textAsset, "local");
    EXPECT_EQ(journal, (std::vector<std::string>{"global"}));
    journal.clear();
    keeper->Register<StringEventSignalContainer, StringEventSignal, std::string>(textAsset, text);
    // Local callbacks run before the asset's. The local one records the text it was given,
    // "local", and the global one a fixed word, so the journal shows the order.
    keeper->RaiseAll<StringEventSignalContainer, StringEventSignal, std::string>(textAsset, "local");
    EXPECT_EQ(journal, (std::vector<std::string>{"local", "global"}));
}

TEST_F(LocalEventKeeperTest, EachArgumentTypeHasItsOwnTable) {
    keeper->Register(asset, local);
    // The same asset serves as key in both tables, yet the plain raise reaches the callback
    // without argument and the int raise the one with it.
    keeper->RegisterEasyArg<int>(asset,
                                 platform::Delegate<void(int)>::Bind<&KeeperHearer::HeardNumber>(hearer));
    keeper->Raise(asset);
    keeper->RaiseEasyArg<int>(asset, 3);
    // No callback was registered for float, and the value is not converted to reach the int one,
    // so nothing is added.
    keeper->RaiseEasyArg<float>(asset, 3.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"local", "int3"}));
}

TEST_F(LocalEventKeeperTest, StringIdsAreComparedExactlyAndRegistrationsCount) {
    keeper->RegisterString<std::string>("Said", text);
    // Registering an equal callback again adds it a second time. One raise then gives "twice" two
    // times, and a single unregister takes out one of the two.
    keeper->RegisterString<std::string>("Said", text);
    // Differs from the registered id in case alone, which makes it another id, so nothing is
    // called.
    keeper->RaiseString<std::string>("said", "lower");
    keeper->RaiseString<std::string>("Said", "twice");
    keeper->UnregisterString<std::string>("Said", TextAction::Bind<&KeeperHearer::HeardText>(hearer));
    keeper->RaiseString<std::string>("Said", "once");
    EXPECT_EQ(journal, (std::vector<std::string>{"twice", "twice", "once"}));
}

TEST_F(LocalEventKeeperTest, AKeepersRowsGoWhenItIsDestroyed) {
    // Unregistering must not create a row as a side effect, which the next check confirms.
    StringTable::Unregister(*keeper, textAsset, text);  // no row yet: nothing
    EXPECT_FALSE(StringTable::HasRow(*keeper));
    keeper->Register<StringEventSignalContainer, StringEventSignal, std::string>(textAsset, text);
    keeper->RegisterString<std::string>("Said", text);
    keeper->Register<StringEventSignalContainer, StringEventSignal, std::string>(textAsset, text);
    // Three registrations reach two tables, one keyed by asset and one by string id. The third
    // finds its row present and adds no subscription.
    EXPECT_EQ(keeper->onDestroy().Count(), 2);  // one subscription per table
    // Two equal callbacks were registered, so it takes two calls to empty the entry.
    keeper->Unregister<StringEventSignalContainer, StringEventSignal, std::string>(textAsset, text);
    keeper->Unregister<StringEventSignalContainer, StringEventSignal, std::string>(textAsset, text);
    EXPECT_TRUE(StringTable::Exists(*keeper, textAsset));  // the empty entry stays

    LocalEventKeeper* other = AddKeeper("Villain");
    other->RegisterString<std::string>("Said", text);
    // Added after the tables' own subscriptions, so it runs once they have dropped their rows.
    // HasRow is false by then, and to_string turns that into "0".
    keeper->onDestroy().Add(&hearer, "after", [&](LocalEventKeeper& gone) {
        journal.push_back(std::to_string(StringTable::HasRow(gone)));  // the tables subscribed first
    });
    platform::DestroyImmediate(keeper->GetSceneObject());
    EXPECT_EQ(journal, (std::vector<std::string>{"0"}));
    // RowCount is not asked about one keeper, so 0 also means that no other keeper has a row left
    // in this table.
    EXPECT_EQ(StringTable::RowCount(), 0);
    EXPECT_EQ(LocalEventKeeper::PerTypeString<std::string>::RowCount(), 1);  // the other keeper's
    other->RaiseString<std::string>("Said", "still");
    EXPECT_EQ(journal.back(), "still");
}

TEST_F(LocalEventKeeperTest, ARaiseCallsTheListAsItStoodAndACallbacksFailureEndsIt) {
    // The first raise reads a list holding just the adder, so the callback added meanwhile has to
    // wait for the next raise.
    keeper->Register(asset, EventAction::FromLambda(&hearer, "adder", [&] {
                         journal.push_back("adder");
                         keeper->Register(asset, local);
                     }));
    keeper->Raise(asset);
    EXPECT_EQ(journal, (std::vector<std::string>{"adder"}));
    keeper->Register(asset,
                     EventAction::FromLambda(&hearer, "thrower", [] { throw std::runtime_error("x"); }));
    asset->Register(EventAction::Bind<&KeeperHearer::HeardGlobal>(hearer));
    journal.clear();
    // The list now reads adder, local, thrower. The adder appends one more local callback, which
    // this pass does not see, and the exception then leaves RaiseAll before the asset is raised.
    EXPECT_THROW(keeper->RaiseAll(asset), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"adder", "local"}));  // no global raise
}

TEST_F(LocalEventKeeperTest, TheSceneObjectKeeperKeepsItsOwnTypedEvents) {
    auto* objects = platform::SceneObject::Create("Keeper")->AddComponent<GameObjectLocalEventKeeper>();
    auto* hit = platform::DataAsset::Create<GameObjectEventSignalContainer>("OnTouched");
    auto* target = platform::SceneObject::Create("Crate");
    using ObjectAction = GameObjectLocalEventKeeper::Action;
    hit->Register(ObjectAction::FromLambda(&hearer, "global",
                                           [&](platform::SceneObject*) { journal.push_back("global"); }));
    // Like the untyped keeper call, and unlike the typed RaiseAll, this one leaves the asset alone
    // while the keeper has no entry for it.
    objects->RaiseAll(hit, target);
    EXPECT_TRUE(journal.empty());
    objects->Register(hit, ObjectAction::Bind<&KeeperHearer::HeardObject>(hearer));
    objects->Raise(hit, target);
    // Adds the last two journal entries, "Crate" from the local callback and "global" from the
    // asset; the Raise before it added the first "Crate".
    objects->RaiseAll(hit, target);
    EXPECT_EQ(journal, (std::vector<std::string>{"Crate", "Crate", "global"}));
}

}  // namespace
}  // namespace varnel
