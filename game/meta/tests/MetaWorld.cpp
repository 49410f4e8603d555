#include "game/meta/tests/MetaWorld.h"

#include "game/services/bridge/ADManager.h"
#include "game/services/bridge/CoreManager.h"
#include "game/services/bridge/DeviceManagers.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/debug/BuildInfo.h"
#include "platform/io/Prefs.h"
#include "platform/objects/SceneObject.h"

namespace qv::testing {

MetaWorld::MetaWorld() : device(platform::NativeBridge::Simulated()) {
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
    object->SetActive(false);
    hub = object->AddComponent<QRBUIManager>();
    hub->_coinKey = coin;
    hub->_nextLevelFlow = Signal("NextLevelFlow");
    Hold(hub->_loadedLevelIndex, "LoadedIndex", 0, true);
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
    Step();
    log.Clear();
}

void MetaWorld::Play(int loadedLevelIndex) {
    board->Get<int>(*Existing<varnel::intCVK>("LoadedIndex"), false)->SetValue(loadedLevelIndex);
}

void MetaWorld::Videos(bool succeed) { device.script.videoResult = succeed ? 0 : 1; }

}  // namespace qv::testing
