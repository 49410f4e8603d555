#pragma once

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/variables/GenericKey.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/shell/levelflow/QVLevelFlowManifest.h"
#include "game/shell/startup/QVMain.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace qv::testing {

// What a character of these tests carries: living, movement and disable data, and the player's
// possession data on the player.
class CharacterManifest : public platform::Cloneable<CharacterManifest, varnel::MBDataSetManifest> {
  public:
    void OnInstallManifestData(varnel::IMainBehaviour& main) override;
    bool isPlayer = false;
    varnel::RodiLivingDataSet living;
    varnel::RodiMovementDataSet movement;
    varnel::RodiDisableReceiverDataSet disable;
    QVPlayerDataSet player;
};

// A level scene's bones: the main groups with their keys, and a level-flow main carrying the level
// flow's manifest, registered as the level-flow group's main once made.
class LevelFlowWorld : public platform::testing::WorldFixture {
  public:
    LevelFlowWorld();

    // Wakes the level-flow main with the authored data and registers it.
    LevelFlowDataSet& MakeFlow();
    LevelFlowDataSet& Authored() { return manifest->_levelFlowData; }

    static varnel::UniqueMainListDataSet& Group(const std::string& id) {
        return varnel::MainBehaviour::GetOrCreateMainGroupList(id);
    }
    template <class K = varnel::GenericKey>
    static K* Key(const std::string& id) {
        return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
    }
    template <class T = varnel::EventSignalContainer>
    static T* Event(const std::string& name) {
        return platform::DataAsset::Create<T>(name);
    }
    // A plain main, not begun.
    static QVMain* Main(const std::string& name) {
        auto* main = platform::SceneObject::Create(name)->AddComponent<QVMain>();
        main->InitializeIfNot();
        return main;
    }

    // A character main with its data, tagged, of an archetype, and woken.
    static QVMain* Character(const std::string& name, const std::vector<std::string>& tags = {},
                             const std::string& archetype = "", bool isPlayer = false);
    // The player in the player group.
    QVMain* MakePlayer();
    QVPlayerDataSet& PlayerData();
    // An agent listed as a level target.
    QVMain* Target(const std::string& name);
    // The event assets and tag keys the level flow needs.
    void AuthorFlowEvents();

    platform::testing::LogCapture log;
    QVMain* player = nullptr;
    QVMainGroups* groups = nullptr;
    platform::SceneObject* flowObject = nullptr;
    QVMain* flowMain = nullptr;
    QVLevelFlowManifest* manifest = nullptr;
};

}  // namespace qv::testing
