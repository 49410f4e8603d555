/*
 * Checks the mission assets by creating them in memory and filling their stored lists by hand. The
 * fixture's helpers build missions named after their scenes and dictionaries that go through the
 * same deserialization callback as a stored asset. The tests then look at enumeration order,
 * repeated missions, a mission's starting state and what an instantiated copy carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/bridge/mission/MissionDictionaryData.h"
#include "companion/data/EngineSerializedDictionary.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace tavik::Mission {
namespace {

class MissionAssetsTest : public platform::testing::WorldFixture {
  protected:
    // The scene name doubles as the asset name, and SceneIndex and HideBanner keep their defaults.
    static MissionData* Mission(const std::string& scene) {
        return platform::DataAsset::Create<MissionData>(scene, [&](MissionData& m) { m.SceneName = scene; });
    }
    // A dictionary asset loaded from its stored lists.
    static MissionDictionaryData* Loaded(std::vector<int> keys,
                                         std::vector<platform::Ref<MissionData>> missions) {
        return platform::DataAsset::Create<MissionDictionaryData>("Missions", [&](MissionDictionaryData& d) {
            // Keys and values pair up by position, so both lists have to be filled before
            // OnAfterDeserialize turns them into dictionary entries.
            d.SerializedData.keyData = std::move(keys);
            d.SerializedData.valueData = std::move(missions);
            d.SerializedData.OnAfterDeserialize();
        });
    }
};

// Keys 3, 1, 2 are stored with Lab, Forest, Cave, and the names come back in that stored order.
// Sorting puts the keys at 1, 2, 3, which gives Forest, Cave, Lab.
TEST_F(MissionAssetsTest, SceneNamesFollowTheStoredOrderUntilSorted) {
    MissionData* one = Mission("Forest");
    MissionData* two = Mission("Cave");
    MissionData* three = Mission("Lab");
    MissionDictionaryData* dictionary = Loaded({3, 1, 2}, {three, one, two});
    EXPECT_EQ(dictionary->GetSceneNames(), (std::vector<std::string>{"Lab", "Forest", "Cave"}));
    DictionaryExtensions::Sort(dictionary->Data());
    EXPECT_EQ(dictionary->GetSceneNames(), (std::vector<std::string>{"Forest", "Cave", "Lab"}));
}

// Names are gathered per entry and not per distinct mission, so callers that need unique scenes
// must remove repeats themselves. An empty dictionary gives an empty list.
TEST_F(MissionAssetsTest, AMissionUnderTwoKeysGivesItsSceneTwice) {
    MissionData* one = Mission("Forest");
    EXPECT_EQ(Loaded({1, 2}, {one, one})->GetSceneNames(), (std::vector<std::string>{"Forest", "Forest"}));
    EXPECT_TRUE(Loaded({}, {})->GetSceneNames().empty());
}

TEST_F(MissionAssetsTest, AMissionIsABlackboardAssetWithItsSceneFields) {
    MissionData* mission = Mission("Forest");
    // Binding to the interface also proves at compile time that a mission can be passed wherever a
    // blackboard is expected.
    varnel::IVariableBlackboard& blackboard = *mission;
    EXPECT_TRUE(blackboard.Variables().empty()) << "it starts with no variables of its own";
    EXPECT_TRUE(mission->IsInitialized());
    EXPECT_EQ(mission->SceneIndex, 0);
    EXPECT_FALSE(mission->HideBanner);
}

TEST_F(MissionAssetsTest, ACopiedDictionaryCarriesItsAuthoredFields) {
    MissionData* one = Mission("Forest");
    MissionDictionaryData* dictionary = Loaded({1}, {one});
    EXPECT_EQ(dictionary->Note, "Default Mission Dictionary");
    dictionary->LastOpenedScene = 4;
    dictionary->LastOpenedMission = one;
    auto* list = platform::DataAsset::Create<MissionListData>("List", [&](MissionListData& l) {
        // The list holds the mission itself, while its Dictionary field points back at the
        // dictionary, so the two assets refer to each other.
        l.SerializedData = {one};
        l.Dictionary = dictionary;
    });
    dictionary->MissionListData = list;
    // The copy is compared by pointer below: it refers to the same mission and list as the source,
    // so references are shared and not cloned along with the dictionary.
    MissionDictionaryData* copy = platform::Instantiate(dictionary);
    EXPECT_EQ(copy->LastOpenedScene, 4);
    EXPECT_EQ(copy->LastOpenedMission.Get(), one);
    EXPECT_EQ(copy->MissionListData.Get(), list);
    EXPECT_EQ(copy->GetSceneNames(), (std::vector<std::string>{"Forest"}));
    // The back reference still names the source dictionary, not the copy made above.
    MissionListData* listCopy = platform::Instantiate(list);
    EXPECT_EQ(listCopy->Dictionary.Get(), dictionary);
    EXPECT_EQ(listCopy->Data().size(), 1u);
}

}  // namespace
}  // namespace tavik::Mission
