/*
 * Reacts to the end of a level and to shop screens. A won level either raises the offer event or
 * advances through the hub, while the joystick canvas and the settings button follow the cave
 * scene flag and the rocket shop events. Handlers are added and removed in matching lifecycle
 * calls.
 */
#include "game/meta/LevelCompleteHandle.h"

#include "game/meta/QRBUIManager.h"
#include "game/meta/QrbRocketShopButton.h"

namespace qv {

namespace {
using BoolCallback = varnel::VarField<varnel::boolCVK, bool>::ValueCallback;
}

void LevelCompleteHandle::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    if (_gameModeEnd) _gameModeEnd->Register<&LevelCompleteHandle::OnGameModeEnd>(*this);
    _outCome.Get(nullptr);
    _hasAbilityOffer.Get(nullptr);
    _hasCaveShopOffer.Get(nullptr);
}

void LevelCompleteHandle::OnGameModeEnd() {
    // Any outcome other than the win key ends here, with neither offer nor advance.
    if (_outCome.Value() != _winKey) return;
    if (_hasAbilityOffer.Value() || _hasCaveShopOffer.Value()) {
        if (_abilityOffer) _abilityOffer->Raise();
        // A pending offer suppresses the advance even when no offer event is assigned.
        return;
    }
    if (QRBUIManager* hub = QRBUIManager::instance()) hub->LevelAdvance();
}

void LevelCompleteHandle::OnValidDestroy() {
    if (_gameModeEnd) _gameModeEnd->Unregister<&LevelCompleteHandle::OnGameModeEnd>(*this);
}

void JoystickCanvasController::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    CaveSceneOpened.Get(nullptr);
    CaveSceneOpened.AddOnVariableValueChanged(
        BoolCallback::Bind<&JoystickCanvasController::OnCaveSceneOpened>(*this));
}

void JoystickCanvasController::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    // Removal binds the same method and object again, which is how the callback added at start is
    // identified.
    CaveSceneOpened.RemoveOnVariableValueChanged(
        BoolCallback::Bind<&JoystickCanvasController::OnCaveSceneOpened>(*this));
}

void JoystickCanvasController::OnCaveSceneOpened(bool opened) {
    if (JoystickCanvasGO) JoystickCanvasGO->SetActive(!opened);
}

// Subscribed from Start to OnDestroy rather than while active: Hide deactivates this very object,
// and the later show event must still reach it.
void LevelHolderSettingsButton::Start() {
    QrbRocketShopButton::OnShowRocketShop().Add<&LevelHolderSettingsButton::Hide>(*this);
    QrbRocketShopButton::OnHideRocketShop().Add<&LevelHolderSettingsButton::Show>(*this);
}

void LevelHolderSettingsButton::OnDestroy() {
    QrbRocketShopButton::OnShowRocketShop().Remove(
        platform::Delegate<void()>::Bind<&LevelHolderSettingsButton::Hide>(*this));
    QrbRocketShopButton::OnHideRocketShop().Remove(
        platform::Delegate<void()>::Bind<&LevelHolderSettingsButton::Show>(*this));
}

void LevelHolderSettingsButton::Show() { GetSceneObject()->SetActive(true); }
void LevelHolderSettingsButton::Hide() { GetSceneObject()->SetActive(false); }

}  // namespace qv
