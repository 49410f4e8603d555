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
#include "game/possession/QVPlayerDataSet.h"
#include "game/shell/QVMainGroups.h"
#include "game/shell/levelflow/LevelFlowDataSet.h"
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
    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        InstallData(main, living);
        InstallData(main, movement);
        InstallData(main, disable);
        if (isPlayer) InstallData(main, player);
    }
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
    LevelFlowWorld() {
        groups = platform::SceneObject::Create("Groups")->AddComponent<QVMainGroups>();
        groups->_playerGroup = Key("Players");
        groups->_levelTargetEnemyGroup = Key("Targets");
        groups->_levelFlowGroup = Key("LevelFlow");
        groups->_normalEnemyGroup = Key("Normals");
        groups->_specialEnemyGroup = Key("Specials");
        groups->_bossEnemyGroup = Key("Bosses");
        groups->_nonOccupiedAliveNormalEnemyGroup = Key("FreeNormals");
        flowObject = platform::SceneObject::Create("LevelFlow");
        flowObject->SetActive(false);
        flowMain = flowObject->AddComponent<QVMain>();
        flowMain->_useDataSets = true;
        flowMain->_blackboard = flowObject->AddComponent<varnel::ConfigurableBlackboard>();
        manifest = flowObject->AddComponent<QVLevelFlowManifest>();
    }

    // Wakes the level-flow main with the authored data and registers it.
    LevelFlowDataSet& MakeFlow() {
        flowObject->SetActive(true);
        flowMain->InitializeIfNot();
        Group("LevelFlow").Add(*flowMain);
        return flowMain->GetDataSet<LevelFlowDataSet>();
    }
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
                             const std::string& archetype = "", bool isPlayer = false) {
        auto* object = platform::SceneObject::Create(name);
        object->SetActive(false);
        auto* main = object->AddComponent<QVMain>();
        main->_useDataSets = true;
        for (const std::string& tag : tags) main->_tagList.push_back(Key(tag));
        if (!archetype.empty()) main->_archetypeID = Key(archetype);
        auto* manifest = object->AddComponent<CharacterManifest>();
        manifest->isPlayer = isPlayer;
        manifest->movement._moveTransform = &object->GetTransform();
        object->SetActive(true);
        main->InitializeIfNot();
        return main;
    }
    // The player in the player group.
    QVMain* MakePlayer() {
        player = Character("Player", {"Player"}, "", true);
        Group("Players").Add(*player);
        return player;
    }
    QVPlayerDataSet& PlayerData() { return player->GetDataSet<QVPlayerDataSet>(); }
    // An agent listed as a level target.
    QVMain* Target(const std::string& name) {
        QVMain* target = Character(name, {}, "Agent");
        Group("Targets").Add(*target);
        return target;
    }
    // The event assets and tag keys the level flow needs.
    void AuthorFlowEvents() {
        LevelFlowDataSet& data = Authored();
        data._playerTag = Key("Player");
        data._occupiedTag = Key("Occupied");
        data._agentArchetype = Key("Agent");
        data._killHostEvent = Event("KillHost");
        data._forceKillHostEvent = Event("ForceKillHost");
        data._agentKilledEvent = Event<varnel::MBEventSignalContainer>("AgentKilled");
        data._openLevelEndDoorEvent = Event("OpenDoor");
        data._closeLevelEndDoorEvent = Event("CloseDoor");
        data._winEvent = Event("Win");
        data._loseEvent = Event("Lose");
        data._allEnemiesKilledEvent = Event("AllKilled");
        data._announceEnemiesLeftEvent = Event("AnnounceLeft");
    }

    platform::testing::LogCapture log;
    QVMain* player = nullptr;
    QVMainGroups* groups = nullptr;
    platform::SceneObject* flowObject = nullptr;
    QVMain* flowMain = nullptr;
    QVLevelFlowManifest* manifest = nullptr;
};

}  // namespace qv::testing
