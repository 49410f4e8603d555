#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace qv {

struct LevelCompleteHandleAuthored {
    varnel::VarField<varnel::boolCVK, bool> _hasAbilityOffer;
    varnel::VarField<varnel::boolCVK, bool> _hasCaveShopOffer;
    // Kept for authored content; nothing raises it.
    platform::Ref<varnel::EventSignalContainer> _nextLevelRequest;
    platform::Ref<varnel::EventSignalContainer> _abilityOffer;
    platform::Ref<varnel::EventSignalContainer> _gameModeEnd;
    varnel::VarField<varnel::GenericKeyCVK, platform::Ref<varnel::GenericKey>> _outCome;
    platform::Ref<varnel::GenericKey> _winKey;
};

// At the end of a won level: hands over to the offer flow when an offer is pending, otherwise moves on
// to the next level.
class LevelCompleteHandle
    : public platform::Cloneable<LevelCompleteHandle, varnel::VizizozApplicationBehaviour>,
      public LevelCompleteHandleAuthored {
  public:
    LevelCompleteHandle() = default;
    LevelCompleteHandle(const LevelCompleteHandle& o) : Cloneable(o), LevelCompleteHandleAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
    void OnGameModeEnd();

  protected:
    void OnValidDestroy() override;
};

struct JoystickCanvasControllerAuthored {
    varnel::VarField<varnel::boolCVK, bool> CaveSceneOpened;
    platform::Ref<platform::SceneObject> JoystickCanvasGO;
};

// Hides the joystick while the cave scene with the rocket shop is open.
class JoystickCanvasController
    : public platform::Cloneable<JoystickCanvasController, varnel::VizizozGameModeBehaviour>,
      public JoystickCanvasControllerAuthored {
  public:
    JoystickCanvasController() = default;
    JoystickCanvasController(const JoystickCanvasController& o)
        : Cloneable(o), JoystickCanvasControllerAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;
    void OnCaveSceneOpened(bool opened);
};

// The settings button of the level holder, hidden while the rocket shop is on screen.
class LevelHolderSettingsButton : public platform::Cloneable<LevelHolderSettingsButton> {
  public:
    void Start() override;
    void OnDestroy() override;
    void Show();
    void Hide();
};

}  // namespace qv
