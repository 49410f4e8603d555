/*
 * Pins down how inventory counts change, which events report it and in what order, and how counts
 * fare through configuration assets, the player access, a scene wrapper and blackboard save files.
 * The event tests prepare an inventory, clear the shared event list, subscribe, run an operation
 * and compare the whole list, so a missing, extra or reordered event fails. The stored tests
 * register a blackboard that holds an inventory, save it, damage the text in the file and read it
 * back. They then compare the counts, the exact log lines and, in some tests, the copy kept aside
 * by the next save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/saving/BlackboardSaveFiles.h"
#include "framework/ui/CD_ItemCountConfig.h"
#include "framework/ui/DefaultPlayerInventory.h"
#include "framework/ui/InventoryData.h"
#include "framework/ui/InventoryKeys.h"
#include "framework/ui/InventoryVBOs.h"
#include "framework/ui/InventoryWrapper.h"
#include "platform/io/JsonValue.h"
#include "platform/io/SaveFiles.h"
#include "platform/io/tests/TempDataFolder.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;
constexpr int kMax = std::numeric_limits<int32_t>::max();
constexpr int kMin = std::numeric_limits<int32_t>::min();

// Holds one list of events for whatever inventories a test watches, so a test that loops over
// cases clears the list for each case before it calls Watch().
class InventoryDataTest : public platform::testing::WorldFixture {
  protected:
    // Every event of the inventory, in order.
    void Watch(InventoryData& data) {
        // Builds a handler that writes one line such as "added k 3". It keeps the bare pointer
        // `what`, which is valid because the callers pass string literals.
        auto count = [this](const char* what) {
            return [this, what](const std::string& key, int n) {
                events.push_back(std::string(what) + " " + key + " " + std::to_string(n));
            };
        };
        // Listeners are heard in the order they were added. One added after Watch() acts when the
        // event is already recorded; one added before it acts first, and whatever it causes is
        // recorded ahead of the event it heard.
        data.onItemAdded().Add(this, "a", count("added"));
        data.onItemRemoved().Add(this, "r", count("removed"));
        data.onItemChanged().Add(this, "c", count("changed"));
        data.onKeyAdded().Add(this, "ka",
                              [this](const std::string& key) { events.push_back("key added " + key); });
        data.onKeyRemoved().Add(this, "kr",
                                [this](const std::string& key) { events.push_back("key removed " + key); });
        data.onRemoveAll().Add(this, "all", [this] { events.push_back("remove all"); });
    }
    static ItemKeyProvider* Provider(const std::string& name, const std::string& key) {
        return platform::DataAsset::Create<ItemKeyProvider>(name, [&](ItemKeyProvider& p) { p.SetKey(key); });
    }

    InventoryData data;
    Strings events;
};

TEST_F(InventoryDataTest, EachOperationRaisesItsEventsInOrder) {
    struct Case {
        const char* name;
        int start;  // -1: the key is absent
        bool autoRemove;
        std::function<int(InventoryData&)> operation;
        // What the call returns, which differs by operation: AddItem gives the amount asked for,
        // even a negative one, RemoveItem the amount really taken, SetItemCount the new count.
        int result;
        Strings events;
        bool keyLeft;
    };
    // A set on an existing key is reported as the difference and then the new total: 5 to 2 gives
    // "removed k 3", "changed k 2"; no difference gives no event, and neither does a set that
    // creates the key. Removal stops at what is there, so 10 of 4 takes 4. Auto-removal belongs to
    // RemoveItem: a set to 0 leaves the key in place even with the flag on.
    const Case cases[] = {
        {"add to a new key",
         -1,
         false,
         [](InventoryData& d) { return d.AddItem("k", 3); },
         3,
         {"added k 3", "changed k 3"},
         true},
        {"set a new key", -1, false, [](InventoryData& d) { return d.SetItemCount("k", 4); }, 4, {}, true},
        {"set 5 to 2",
         5,
         false,
         [](InventoryData& d) { return d.SetItemCount("k", 2); },
         2,
         {"removed k 3", "changed k 2"},
         true},
        {"set 2 to 5",
         2,
         false,
         [](InventoryData& d) { return d.SetItemCount("k", 5); },
         5,
         {"added k 3", "changed k 5"},
         true},
        {"set 5 to 5", 5, false, [](InventoryData& d) { return d.SetItemCount("k", 5); }, 5, {}, true},
        {"remove 10 of 4",
         4,
         false,
         [](InventoryData& d) { return d.RemoveItem("k", 10); },
         4,
         {"removed k 4", "changed k 0"},
         true},
        {"remove the last with auto-removal",
         2,
         true,
         [](InventoryData& d) { return d.RemoveItem("k", 2); },
         2,
         {"removed k 2", "changed k 0", "key removed k"},
         false},
        {"set 0 with auto-removal",
         2,
         true,
         [](InventoryData& d) { return d.SetItemCount("k", 0); },
         0,
         {"removed k 2", "changed k 0"},
         true},
        {"remove from an absent key",
         -1,
         false,
         [](InventoryData& d) { return d.RemoveItem("k", 1); },
         0,
         {},
         false},
        {"add a negative amount",
         2,
         false,
         [](InventoryData& d) { return d.AddItem("k", -5); },
         -5,
         {"added k -5", "changed k -3"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryData inventory;
        inventory._autoRemoveKeysOnZeroAmount = c.autoRemove;
        // With -1 the key is left out altogether; a set to 0 would create it, and an absent key
        // behaves differently from one at 0.
        if (c.start >= 0) inventory.SetItemCount("k", c.start);
        events.clear();
        Watch(inventory);
        EXPECT_EQ(c.operation(inventory), c.result);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(inventory.ContainsKey("k"), c.keyLeft);
    }
    // The log runs on through every case, so this also states that just one of them, the removal
    // from an absent key, writes a line.
    EXPECT_EQ(log.Messages(), Strings{"Key no longer exists"});
}

// A listener that changes the key it hears of: the changed event reports the total that stands
// after it, and auto-removal takes the key only when it is still at 0 after every listener.
TEST_F(InventoryDataTest, AChangeMadeByAListenerStandsAfterTheOperation) {
    enum class Hook { Added, Removed, Changed };
    struct Case {
        const char* name;
        int start;
        std::function<int(InventoryData&)> operation;
        Hook hook;
        std::function<void(InventoryData&)> reaction;  // run once, by the hook's first raise
        Strings events;
        int count;
        bool keyLeft;
    };
    auto removeLast = [](InventoryData& d) { return d.RemoveItem("k", 2); };
    // Each list interleaves two operations. In "a removed listener refills", 2 - 2 leaves 0 and
    // raises "removed k 2"; the listener adds 3, which raises its own two events; then the outer
    // call reads the count afresh, reports 3, not 0, and keeps the key. In "removes the spent key
    // itself" both calls end at 0, yet the key is removed and announced once. RemoveAll() inside a
    // listener leaves the outer call nothing more to announce.
    const Case cases[] = {
        {"a changed listener refills the spent key",
         2,
         removeLast,
         Hook::Changed,
         [](InventoryData& d) { d.AddItem("k", 3); },
         {"removed k 2", "changed k 0", "added k 3", "changed k 3"},
         3,
         true},
        {"a changed listener sets the spent key back",
         2,
         removeLast,
         Hook::Changed,
         [](InventoryData& d) { d.SetItemCount("k", 2); },
         {"removed k 2", "changed k 0", "added k 2", "changed k 2"},
         2,
         true},
        {"a removed listener refills the spent key",
         2,
         removeLast,
         Hook::Removed,
         [](InventoryData& d) { d.AddItem("k", 3); },
         {"removed k 2", "added k 3", "changed k 3", "changed k 3"},
         3,
         true},
        {"a changed listener removes the spent key itself",
         2,
         removeLast,
         Hook::Changed,
         [](InventoryData& d) { d.RemoveItem("k", 0); },
         {"removed k 2", "changed k 0", "removed k 0", "changed k 0", "key removed k"},
         0,
         false},
        {"a changed listener removes every key",
         2,
         removeLast,
         Hook::Changed,
         [](InventoryData& d) { d.RemoveAll(); },
         {"removed k 2", "changed k 0", "remove all"},
         0,
         false},
        {"an added listener sets a new count",
         2,
         [](InventoryData& d) { return d.AddItem("k", 3); },
         Hook::Added,
         [](InventoryData& d) { d.SetItemCount("k", 10); },
         {"added k 3", "added k 5", "changed k 10", "changed k 10"},
         10,
         true},
        {"a removed listener of a set adds to it",
         5,
         [](InventoryData& d) { return d.SetItemCount("k", 2); },
         Hook::Removed,
         [](InventoryData& d) { d.AddItem("k", 1); },
         {"removed k 3", "added k 1", "changed k 3", "changed k 3"},
         3,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryData inventory;
        inventory._autoRemoveKeysOnZeroAmount = true;
        inventory.SetItemCount("k", c.start);
        events.clear();
        Watch(inventory);
        bool reacted = false;
        auto react = [&](const std::string&, int) {
            if (reacted) return;
            // Set before the reaction runs, since the reaction raises events of its own and could
            // otherwise be entered again, with AddItem() without end.
            reacted = true;
            c.reaction(inventory);
        };
        IInventory::CountEvent& hooked = c.hook == Hook::Added     ? inventory.onItemAdded()
                                         : c.hook == Hook::Removed ? inventory.onItemRemoved()
                                                                   : inventory.onItemChanged();
        // Added after Watch(), so the event that sets it off is already in the list when the
        // reaction's events follow.
        hooked.Add(this, "react", react);
        c.operation(inventory);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(inventory.GetItemCount("k"), c.count);
        EXPECT_EQ(inventory.ContainsKey("k"), c.keyLeft);
    }
    // Not even the case in which RemoveAll() takes the key away under the running removal logs
    // "Key no longer exists".
    EXPECT_EQ(log.Entries().size(), 0u);
}

// Spending the last item twice over, with a listener heard before the others that acts on the
// first spend only: the refilled key stands, the next spend of it takes it away; a key put back by
// its removal's listener stands with the count put back, and is taken away by the next spend. The
// listeners after the one that acts hear its change first, then the spend's own report.
TEST_F(InventoryDataTest, AKeyKeptByAListenerIsTakenAwayByTheNextSpendOfIt) {
    struct Case {
        const char* name;
        bool onKeyRemoved;  // else on the change
        Strings first;      // the events of the first spend
        int left;           // the count after it
    };
    // In the first case the refill runs inside the change event, before the recorder: 0 + 3 is
    // recorded as "added k 3", "changed k 3", and then the recorder gets the spend's "changed k
    // 0", whose number was fixed when the event was raised. In the second the key is already gone
    // when the listener adds 1, so the addition creates it anew and the event of the removal is
    // recorded last.
    for (const Case& c : {Case{"an earlier changed listener refills",
                               false,
                               {"removed k 2", "added k 3", "changed k 3", "changed k 0"},
                               3},
                          Case{"a key-removed listener puts the key back",
                               true,
                               {"removed k 2", "changed k 0", "added k 1", "changed k 1", "key removed k"},
                               1}}) {
        SCOPED_TRACE(c.name);
        InventoryData inventory;
        inventory._autoRemoveKeysOnZeroAmount = true;
        inventory.SetItemCount("k", 2);
        bool once = true;
        if (c.onKeyRemoved)
            inventory.onKeyRemoved().Add(this, "back", [&](const std::string& key) {
                // std::exchange clears `once` before AddItem() runs and hands back the old value,
                // so the listener acts in the first spend only and the second one runs
                // undisturbed.
                if (std::exchange(once, false)) inventory.AddItem(key, 1);
            });
        if (!c.onKeyRemoved)
            inventory.onItemChanged().Add(this, "refill", [&](const std::string& key, int) {
                if (std::exchange(once, false)) inventory.AddItem(key, 3);
            });
        events.clear();
        Watch(inventory);
        EXPECT_EQ(inventory.RemoveItem("k", 2), 2);
        EXPECT_EQ(events, c.first);
        EXPECT_TRUE(inventory.ContainsKey("k"));
        EXPECT_EQ(inventory.GetItemCount("k"), c.left);
        events.clear();
        // The second spend takes exactly what is left, 3 or 1, so it ends at 0 and must follow the
        // plain course: nothing of the first spend may hold the key back.
        EXPECT_EQ(inventory.RemoveItem("k", c.left), c.left);
        EXPECT_EQ(events, (Strings{"removed k " + std::to_string(c.left), "changed k 0", "key removed k"}));
        EXPECT_FALSE(inventory.ContainsKey("k"));
    }
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(InventoryDataTest, RemoveAllRaisesOnlyItsOwnEvent) {
    for (bool autoRemove : {false, true}) {
        SCOPED_TRACE(autoRemove);
        InventoryData inventory;
        inventory._autoRemoveKeysOnZeroAmount = autoRemove;
        inventory.SetItemCount("a", 3);
        inventory.SetItemCount("b", 0);
        events.clear();
        Watch(inventory);
        inventory.RemoveAll();
        EXPECT_EQ(events, Strings{"remove all"});
        // RemoveAll() drops the keys with auto-removal and otherwise keeps both at 0. The count of
        // "a" reads 0 either way, because an absent key counts as 0.
        EXPECT_EQ(inventory.ItemKeyCount(), autoRemove ? 0 : 2);
        EXPECT_EQ(inventory.GetItemCount("a"), 0);
    }
}

TEST_F(InventoryDataTest, NegativeCountsAreKeptAndSumsStayAtTheLimitTheyWouldPass) {
    data.SetItemCount("debt", -7);
    EXPECT_EQ(data.GetItemCount("debt"), -7);
    data.SetItemCount("coin", kMax - 1);
    Watch(data);
    // 2147483646 + 5 would pass the limit, so the count moves by only 1; the return value and the
    // added event still give the 5 asked for, and only the changed event shows the limited total.
    EXPECT_EQ(data.AddItem("coin", 5), 5);
    EXPECT_EQ(data.GetItemCount("coin"), kMax);
    EXPECT_EQ(events, (Strings{"added coin 5", "changed coin " + std::to_string(kMax)}));
    data.SetItemCount("low", kMin + 1);
    data.AddItem("low", -3);
    EXPECT_EQ(data.GetItemCount("low"), kMin);
    EXPECT_EQ(log.Warnings(), (Strings{"The count of coin passes the 32-bit range and stays at 2147483647",
                                       "The count of low passes the 32-bit range and stays at -2147483648"}));
    // 2147483647 - 2147483648 - 7 = -8: negative counts lower the total, and the two limits nearly
    // cancel.
    EXPECT_EQ(data.TotalItemCount(), -8);
    // A removal of the most negative amount adds its counterpart, which stays at the limit.
    data.SetItemCount("gem", 5);
    // The counterpart of -2147483648 is 2147483648, one more than an int can hold, so a plain
    // negation would overflow. The call still returns the amount it was given.
    EXPECT_EQ(data.RemoveItem("gem", kMin), kMin);
    EXPECT_EQ(data.GetItemCount("gem"), kMax);
    EXPECT_EQ(log.Warnings().back(), "The count of gem passes the 32-bit range and stays at 2147483647");
    InventoryData rich;
    rich.SetItemCount("a", kMax);
    rich.SetItemCount("b", kMax);
    EXPECT_EQ(rich.TotalItemCount(), kMax) << "the total stays at the limit too";
}

TEST_F(InventoryDataTest, QueriesAndTheConfigurationOperations) {
    data.SetItemCount("a", 2);
    data.SetItemCount("z", 0);
    EXPECT_TRUE(data.CanAddItem("anything", 100));
    EXPECT_TRUE(data.CanRemoveItem("a", 2));
    EXPECT_FALSE(data.CanRemoveItem("a", 3));
    // An absent key refuses even a removal of 0.
    EXPECT_FALSE(data.CanRemoveItem("b", 0));
    EXPECT_EQ(data.ItemKeyCount(), 2);
    EXPECT_EQ(data.AvailableItemKeys(), (Strings{"a", "z"}));

    auto* config = platform::DataAsset::Create<CD_ItemCountConfig>("Config");
    config->_dictionary = {{Provider("A", "a"), 5}, {Provider("B", "b"), 1}};
    Watch(data);
    data.AddItemsFromConfig(*config);
    // 2 + 5: AddItemsFromConfig() adds to the counts and creates missing keys, whereas
    // SetItemsFromConfig() below overwrites the 7 with 5.
    EXPECT_EQ(data.GetItemCount("a"), 7);
    EXPECT_EQ(data.GetItemCount("b"), 1);
    data.SetItemsFromConfig(*config);
    EXPECT_EQ(data.GetItemCount("a"), 5);
    // Both configured keys fall to 0 and disappear although this test never sets the auto-removal
    // flag; "z" at 0 stays, since the configuration does not name it.
    data.RemoveItemsByConfig(*config);
    EXPECT_EQ(data.AvailableItemKeys(), Strings{"z"});
    // Equalizing makes the keys those of the configuration: "a" and "b" return and "z" goes.
    data.EqualizeFromConfig(*config);
    EXPECT_EQ(data.AvailableItemKeys(), (Strings{"a", "b"}));
    EXPECT_EQ(events, Strings{}) << "configuration operations raise no events";

    StringIntDictionary defaults;
    defaults.Set("d", 9);
    data.Initialize(&defaults);
    EXPECT_EQ(data.AvailableItemKeys(), Strings{"d"});
    // Initialize() replaces the contents rather than adding to them, and null defaults leave the
    // inventory empty.
    data.Initialize(nullptr);
    EXPECT_EQ(data.ItemKeyCount(), 0);
}

TEST_F(InventoryDataTest, AKeyTextJoinsItsKeywordPairsAndKeepsTheStatedSeparatorRule) {
    auto generic = [](const std::string& id) {
        return platform::DataAsset::Create<GenericKey>(id, [&](GenericKey& k) { k.SetID(id); });
    };
    GenericKey* a = generic("A");
    GenericKey* b = generic("B");
    auto entry = [](GenericKey* key, const std::string& value) {
        KeywordInfo info;
        info.Key = key;
        info.StringValue = value;
        return info;
    };
    // With _useKeyForValue the value is the ID of ObjectValue, here "A", instead of StringValue:
    // the text becomes "B=A".
    KeywordInfo byObject;
    byObject.Key = b;
    byObject._useKeyForValue = true;
    byObject.ObjectValue = a;
    struct Case {
        std::vector<KeywordInfo> keywords;
        std::string key;
    };
    // Pairs are joined by commas, but a last pair equal to the one before it is followed by a
    // comma as well: A, B, B gives "A=x,B=y,B=y,". That comma is part of the key, so tidying it
    // away would make a different key.
    const Case cases[] = {
        {{entry(a, "x"), entry(b, "y")}, "A=x,B=y"},
        {{entry(a, "x"), entry(b, "y"), entry(b, "y")}, "A=x,B=y,B=y,"},
        {{byObject}, "B=A"},
        {{}, ""},
    };
    // Keywords can be set only while the world is not playing; the last part of the test shows the
    // refusal.
    platform::World::Current()->SetPlaying(false);
    for (const Case& c : cases) {
        auto* provider = platform::DataAsset::Create<ItemKeyProvider>("Item");
        provider->SetKeywords(c.keywords);
        EXPECT_EQ(provider->Key(), c.key);
    }
    platform::World::Current()->SetPlaying(true);
    auto* kept = platform::DataAsset::Create<ItemKeyProvider>("Kept");
    kept->SetKeywords({entry(a, "x")});
    EXPECT_EQ(log.Errors(), Strings{"Never do that!"});
    EXPECT_EQ(kept->Key(), "") << "a running game changes no keywords";
}

TEST_F(InventoryDataTest, ItemKeysCompareBySaveIdAndCodeName) {
    const ItemKey sword("s1", "Sword", "sharp");
    EXPECT_TRUE(sword == ItemKey("s1", "Sword"));
    EXPECT_FALSE(sword == ItemKey("s1", "Axe"));
    EXPECT_TRUE(ItemKey("", "Sword") == ItemKey("", "Axe")) << "keys without a save ID equal each other";
    EXPECT_FALSE(ItemKey("", "Sword") == sword);
    EXPECT_FALSE(sword.Equals(ItemKey("", "Sword")));
    EXPECT_TRUE(sword != ItemKey("s2", "Sword"));
    // Equal keys must have equal hashes. The third part, "sharp" or "blunt", takes no part in the
    // comparison, so it must stay out of the hash as well.
    EXPECT_EQ(sword.GetHashCode(), ItemKey("s1", "Sword", "blunt").GetHashCode());
    EXPECT_EQ(sword.ToString(), "[s1-Sword{sharp}]");
}

TEST_F(InventoryDataTest, ThePlayerAccessReturnsTotalsAndItemChangeEvents) {
    ItemKeyProvider* coin = Provider("Coin", "coin");
    auto inventory = std::make_shared<InventoryData>();
    DefaultPlayerInventory::SetInventory(inventory);
    std::vector<int> changes;
    // Kept in a variable because the same action has to be handed to UnregisterChangeEvent()
    // later.
    auto action = DefaultPlayerInventory::ChangeAction::DelegateType::FromLambda(
        this, "coin", [&](int count) { changes.push_back(count); });
    DefaultPlayerInventory::RegisterChangeEvent(*coin, action);
    EXPECT_EQ(DefaultPlayerInventory::AddItem(coin, 4), 4);
    EXPECT_EQ(DefaultPlayerInventory::AddItem(coin, 3), 7) << "the player access returns the new total";
    EXPECT_EQ(inventory->AddItem("coin", 3), 3) << "the inventory returns the amount";
    EXPECT_EQ(DefaultPlayerInventory::RemoveItem(coin, 20), 0);
    EXPECT_EQ(DefaultPlayerInventory::SetItemCount(coin, 2), 2);
    DefaultPlayerInventory::UnregisterChangeEvent(*coin, action);
    DefaultPlayerInventory::AddItem(coin, 1);
    // Running totals: 4, 4 + 3, 7 + 3 by the inventory directly, 0 after removing 20 of 10, then
    // the set to 2. The AddItem() after unregistering makes it 3 and is not heard.
    EXPECT_EQ(changes, (std::vector<int>{4, 7, 10, 0, 2}));
    EXPECT_EQ(DefaultPlayerInventory::GetItemCount(nullptr), 0);
}

TEST_F(InventoryDataTest, AChangeActionHearsTheTotalThatStandsAfterTheChangedListeners) {
    ItemKeyProvider* coin = Provider("Coin", "coin");
    DefaultPlayerInventory::SetInventory(std::make_shared<InventoryData>());
    std::vector<int> heard;
    DefaultPlayerInventory::RegisterChangeEvent(
        *coin, DefaultPlayerInventory::ChangeAction::DelegateType::FromLambda(
                   this, "coin", [&](int count) { heard.push_back(count); }));
    // A bonus for the first coin, given by a listener of the change itself.
    bool bonus = false;
    DefaultPlayerInventory::onItemChanged().Add(this, "bonus", [&](const std::string&, int) {
        if (bonus) return;
        bonus = true;
        DefaultPlayerInventory::AddItem(coin, 10);
    });
    EXPECT_EQ(DefaultPlayerInventory::AddItem(coin, 1), 11);
    // The nested call goes 1 + 10 and reports 11 first; the outer call then reports the count that
    // stands, 11 again, not the 1 it had reached itself.
    EXPECT_EQ(heard, (std::vector<int>{11, 11})) << "the last total heard is the one that stands";
}

TEST_F(InventoryDataTest, TheWrapperWorksOnceTheApplicationIsPreparedAndTellsPresenceFromCount) {
    auto* boardKey = platform::DataAsset::Create<BlackboardKey>(
        "Player", [](BlackboardKey& k) { k._blackboardId = "Player"; });
    auto* key = platform::DataAsset::Create<InventoryDataCVK>(
        "Inventory", [](InventoryDataCVK& k) { k._id = "Inventory"; });
    auto* board = platform::SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
    auto inventory = std::make_shared<InventoryData>();
    board->AddAndCreate<std::shared_ptr<InventoryData>>(*key, inventory);
    GlobalBlackboardKeeper::Add(*boardKey, *board);
    auto* prepared = platform::DataAsset::Create<EventSignalContainer>("Prepared");
    // Authored before it wakes.
    auto* object = platform::SceneObject::Create("Wrapper");
    object->SetActive(false);
    auto* wrapper = object->AddComponent<InventoryWrapper>();
    wrapper->_applicationPreparedSignal = prepared;
    wrapper->_inventoryData.Key = key;
    wrapper->_inventoryData.BlackboardKey = boardKey;
    wrapper->_inventoryData.Options = VariableFieldOptions::Global;
    object->SetActive(true);
    ASSERT_EQ(InventoryWrapper::Instance(), wrapper);
    ItemKeyProvider* gem = Provider("Gem", "gem");
    wrapper->AddItem(*gem, 2);
    EXPECT_EQ(inventory->GetItemCount("gem"), 0) << "not prepared yet";
    prepared->Raise();
    wrapper->AddItem(*gem, 2);
    wrapper->RemoveItem("gem", 2);
    // After 2 - 2 the key remains with count 0. HasItem() with a provider asks whether the key is
    // present, HasItem() with a text whether there is any of it, so the two answers differ for the
    // same item.
    EXPECT_TRUE(wrapper->HasItem(*gem)) << "present at 0";
    EXPECT_FALSE(wrapper->HasItem("gem"));
    wrapper->SetItem(*gem, 6);
    EXPECT_EQ(wrapper->GetItemCount(*gem), 6);
    // The wrapper works on this same shared inventory through the blackboard, so the flag takes
    // effect for its next removal: 6 - 6 now drops the key.
    inventory->_autoRemoveKeysOnZeroAmount = true;
    wrapper->RemoveItem(*gem, 6);
    EXPECT_FALSE(wrapper->DoesItemExistInInventory(*gem));
}

// The registered blackboard "Player", whose variable "Inventory" the overrider sets to `authored`.
class StoredInventoryTest : public InventoryDataTest {
  protected:
    // The overrider, not the test, puts the inventory into the board, so the route an authored
    // value takes is exercised too. Registering the board under boardKey is what lets the save
    // functions find it when they are given that key alone.
    ConfigurableBlackboard* PlayerBoard(const std::shared_ptr<InventoryData>& authored) {
        auto* overrider = platform::SceneObject::Create("Board")->AddComponent<InventoryDataVBO>();
        auto* board = overrider->GetSceneObject()->AddComponent<ConfigurableBlackboard>();
        overrider->_key = key;
        overrider->_value = authored;
        overrider->ApplyOverrides(*board);
        GlobalBlackboardKeeper::Add(*boardKey, *board);
        return board;
    }

    // The board holding `authored`, saved once: its stored entry, parsed.
    nlohmann::json SavedEntry(const std::shared_ptr<InventoryData>& authored,
                              ConfigurableBlackboard*& board) {
        board = PlayerBoard(authored);
        std::string last;
        EXPECT_TRUE(VSerialization::PrepareBlackboardSave(boardKey, last));
        // The file takes its name from the blackboard's ID, Player, and the entry in it from the
        // variable's ID, Inventory. `board` is handed back too, for reading the variable later.
        return platform::JsonValue::Parse(platform::SaveFiles::LoadText("Inventory", "Player.save", ""));
    }
    static std::filesystem::path File() { return *platform::SaveFiles::PathOf("Player.save"); }
    // The name under which a save keeps a file with entries that were not read back:
    // Player.save.corrupt beside the original.
    static std::filesystem::path Aside() { return File().string() + ".corrupt"; }

    BlackboardKey* boardKey = platform::DataAsset::Create<BlackboardKey>(
        "Player", [](BlackboardKey& k) { k._blackboardId = "Player"; });
    InventoryDataCVK* key = platform::DataAsset::Create<InventoryDataCVK>(
        "Inventory", [](InventoryDataCVK& k) { k._id = "Inventory"; });
};

TEST_F(StoredInventoryTest, AnInventorySurvivesItsBlackboardsSaveFileAndADamagedEntryIsSkipped) {
    auto authored = std::make_shared<InventoryData>();
    authored->_displayName = "Player";
    authored->_autoRemoveKeysOnZeroAmount = true;
    authored->SetItemCount("coin", 12);
    authored->SetItemCount("gem", -2);
    ConfigurableBlackboard* board = PlayerBoard(authored);
    ASSERT_EQ(key->Get(*board)->Value(), authored) << "the variable shares the authored inventory";

    std::string last;
    VSerialization::PrepareBlackboardSave(boardKey, last);
    // Changes the live inventory after the save, so the 12 below can have come only from the file,
    // not from the object still held.
    authored->SetItemCount("coin", 1);
    EXPECT_TRUE(VSerialization::ReadBlackboardSave(boardKey));
    std::shared_ptr<InventoryData> read = key->Get(*board)->Value();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetItemCount("coin"), 12);
    EXPECT_EQ(read->GetItemCount("gem"), -2);
    EXPECT_EQ(read->_displayName, "Player");
    EXPECT_TRUE(read->_autoRemoveKeysOnZeroAmount);
    EXPECT_EQ(log.Errors(), Strings{});

    const std::string stored = platform::SaveFiles::LoadText("Inventory", "Player.save", "");
    std::string damaged = stored;
    // The counts are JSON text inside a JSON string, so in the file their quotes carry
    // backslashes. The replacement keeps them, which leaves the outer JSON valid and damages the
    // one count.
    const std::string gemEntry = R"(\"gem\":-2)";
    ASSERT_NE(damaged.find(gemEntry), std::string::npos) << stored;
    damaged.replace(damaged.find(gemEntry), gemEntry.size(), R"(\"gem\":\"lots\")");
    platform::SaveFiles::SaveText("Inventory", damaged, "Player.save");
    EXPECT_TRUE(VSerialization::ReadBlackboardSave(boardKey));
    read = key->Get(*board)->Value();
    EXPECT_EQ(read->GetItemCount("coin"), 12) << "the rest loads";
    EXPECT_FALSE(read->ContainsKey("gem"));
    EXPECT_EQ(
        log.Errors(),
        Strings{"Inventory 'Player': the entry 'gem' is no 32-bit count and is not read back: \"lots\""});
}

// A mistyped name or flag beside the counts: that field keeps its default with one line naming it,
// and the rest of the inventory is read back; counts that are no text leave the inventory unread.
TEST_F(StoredInventoryTest, AMistypedFieldOfAStoredInventoryCostsNoneOfTheOthers) {
    struct Case {
        const char* field;
        nlohmann::json stored;
        std::string name;
        bool autoRemove;
        int coins;
        std::string error;
    };
    // Each case breaks one field. With the name broken, the log line names the inventory by entry
    // and file, because it has no name of its own; with the flag broken, "Player" is already
    // known. In the last case nothing is taken over, so the empty inventory set before the read
    // remains, with no name and 0 coins.
    const Case cases[] = {
        {"_displayName", 7, "", true, 290,
         "Inventory 'Inventory' of blackboard save file 'Player.save': the field '_displayName' is not a "
         "text and keeps its default"},
        {"_autoRemoveKeysOnZeroAmount", "yes", "Player", false, 290,
         "Inventory 'Player': the field '_autoRemoveKeysOnZeroAmount' is not true or false and keeps its "
         "default"},
        // The counts are the inventory: the entry is not read back, and the variable keeps what it held.
        {"_serializedJson_itemDictionary", 5, "", false, 0,
         "Blackboard save file 'Player.save': the entry 'Inventory' is not read back: Inventory 'Player': "
         "the "
         "stored counts are not a text"},
    };
    auto authored = std::make_shared<InventoryData>();
    authored->_displayName = "Player";
    authored->_autoRemoveKeysOnZeroAmount = true;
    authored->SetItemCount("coin", 290);
    authored->SetItemCount("Katana", 1);
    ConfigurableBlackboard* board = PlayerBoard(authored);
    std::string last;
    ASSERT_TRUE(VSerialization::PrepareBlackboardSave(boardKey, last));
    const nlohmann::json saved =
        nlohmann::json::parse(platform::SaveFiles::LoadText("Inventory", "Player.save", ""));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The inventory's own record lies inside the envelopes of its pointer and its class.
        nlohmann::json damaged = saved;
        nlohmann::json& record = damaged["value"]["value"];
        ASSERT_TRUE(record.contains(c.field)) << saved.dump();
        record[c.field] = c.stored;
        platform::SaveFiles::SaveText("Inventory", damaged.dump(), "Player.save");
        log.Clear();
        // Swaps in a fresh inventory so that anything found afterwards was read from the file, and
        // so that the last case has a known state to fall back on.
        key->Get(*board)->SetValue(std::make_shared<InventoryData>());
        // Reading reports success even when an entry is not read back; the loss shows only in the
        // log and in the variable.
        EXPECT_TRUE(VSerialization::ReadBlackboardSave(boardKey));
        std::shared_ptr<InventoryData> read = key->Get(*board)->Value();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->_displayName, c.name);
        EXPECT_EQ(read->_autoRemoveKeysOnZeroAmount, c.autoRemove);
        EXPECT_EQ(read->GetItemCount("coin"), c.coins);
        EXPECT_EQ(read->GetItemCount("Katana"), c.coins ? 1 : 0);
        EXPECT_EQ(log.Errors(), Strings{c.error});
    }
}

// Counts text in a save file that is no table of counts (no JSON, or nested past the depth bound
// among it) is damaged: the stored inventory is not read back, the variable keeps what it held, and
// the next save keeps the file as it was aside before it writes over it. Text at the bound is read,
// but for the entry that is no count, so that save keeps the file aside too.
TEST_F(StoredInventoryTest, StoredCountsNestedPastTheDepthBoundAreDamagedAndNotReadBack) {
    // nested(2) gives "[[]]": as many opening as closing brackets, so the text is valid JSON whose
    // only peculiarity is its depth.
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string damaged =
        "Blackboard save file 'Player.save': the entry 'Inventory' is not read back: Inventory 'Player': the "
        "stored counts are not a table";
    struct Case {
        const char* name;
        std::string counts;
        // The numbers tell the sources apart: 12 comes from the damaged file, 5 from the inventory
        // held before the read; 290, the count first saved, must not appear.
        int coins;
        std::string error;
    };
    // The table is one level, so a value nested 255 deep stands at the bound.
    const Case cases[] = {
        {"at the bound", R"({"coin": 12, "gem": )" + nested(255) + "}", 12,
         "Inventory 'Player': the entry 'gem' is no 32-bit count and is not read back: " +
             std::string(77, '[') + "..."},
        {"one level past it", R"({"coin": 12, "gem": )" + nested(256) + "}", 5, damaged},
        {"far past it", R"({"coin": 12, "gem": )" + nested(100000) + "}", 5, damaged},
        {"no JSON", R"({"coin": 12, )", 5, damaged},
    };
    auto authored = std::make_shared<InventoryData>();
    authored->_displayName = "Player";
    authored->SetItemCount("coin", 290);
    ConfigurableBlackboard* board = nullptr;
    const nlohmann::json saved = SavedEntry(authored, board);
    const std::filesystem::path file = File();
    const std::filesystem::path aside = Aside();
    std::string last;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        // Clears the copy of the previous case, which could otherwise pass for this one's. The
        // overload with an error code does not throw if the removal fails.
        std::filesystem::remove(aside, ignored);
        nlohmann::json stored = saved;
        stored["value"]["value"]["_serializedJson_itemDictionary"] = c.counts;
        platform::SaveFiles::SaveText("Inventory", stored.dump(), "Player.save");
        const std::string before = platform::testing::TempDataFolder::Read(file);
        auto held = std::make_shared<InventoryData>();
        held->SetItemCount("coin", 5);
        key->Get(*board)->SetValue(held);
        log.Clear();
        EXPECT_TRUE(VSerialization::ReadBlackboardSave(boardKey));
        std::shared_ptr<InventoryData> read = key->Get(*board)->Value();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetItemCount("coin"), c.coins);
        EXPECT_FALSE(read->ContainsKey("gem"));
        EXPECT_EQ(log.Errors(), Strings{c.error});

        log.Clear();
        // The loss of the entry is remembered from the read: this save has to copy the file before
        // it writes the variable's present inventory over it.
        EXPECT_TRUE(VSerialization::PrepareBlackboardSave(boardKey, last));
        EXPECT_EQ(log.Errors(), Strings{"Blackboard save file 'Player.save' is kept as '" + aside.string() +
                                        "' before it is written: the entry 'Inventory' was not read back"});
        EXPECT_EQ(platform::testing::TempDataFolder::Read(aside), before) << "the counts as they were";
    }
}

// A key no stored text can hold costs only its own count, with one line naming it; the rest is saved.
TEST_F(StoredInventoryTest, AKeyThatIsNotUtf8CostsOnlyItsOwnCount) {
    auto authored = std::make_shared<InventoryData>();
    authored->_displayName = "Player";
    // Two ways to be no UTF-8: "\x80" is a continuation byte with nothing before it, and "caf\xc3"
    // ends on a lead byte whose continuation is lacking.
    for (const char* name : {"coin", "\x80", "caf\xc3"}) authored->SetItemCount(name, 50);
    authored->Serialize();
    EXPECT_EQ(authored->_serializedJson_itemDictionary, R"({"coin":50})");
    ConfigurableBlackboard* board = PlayerBoard(authored);
    std::string last;
    EXPECT_TRUE(VSerialization::PrepareBlackboardSave(boardKey, last));
    const Strings lines = {
        "Inventory 'Player': the entry '\x80' is not written: its key is not valid UTF-8 text",
        "Inventory 'Player': the entry 'caf\xc3' is not written: its key is not valid UTF-8 text"};
    // Each line comes twice because the counts are serialized twice, by the direct Serialize() and
    // again by the save; the log is not cleared between them.
    EXPECT_EQ(log.Errors(), (Strings{lines[0], lines[1], lines[0], lines[1]}));
    key->Get(*board)->SetValue(std::make_shared<InventoryData>());
    EXPECT_TRUE(VSerialization::ReadBlackboardSave(boardKey));
    EXPECT_EQ(key->Get(*board)->Value()->Items().Count(), 1u);
    EXPECT_EQ(key->Get(*board)->Value()->GetItemCount("coin"), 50);
}

// A stored count that is no 32-bit count is not read back, with a line naming the inventory where it
// has no name of its own; the first save after that read keeps the file aside before it writes over
// the counts, so that the entry is not lost.
TEST_F(StoredInventoryTest, AStoredCountThatIsNoCountIsKeptAsideBeforeTheNextSave) {
    const std::string katana = "ability=Katana,number=1";
    auto authored = std::make_shared<InventoryData>();
    // No display name is set, so the log lines have to name the inventory by its entry and file.
    authored->SetItemCount("coin", 290);
    authored->SetItemCount(katana, 1);
    ConfigurableBlackboard* board = nullptr;
    const nlohmann::json saved = SavedEntry(authored, board);
    const std::filesystem::path file = File();
    const std::filesystem::path aside = Aside();
    std::string last;
    // Digits in quotes are still text and are not converted, 1.5 is no whole number, and
    // 99999999999 lies above 2147483647.
    for (const char* stored : {R"("1")", "1.5", "99999999999", R"("5")"}) {
        SCOPED_TRACE(stored);
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
        nlohmann::json damaged = saved;
        damaged["value"]["value"]["_serializedJson_itemDictionary"] =
            R"({"coin": 290, ")" + katana + R"(": )" + stored + "}";
        platform::SaveFiles::SaveText("Inventory", damaged.dump(), "Player.save");
        const std::string before = platform::testing::TempDataFolder::Read(file);
        log.Clear();
        EXPECT_TRUE(VSerialization::ReadBlackboardSave(boardKey));
        EXPECT_EQ(key->Get(*board)->Value()->GetItemCount("coin"), 290) << "the rest is read";
        EXPECT_EQ(log.Errors(), Strings{"Inventory 'Inventory' of blackboard save file 'Player.save': the "
                                        "entry '" +
                                        katana + "' is no 32-bit count and is not read back: " + stored});
        log.Clear();
        EXPECT_TRUE(VSerialization::PrepareBlackboardSave(boardKey, last));
        // The second save must log nothing and leave the copy alone: by then the file has been
        // rewritten without the lost entry, and copying it again would replace the only record of
        // it.
        EXPECT_TRUE(VSerialization::PrepareBlackboardSave(boardKey, last));
        EXPECT_EQ(log.Errors(), Strings{"Blackboard save file 'Player.save' is kept as '" + aside.string() +
                                        "' before it is written: the entry 'Inventory' was not read back"});
        EXPECT_EQ(platform::testing::TempDataFolder::Read(aside), before);
    }
}

// The line of an entry that is no count quotes at most 80 characters of it, however long it is.
TEST_F(InventoryDataTest, AnEntryThatIsNoCountIsQuotedInABoundedPrefix) {
    // Builds an array of 100000 zeros, 200001 characters long: valid JSON, but no count.
    std::string wide = "[0";
    for (int i = 1; i < 100000; ++i) wide += ",0";
    wide += "]";
    data._displayName = "Player";
    data._serializedJson_itemDictionary = R"({"coin": 3, "gem": )" + wide + "}";
    data.OnAfterDeserialize();
    EXPECT_EQ(data.GetItemCount("coin"), 3);
    EXPECT_FALSE(data.ContainsKey("gem"));
    // 77 characters of the value plus three dots come to 80.
    EXPECT_EQ(log.Errors(),
              Strings{"Inventory 'Player': the entry 'gem' is no 32-bit count and is not read back: " +
                      wide.substr(0, 77) + "..."});
}

}  // namespace
}  // namespace varnel
