/*
 * Checks how value assets keep their run-time and stored values apart, whom they tell about
 * changes, and how dictionaries pass through their two lists. The assets are set up in a creation
 * callback, which runs before the enable step copies the stored value. Dictionary contents are
 * compared as ordered entry lists, so a wrong order fails as well as a wrong value. The
 * leaderboard is tested directly, without an asset around it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/data/DataAssets.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace tavik::DataScripts {
namespace {

class DataAssetsTest : public platform::testing::WorldFixture {};

// Derives from LifetimeToken so that a member function can be bound to the event through this
// object.
struct Hearer : platform::LifetimeToken {
    std::vector<int> heard;
    void Hear(const int& value) { heard.push_back(value); }
};

// Copies the entries in enumeration order, which lets the tests compare order and content at once.
template <class Dictionary>
std::vector<typename Dictionary::Entry> EntriesOf(const Dictionary& dictionary) {
    return {dictionary.begin(), dictionary.end()};
}

TEST_F(DataAssetsTest, SetDataStoresTellsAndLogsEvenForTheSameValue) {
    IntData* coins = platform::DataAsset::Create<IntData>("Coins", [](IntData& d) {
        d.SerializedData = 5;
        d.debug = true;
    });
    EXPECT_EQ(coins->Data(), 5) << "loading sets the run-time value from the stored one";
    Hearer hearer;
    coins->OnValueChanged().Add(platform::Delegate<void(const int&)>::Bind<&Hearer::Hear>(hearer));
    // Equal to the current value on purpose: SetData makes no comparison, so this call is heard
    // and logged too.
    coins->SetData(5);
    coins->SetData(8);
    EXPECT_EQ(hearer.heard, (std::vector<int>{5, 8}));
    EXPECT_EQ(coins->SerializedData, 8);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Coins new value : 5", "Coins new value : 8"}));

    coins->Data(11);
    EXPECT_EQ(hearer.heard.size(), 2u) << "a direct write tells nobody";
    // The direct write of 11 never reached SerializedData, so enabling brings back 8.
    coins->OnEnable();
    EXPECT_EQ(coins->Data(), 8) << "enabling again returns to the stored value";
}

TEST_F(DataAssetsTest, ValueTextsForTheChangeLog) {
    auto* flag = platform::DataAsset::Create<BoolData>("Flag", [](BoolData& d) { d.debug = true; });
    auto* object =
        platform::DataAsset::Create<GameObjectData>("Target", [](GameObjectData& d) { d.debug = true; });
    flag->SetData(true);
    // A null reference logs an empty text after the colon, not an error.
    object->SetData(nullptr);
    object->SetData(platform::SceneObject::Create("Door"));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Flag new value : True",
                                                        "Target new value : ", "Target new value : Door"}));
}

TEST_F(DataAssetsTest, DictionariesStoreAsParallelLists) {
    IntStringDictionary dictionary;
    dictionary.Set(3, "c");
    dictionary.Set(1, "a");
    dictionary.OnBeforeSerialize();
    EXPECT_EQ(dictionary.keyData, (std::vector<int>{3, 1}));
    EXPECT_EQ(dictionary.valueData, (std::vector<std::string>{"c", "a"}));
    // Only the entries go; the two lists survive Clear, and the dictionary is rebuilt from them.
    dictionary.Clear();
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(EntriesOf(dictionary), (std::vector<IntStringDictionary::Entry>{{3, "c"}, {1, "a"}}));

    IntIntDictionary uneven;
    uneven.keyData = {1, 2, 3};
    uneven.valueData = {10, 20};
    uneven.OnAfterDeserialize();
    EXPECT_EQ(uneven.Count(), 2u) << "keys past the values are ignored";
    // The value list still holds {10, 20}, so key 5 is set to 10 and then to 20.
    uneven.keyData = {5, 5};
    uneven.OnAfterDeserialize();
    EXPECT_EQ(EntriesOf(uneven), (std::vector<IntIntDictionary::Entry>{{5, 20}})) << "the last value wins";
}

TEST_F(DataAssetsTest, ADictionaryAssetsDataIsItsStoredDictionary) {
    using Entries = std::vector<IntIntDictionary::Entry>;
    auto* table = platform::DataAsset::Create<IntIntDictionaryData>(
        "Table", [](IntIntDictionaryData& d) { d.SerializedData.Set(1, 10); });
    // Written through the non-const Data, which returns the stored dictionary by reference.
    table->Data().Set(4, 40);
    EXPECT_EQ(EntriesOf(table->SerializedData), (Entries{{1, 10}, {4, 40}}))
        << "an edit through Data is kept";
    table->SerializedData.OnBeforeSerialize();
    EXPECT_EQ(table->SerializedData.keyData, (std::vector<int>{1, 4}));

    IntIntDictionary given;
    given.Set(7, 70);
    table->SetData(given);
    table->Data().Set(8, 80);
    EXPECT_EQ(EntriesOf(table->SerializedData), (Entries{{7, 70}, {8, 80}})) << "and so after SetData";

    IntIntDictionary loose;
    loose.Set(2, 20);
    table->Data(loose);
    // After the direct write Data refers to the separate run-time dictionary, so key 3 lands there
    // and not in the stored one.
    table->Data().Set(3, 30);
    EXPECT_EQ(EntriesOf(table->Data()), (Entries{{2, 20}, {3, 30}}));
    EXPECT_EQ(EntriesOf(table->SerializedData), (Entries{{7, 70}, {8, 80}}))
        << "a direct write stores nothing";
    // Enabling only switches Data back to the stored dictionary; the loose entries 2 and 3 are no
    // longer visible through it.
    table->OnEnable();
    table->Data().Set(9, 90);
    EXPECT_EQ(EntriesOf(table->SerializedData), (Entries{{7, 70}, {8, 80}, {9, 90}})) << "enabled again";

    // The copy constructor takes over the stored dictionary but starts with Data pointing at the
    // copy's own, so removing 7 leaves the original whole.
    IntIntDictionaryData* copy = platform::Instantiate(table);
    copy->Data().Remove(7);
    EXPECT_EQ(EntriesOf(copy->SerializedData), (Entries{{8, 80}, {9, 90}}));
    EXPECT_EQ(EntriesOf(table->Data()), (Entries{{7, 70}, {8, 80}, {9, 90}})) << "a copy has its own";
}

TEST_F(DataAssetsTest, SortOrdersByKey) {
    SortableIntDictionary<std::string> dictionary;
    dictionary.Set(3, "c");
    dictionary.Set(1, "a");
    dictionary.Set(2, "b");
    DictionaryExtensions::Sort(dictionary);
    EXPECT_EQ(EntriesOf(dictionary),
              (std::vector<SortableIntDictionary<std::string>::Entry>{{1, "a"}, {2, "b"}, {3, "c"}}));
    SortableIntDictionary<std::string> empty;
    DictionaryExtensions::Sort(empty);
    EXPECT_EQ(empty.Count(), 0u);
}

TEST_F(DataAssetsTest, LeaderboardGradations) {
    FakeLeaderboard board;
    // The floor is 4, from the first row. Level 3 lies below it and gives 100, 5 is unlisted and
    // gives 1, and 6 keeps its first total, 40.
    board.Data = {{4, 0, 70}, {6, 0, 40}, {6, 0, 99}};
    const std::pair<int, int> cases[] = {{3, 100}, {4, 70}, {5, 1}, {6, 40}};
    for (auto [level, expected] : cases) EXPECT_EQ(board.GetGradation(level), expected) << level;
    // One error for four questions shows that the index was built only once.
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"The leaderboard lists level 6 twice; the later row is skipped"});
    FakeLeaderboard empty;
    // With no rows the floor stays 0, so level 0 is not below it and falls through to the answer
    // for unlisted levels.
    EXPECT_EQ(empty.GetGradation(0), 1);
}

}  // namespace
}  // namespace tavik::DataScripts
