#pragma once

#include <string>
#include <vector>

#include "companion/bridge/mission/MissionData.h"
#include "companion/bridge/mission/MissionGroupData.h"
#include "companion/data/DataAssets.h"
#include "companion/data/EngineSerializedDictionary.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace tavik::Mission {

class MissionDictionaryData;

// Missions by number, stored as parallel key and value lists.
class IntMissionDictionary : public EngineSerializedDictionary<int, platform::Ref<MissionData>> {};

struct MissionListDataAuthored {
    // The dictionary asset the list belongs to.
    platform::Ref<MissionDictionaryData> Dictionary;
};

// A list of missions.
class MissionListData final
    : public DataScripts::ValueAsset<MissionListData, std::vector<platform::Ref<MissionData>>>,
      public MissionListDataAuthored {
  public:
    MissionListData() = default;
    MissionListData(const MissionListData& o) : Cloneable(o), MissionListDataAuthored(o) {}
};

struct MissionDictionaryDataAuthored {
    int LastOpenedScene = 0;
    platform::Ref<MissionData> LastOpenedMission;
    std::vector<platform::Ref<MissionGroupData>> AllMissionGroups;
    platform::Ref<MissionGroupListData> MissionGroupPair;
    platform::Ref<Mission::MissionListData> MissionListData;
    // An authoring note.
    std::string Note = "Default Mission Dictionary";
};

// The missions by number, with the last opened scene and mission.
class MissionDictionaryData final
    : public DataScripts::ValueAsset<MissionDictionaryData, IntMissionDictionary>,
      public MissionDictionaryDataAuthored {
  public:
    MissionDictionaryData() = default;
    MissionDictionaryData(const MissionDictionaryData& o) : Cloneable(o), MissionDictionaryDataAuthored(o) {}

    // The scene name of every mission of the dictionary, in its enumeration order.
    std::vector<std::string> GetSceneNames() const;
};

}  // namespace tavik::Mission

namespace tavik {

// Ties a mission dictionary and list to the level list's scene names.
class LevelListMissionProxy final : public platform::Cloneable<LevelListMissionProxy, platform::DataAsset> {
  public:
    platform::Ref<Mission::MissionDictionaryData> DictionaryData;
    platform::Ref<Mission::MissionListData> ListData;
    std::vector<std::string> SceneNames;
};

}  // namespace tavik
