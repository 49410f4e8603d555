/*
 * Builds the scene that the meta-game tests run in. The constructor names the layers, clears the
 * stored prefs, fills the hub, the level loader and the toast, then runs one step and empties the
 * log. The hub and the loader hold the same "LoadedIndex" variable, so a value written by Play
 * reaches both. The Make methods add a player, an obstacle or a win view on demand, and the win
 * view is also handed to the hub.
 */
#include "game/meta/tests/MetaWorld.h"

#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/data/CharacterManifests.h"
#include "framework/mains/tests/TickingActor.h"
#include "game/common/QVMainGroups.h"
#include "game/services/bridge/ADManager.h"
#include "game/services/bridge/CoreManager.h"
#include "game/services/bridge/DeviceManagers.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/debug/BuildInfo.h"
#include "platform/io/Prefs.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"

namespace qv::testing {

MetaWorld::MetaWorld() : device(platform::NativeBridge::Simulated()) {
    // A negative index means the name is not registered yet, so a layer that already has a number
    // keeps it and 8 or 9 is used only the first time.
    if (platform::LayerMask::NameToLayer("Obstacle") < 0) platform::LayerMask::SetLayerName(8, "Obstacle");
    if (platform::LayerMask::NameToLayer("Player") < 0) platform::LayerMask::SetLayerName(9, "Player");
    // Tests expect counters such as the current level to start at 0, so values stored by an
    // earlier test must go before the components are created.
    platform::Prefs::DeleteAll();
    platform::BuildInfo::SetIsEditor(false);
    device.script.channel = "vivo";
    device.script.isPlayAgain = 0;
    ads = platform::SceneObject::Create("Ads")->AddComponent<PZAdsManager>();
    Pz::ADManager::Instance();
    Pz::CoreManager::Instance();
    Pz::TjManager::Instance();

    coin = platform::DataAsset::Create<varnel::ItemKeyProvider>("Coin");
    coin->SetKey("coin");
    auto* object = platform::SceneObject::Create("Hub");
    // The object stays inactive while its fields are filled, so activation finds the key, the flow
    // signal and the blackboard variables in place.
    object->SetActive(false);
    hub = object->AddComponent<QRBUIManager>();
    hub->_coinKey = coin;
    hub->_nextLevelFlow = Signal("NextLevelFlow");
    Hold(hub->_loadedLevelIndex, "LoadedIndex", 0, true);
    // Counts the raises of the very signal that the hub holds, so the tests can tell how often the
    // next-level flow began.
    nextLevels = Heard(*hub->_nextLevelFlow);
    loader = object->AddComponent<DebugLevelLoader>();
    Hold(loader->_loadedLevelIndex, "LoadedIndex", 0, true);
    Hold(loader->_currentLevelIndex, "CurrentIndex", 0, true);
    Hold(loader->_currentLevelCount, "Count", 0, true);
    hub->debugLevelLoader = loader;
    object->SetActive(true);

    tip = platform::SceneObject::Create("Tip")->AddComponent<GameTip>();
    tip->infoText = tip->GetSceneObject()->AddComponent<platform::Text>();
    tip->bg = tip->GetSceneObject()->AddComponent<platform::Image>();
    // The new components get one step to start, and the log is cleared after it, so a test sees
    // only the messages it causes itself.
    Step();
    log.Clear();
}

void MetaWorld::Play(int loadedLevelIndex) {
    // The variable itself is written, not a field of one component. The value is zero-based, so
    // level 5 is played with Play(4).
    board->Get<int>(*Existing<varnel::intCVK>("LoadedIndex"), false)->SetValue(loadedLevelIndex);
}

platform::SceneObject* MetaWorld::MakePlayer(platform::Vector3 position) {
    auto* groups = platform::SceneObject::Create("Groups")->AddComponent<QVMainGroups>();
    groups->_playerGroup =
        platform::DataAsset::Create<varnel::GenericKey>("Players", [](auto& k) { k._id = "Players"; });
    auto* object = platform::SceneObject::Create("Player");
    object->SetActive(false);
    object->SetTag("Player");
    object->SetLayer(platform::LayerMask::NameToLayer("Player"));
    object->GetTransform().SetPosition(position);
    object->AddComponent<platform::SphereCollider>();
    auto* main = object->AddComponent<varnel::testing::TickingActor>();
    main->_useDataSets = true;
    auto* manifest = object->AddComponent<varnel::RodiMovingObjectManifest>();
    manifest->_movementData.DataSet._moveTransform = &object->GetTransform();
    object->SetActive(true);
    // The main has to be initialized before the manifest installs its movement data into it. It
    // joins the "Players" group last, when that data is complete.
    main->InitializeIfNot();
    manifest->InstallManifestData(*main);
    varnel::MainBehaviour::GetOrCreateMainGroupList("Players").Add(*main);
    return object;
}

platform::SceneObject* MetaWorld::MakeObstacle(platform::Vector3 position) {
    auto* object = platform::SceneObject::Create("Wall");
    object->SetLayer(platform::LayerMask::NameToLayer("Obstacle"));
    object->GetTransform().SetPosition(position);
    object->AddComponent<platform::BoxCollider>();
    return object;
}

WinView* MetaWorld::MakeWinView() {
    auto* object = platform::SceneObject::Create("WinView");
    object->SetActive(false);
    auto* view = object->AddComponent<WinView>();
    view->arrow = &platform::SceneObject::Create("Arrow", &object->GetTransform())->GetTransform();
    view->rvBtn = object->AddComponent<platform::Button>();
    // The second button sits on a child, apart from the one on the view's own object. The two
    // texts are split in the same way.
    view->cancelBtn =
        platform::SceneObject::Create("Cancel", &object->GetTransform())->AddComponent<platform::Button>();
    view->coinText = object->AddComponent<platform::Text>();
    view->coinText_btn =
        platform::SceneObject::Create("Bonus", &object->GetTransform())->AddComponent<platform::Text>();
    hub->winView = view;
    return view;
}

// The device script takes 0 as a finished video and 1 as a failed one.
void MetaWorld::Videos(bool succeed) { device.script.videoResult = succeed ? 0 : 1; }

}  // namespace qv::testing
