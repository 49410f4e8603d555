#pragma once

#include <memory>

#include "game/meta/RocketShopHandler.h"
#include "game/meta/WinView.h"
#include "game/meta/levelend/SkellanGameEndFlow.h"
#include "game/meta/tests/MetaWorld.h"
#include "platform/objects/SceneObject.h"

namespace qv::testing {

// The level-end flow over the hub of MetaWorld: a rocket shop of two pieces (100 and 300 coins)
// that hears the win before the flow, the win view, the offer panels and the cave shop's
// first-time pop-up, with every flag a variable of the global blackboard.
class LevelEndWorld : public MetaWorld {
  protected:
    LevelEndWorld();

    // Sets a flag of the global blackboard ("HasAbilityOffer", "HasCaveShopOffer", ...).
    void Flag(const char* id, bool value);
    bool FlagOf(const char* id) { return Read<bool, varnel::boolCVK>(id); }
    // The shop and the flow at application prepare, with `coins` held.
    void Prepare(int coins);
    // Starts the game mode of the level with zero-based index `index`, then wins it.
    void StartAndWin(int index);

    platform::SceneObject* Panel(const char* name);

    WinView* view;
    RocketShopHandler* shop;
    SkellanGameEndFlow* flow;
    RocketShopFirstTimePopUpPanelData* popUp;
    platform::SceneObject* abilityPanel;
    platform::SceneObject* caveShopPanel;
    platform::SceneObject* bossPanel;
    platform::SceneObject* realButton;
    platform::Ref<varnel::EventSignalContainer> win;
    std::shared_ptr<int> fadeOuts, fadeIns, mainCanvases, shopRefreshes, shopOpens;
    // Requests to hide the banner, through the level's ad request provider.
    std::shared_ptr<int> bannerHides;
};

}  // namespace qv::testing
