#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/ui/InventoryData.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "game/meta/levelend/SkellanUIFlows.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/routines/Routine.h"

namespace qv {

namespace SkellanExtensions {
// True when the inventory holds more than 0 of the provider's key.
bool HasItem(const varnel::InventoryData& inventory, const varnel::ItemKeyProvider& key);
}  // namespace SkellanExtensions

struct SkellanGameEndFlowAuthored {
    using SceneObjectField = varnel::VarField<varnel::GameObjectCVK, platform::Ref<platform::SceneObject>>;
    using Signal = platform::Ref<varnel::EventSignalContainer>;

    // The zero-based index of the level being played.
    varnel::VarField<varnel::intCVK, int> _levelIndex;
    // Set once the cave shop's introduction has run; its blackboard is saved then.
    varnel::VarField<varnel::boolCVK, bool> _isCaveShopEverShown;
    varnel::VarField<varnel::boolCVK, bool> _hasAbilityOffer;
    varnel::VarField<varnel::boolCVK, bool> _hasCaveShopOffer;
    varnel::VarField<varnel::boolCVK, bool> _completedAllRocketPieces;
    varnel::VarField<varnel::boolCVK, bool> _caveSceneOpened;
    // The start page's rocket-shop button, where the introduction's icon lands.
    SceneObjectField _rocketShopRealButton;
    // Carries the introduction's pop-up data.
    SceneObjectField _rocketShopFirstTimePopUpPanel;
    SceneObjectField _abilityOfferPanel;
    SceneObjectField _caveShopPanel;
    // May be empty.
    SceneObjectField _bossCompletePanel;
    SceneObjectField _levelCamera;
    Signal _openMainCanvas;
    // Heard: the ability offer was closed without taking the ability.
    Signal _abilityOfferPanelClosed;
    // Heard: the rocket launch has finished.
    Signal _rocketLaunchCompleted;
    // Kept for authored content; nothing raises it.
    Signal _nextLevelFlow;
    Signal _fadeCircleEvent;
    Signal _fadeInCircleEvent;
    Signal _updateShopItemUI;
    // Heard: the level is won.
    Signal _winEvent;
    // Heard: the start page asks for the cave scene.
    Signal _openCaveSceneRequestEvent;
};

// The meta-game between two levels: decides at each game-mode start whether the level ends with a
// cave-shop offer, and at a win reports the level, shows the win view a second of real time later
// and runs the ability offer, the cave shop's introduction, the cave shop or the move to the next
// level. Everything it decides lives in the blackboard variables of its fields.
class SkellanGameEndFlow
    : public platform::Cloneable<SkellanGameEndFlow, varnel::VizizozApplicationBehaviour>,
      public SkellanGameEndFlowAuthored {
  public:
    SkellanGameEndFlow() = default;
    SkellanGameEndFlow(const SkellanGameEndFlow& o) : Cloneable(o), SkellanGameEndFlowAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;

    void GameModeStarted();
    void GameModeEnded() {}
    void OnWin();
    void OnAbilityOfferPanelClosed();
    void OnCaveSceneButtonPressed();
    void OnRocketLaunchcCompleted();

  protected:
    void OnValidDestroy() override;

  private:
    platform::Routine GameEndRoutine();
    platform::Routine AbilityOfferClosedRoutine();
    platform::Routine CaveSceneRoutine();
    platform::Routine RocketLaunchRoutine();
    OfferPanelFlowArgs CaveShopArgs();
    void Listen(bool add);
};

}  // namespace qv
