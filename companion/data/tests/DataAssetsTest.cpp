#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/data/DataAssets.h"
#include "platform/core/LifetimeToken.h"
#include "platform/testing/WorldFixture.h"

namespace tavik::DataScripts {
namespace {

class DataAssetsTest : public platform::testing::WorldFixture {};

struct Hearer : platform::LifetimeToken {
    std::vector<int> heard;
    void Hear(const int& value) { heard.push_back(value); }
};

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
    coins->SetData(5);
    coins->SetData(8);
    EXPECT_EQ(hearer.heard, (std::vector<int>{5, 8}));
    EXPECT_EQ(coins->SerializedData, 8);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Coins new value : 5", "Coins new value : 8"}));

    coins->Data(11);
    EXPECT_EQ(hearer.heard.size(), 2u) << "a direct write tells nobody";
    coins->OnEnable();
    EXPECT_EQ(coins->Data(), 8) << "enabling again returns to the stored value";
}

TEST_F(DataAssetsTest, ValueTextsForTheChangeLog) {
    auto* flag = platform::DataAsset::Create<BoolData>("Flag", [](BoolData& d) { d.debug = true; });
    auto* object =
        platform::DataAsset::Create<GameObjectData>("Target", [](GameObjectData& d) { d.debug = true; });
    flag->SetData(true);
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
    dictionary.Clear();
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(EntriesOf(dictionary), (std::vector<IntStringDictionary::Entry>{{3, "c"}, {1, "a"}}));

    IntIntDictionary uneven;
    uneven.keyData = {1, 2, 3};
    uneven.valueData = {10, 20};
    uneven.OnAfterDeserialize();
    EXPECT_EQ(uneven.Count(), 2u) << "keys past the values are ignored";
    uneven.keyData = {5, 5};
    uneven.OnAfterDeserialize();
    EXPECT_EQ(EntriesOf(uneven), (std::vector<IntIntDictionary::Entry>{{5, 20}})) << "the last value wins";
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
    board.Data = {{4, 0, 70}, {6, 0, 40}, {6, 0, 99}};
    const std::pair<int, int> cases[] = {{3, 100}, {4, 70}, {5, 1}, {6, 40}};
    for (auto [level, expected] : cases) EXPECT_EQ(board.GetGradation(level), expected) << level;
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"The leaderboard lists level 6 twice; the later row is skipped"});
    FakeLeaderboard empty;
    EXPECT_EQ(empty.GetGradation(0), 1);
}

}  // namespace
}  // namespace tavik::DataScripts
