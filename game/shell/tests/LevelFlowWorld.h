#pragma once

#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/variables/GenericKey.h"
#include "game/shell/LevelFlowDataSet.h"
#include "game/shell/QVLevelFlowManifest.h"
#include "game/shell/QVMain.h"
#include "game/shell/QVMainGroups.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace qv::testing {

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

    platform::testing::LogCapture log;
    QVMainGroups* groups = nullptr;
    platform::SceneObject* flowObject = nullptr;
    QVMain* flowMain = nullptr;
    QVLevelFlowManifest* manifest = nullptr;
};

}  // namespace qv::testing
