#pragma once

#include <memory>

#include "framework/mains/application/tests/ApplicationKit.h"
#include "framework/ui/ItemKeyProvider.h"
#include "game/common/GameTip.h"
#include "game/meta/LevelSelection.h"
#include "game/meta/QRBUIManager.h"
#include "game/meta/WinView.h"
#include "game/services/PZAdsManager.h"
#include "platform/bridge/SimulatedDevice.h"
#include "platform/math/Vector3.h"
#include "platform/objects/SceneObject.h"

namespace qv::testing {

// The meta-game's hub with its coin item and level loader on the global blackboard, the toast, and
// the ad facade over a simulated device whose videos answer one frame after they open.
class MetaWorld : public varnel::testing::ApplicationFixture {
  protected:
    MetaWorld();

    // The zero-based index of the level being played.
    void Play(int loadedLevelIndex);
    int Loaded() { return Read<int, varnel::intCVK>("LoadedIndex"); }
    // The next video succeeds or fails.
    void Videos(bool succeed);
    // A player main at the position with a body on the layer "Player" tagged "Player", in the
    // player group; obstacles are on the layer "Obstacle".
    platform::SceneObject* MakePlayer(platform::Vector3 position);
    static platform::SceneObject* MakeObstacle(platform::Vector3 position);
    // The hub's win view, inactive, with its arrow, two buttons and two texts.
    WinView* MakeWinView();
    int Coins() { return hub->GetCoin(); }

    platform::SimulatedDevice& device;
    varnel::ItemKeyProvider* coin;
    QRBUIManager* hub;
    DebugLevelLoader* loader;
    GameTip* tip;
    PZAdsManager* ads;
    std::shared_ptr<int> nextLevels;
};

}  // namespace qv::testing
