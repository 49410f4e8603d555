/*
 * Declares the heads-up display in two layers: a struct of references and settings filled in from
 * the scene, and a behaviour that inherits it and adds the runtime state. Game-mode overrides and
 * signal handlers drive the widgets, while other code can call the public methods directly or
 * listen to the static start event. References may be empty, so accessors can return null and the
 * widget helper skips what is absent.
 */
#pragma once

#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/ui/ItemKeyProvider.h"
#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIComponents.h"

namespace qv {

// Kept apart from the class so that its copy constructor can copy all authored values in one step,
// without listing them.
struct UIManagerAuthored {
    platform::Ref<platform::Text> _coinText;
    platform::Ref<platform::SceneObject> PowerUpPanel;
    platform::Ref<platform::SceneObject> ChangeSkillsButton;
    platform::Ref<platform::SceneObject> GetCoinRVButton;
    // When set, OpenPowerUpPanel does not turn on ChangeSkillsButton, however many abilities the
    // deck holds.
    bool DontShowChangeSkillDeckButton = false;
    platform::Ref<platform::SceneObject> _joystickPanel;
    platform::Ref<platform::SceneObject> MainCanvas;
    platform::Ref<platform::Animator> fadeAnimator;
    platform::Ref<platform::Text> fpsText;
    platform::Ref<platform::Text> enemyCountText;
    platform::Ref<platform::Image> completedIcon;
    platform::Ref<platform::SceneObject> KillHostButton;
    platform::Ref<platform::Image> _killHostTimerImage;
    platform::Ref<platform::SceneObject> _killHostButtonTutorialPointer;
    // Serves both as the filter for inventory changes and as the key for the count. When it is
    // empty, item changes no longer refresh the coin text.
    platform::Ref<varnel::ItemKeyProvider> _coinKey;
    platform::Ref<varnel::EventSignalContainer> _openPowerUpPanelRequest;
    platform::Ref<varnel::EventSignalContainer> _closePowerUpPanelRequest;
    // Refreshes the choice cards of the panel without opening it or touching the joystick, unlike
    // the open request, which does all three.
    platform::Ref<varnel::EventSignalContainer> _activatePowerUpButtons;
    platform::Ref<varnel::EventSignalContainer> _openMainCanvas;
    platform::Ref<varnel::EventSignalContainer> FadeOutEvent;
    platform::Ref<varnel::EventSignalContainer> FadeInEvent;
};

// The level's heads-up display: coins, the frame-rate counter, the enemies left, the ability
// choice panel, the joystick panel, the screen fades and the kill-host widgets.
class UIManager : public platform::Cloneable<UIManager, varnel::VizizozGameModeBehaviour>,
                  public UIManagerAuthored {
  public:
    UIManager() = default;
    // Copies the base and the authored part only. A runtime member added to the class starts from
    // its default in a clone unless it is named here.
    UIManager(const UIManager& o) : Cloneable(o), UIManagerAuthored(o) {}

    // Invoked at each game-mode start; other subsystems add and remove their listeners.
    static platform::Event<>& OnGameModeStartEvent();

    // The pointer is borrowed and is null when no text is assigned.
    platform::Text* CoinText() const { return _coinText.Get(); }
    platform::Image* KillHostTimerImage() const { return _killHostTimerImage.Get(); }
    void SetKillHostTimerImage(platform::Image* image) { _killHostTimerImage = image; }
    platform::SceneObject* KillHostButtonTutorialPointer() const {
        return _killHostButtonTutorialPointer.Get();
    }
    void SetKillHostButtonTutorialPointer(platform::SceneObject* pointer) {
        _killHostButtonTutorialPointer = pointer;
    }
    // Reads false when there is no joystick panel at all, not just when it is switched off.
    bool IsJoystickPanelActive() const { return _joystickPanel && _joystickPanel->ActiveSelf(); }

    void ToggleJoystickPanel(bool value);
    void OpenPowerUpPanel();
    void ClosePowerUpPanel();
    // Returns at once; the cards change a moment later, when the routine it starts has finished
    // its wait.
    void OnActivatePowerUpButtons();
    void OpenMainCanvas();
    void UpdateEnemyCountText(int newCount);
    void DoFadeOut();
    void DoFadeIn();
    // For a button: time runs again and the active scene is loaded afresh.
    void TryAgain();
    // Bound to the inventory event, so its parameters must match that event's; the count itself is
    // not used.
    void OnItemChanged(const std::string& key, int count);

    void OnGameModeInitialize(bool wasInitialized) override;
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeStopped(bool wasStopped) override;
    void OnGameModeContinue() override;
    void OnGameModeEnd(bool wasEnded) override;
    void Update() override;
    void OnDestroy() override;

  protected:
    // Unsubscribes just as OnDestroy does, so whichever runs first removes the listeners.
    void OnValidDestroy() override;

  private:
    platform::Routine ActivatePowerUpButtonCo();
    void WriteCoins();
    void Unsubscribe();
    static void SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
        if (object) object->SetActive(active);
    }

    // A smoothed frame time, not that of the last frame. While it is 0 the counter writes nothing,
    // which keeps Update from dividing by zero.
    float deltaTime = 0.0f;
};

}  // namespace qv
