#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/FieldLines.h"
#include "framework/fields/VarField.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/EngineKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIComponents.h"

namespace qv {

// What an offer panel's routine shows and raises; copied into the routine.
struct OfferPanelFlowArgs {
    platform::Ref<platform::SceneObject> Panel;
    // Seconds of scaled time.
    float WaitSeconds = 0.0f;
    // Raised at the end of the cave-shop routine; may be empty.
    platform::Ref<varnel::EventSignalContainer> OpenMainCanvasEvent;
    platform::Ref<varnel::EventSignalContainer> FadeOutEvent;
    platform::Ref<varnel::EventSignalContainer> FadeInEvent;
    // A light hidden when the cave shop is shown.
    varnel::VarField<varnel::GameObjectCVK, platform::Ref<platform::SceneObject>> LevelLight;
};

// The one-time introduction of the cave shop; copied into the routine.
struct CaveShopFirstTimeFlowArgs {
    // The global blackboard saved once the introduction has run.
    platform::Ref<varnel::BlackboardKey> ProgressionBBKey;
    platform::Ref<platform::SceneObject> PopUpPanel;
    platform::Ref<platform::Button> PopUpOkayButton;
    // Where the icon flies to.
    platform::Ref<platform::SceneObject> RealIcon;
    float IconMoveTime = 0.0f;
    platform::Ref<varnel::EventSignalContainer> FakeIconLockedInPlaceEvent;
    platform::Ref<platform::SceneObject> PopUpIcon;
    float AdditionalWaitTimeAfterIconLockIn = 0.0f;
    // Set once the introduction has run.
    varnel::HeldVariable<bool> IsEverShownAnimation;
};

// The panel routines of the level end: the timed ability offer, the cave shop behind its fades and
// the cave shop's one-time introduction.
namespace SkellanUIFlows {

// Shows the panel and ends once its wait of scaled time has passed (not while the game is paused);
// the panel stays shown.
platform::Routine OfferAbilityPanelFlow(OfferPanelFlowArgs args);
// Fades out, waits, then fades in onto the shown panel.
platform::Routine OfferCaveShopPanelFlow(OfferPanelFlowArgs args);
// The pop-up until its okay button, the icon's flight onto the real button, then the flag set and
// saved.
platform::Routine CaveShopFirstTimePanelFlow(CaveShopFirstTimeFlowArgs args);

}  // namespace SkellanUIFlows
}  // namespace qv
