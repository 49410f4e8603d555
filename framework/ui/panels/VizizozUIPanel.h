#pragma once

#include <cstdint>

#include "framework/events/PanelSignalContainers.h"
#include "framework/mains/CustomMainBehaviour.h"
#include "framework/states/HeldRequest.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/ui/panels/PanelInterfaces.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

// What an author sets on a panel: its key, its moving part and canvas group, the default fade
// and the optional states that carry out each phase.
struct VizizozUIPanelAuthored {
    platform::Ref<UIPanelKey> _panelKey;
    platform::Ref<platform::Transform> _visiblePart;
    // Required: its opacity is faded and its raycast blocking is the panel's input.
    platform::Ref<platform::CanvasGroup> _panelCanvasGroup;
    float _defaultAppearDisappearDuration = 0.4f;
    platform::Ref<MonoStateComponent> _initialize;
    platform::Ref<MonoStateComponent> _beginning;
    platform::Ref<MonoStateComponent> _stopping;
    platform::Ref<MonoStateComponent> _immediateShow;
    platform::Ref<MonoStateComponent> _normalShow;
    platform::Ref<MonoStateComponent> _visible;
    platform::Ref<MonoStateComponent> _immediateHide;
    platform::Ref<MonoStateComponent> _normalHide;
    platform::Ref<MonoStateComponent> _hidden;
};

// A keyed screen or pop-up as a main. It moves Hidden -> Showing -> Visible -> Hiding -> Hidden
// on the keeper's panel commands for its key (or direct calls); an operation outside the phase
// it starts from is ignored. Each phase is carried out by its authored state, else by a linear
// fade of the canvas group.
class VizizozUIPanel : public platform::Cloneable<VizizozUIPanel, CustomMainBehaviour>,
                       public VizizozUIPanelAuthored,
                       public IAppearableActor,
                       public IPanelKeyOwner {
  public:
    enum class PanelStates : int32_t { Showing = 0, Hiding = 1, Hidden = 2, Visible = 3 };
    using PanelEvent = platform::Event<VizizozUIPanel&>;

    VizizozUIPanel() = default;
    VizizozUIPanel(const VizizozUIPanel& o) : Cloneable(o), VizizozUIPanelAuthored(o) {}

    platform::Transform* MovementTransform() const override { return _visiblePart.Get(); }
    void SetMovementTransform(platform::Transform* transform) override { _visiblePart = transform; }

    void Show() override;
    void ImmediateShow() override;
    void Hide() override;
    void ImmediateHide() override;
    UIPanelKey* PanelKey() const override { return _panelKey.Get(); }
    PanelStates CurrentState() const { return _currentState; }

    PanelEvent& onPanelBeginAppear() { return _onPanelBeginAppear; }
    PanelEvent& onPanelBeginHide() { return _onPanelBeginHide; }
    PanelEvent& onPanelHidden() { return _onPanelHidden; }
    PanelEvent& onPanelVisible() { return _onPanelVisible; }
    // Raised for every panel, after the panel's own event.
    static PanelEvent& onPanelBeginAppearGlobal();
    static PanelEvent& onPanelBeginHideGlobal();
    static PanelEvent& onPanelHiddenGlobal();
    static PanelEvent& onPanelVisibleGlobal();

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnInitialize() override;
    void OnBegin() override;
    void OnStop() override;
    void OnBeingDestroyed() override;

  private:
    struct GlobalEvents;
    static GlobalEvents& Globals();

    void OnGlobalShow(PanelCommandArg arg);
    void OnGlobalShowImmediate(PanelCommandArg arg);
    void OnGlobalHide(PanelCommandArg arg);
    void OnGlobalHideImmediate(PanelCommandArg arg);
    bool IsMine(const PanelCommandArg& arg) const { return arg.PanelKey.Get() == _panelKey.Get(); }
    // Puts the four command handlers on the keeper's command signals, or takes them off.
    void RegisterCommands();
    void UnregisterCommands();

    // Both begin a transition: the phase is set, the begin events raised and the resting state
    // of the phase left.
    void BeginShowing();
    void BeginHiding();
    void OnNormalShowFinished(IActorState* state);
    void OnNormalHideFinished(IActorState* state);
    // Enter the resting state of the phase, record the phase and raise its events. An operation
    // asked from that state's entry is taken once they are done, the last one standing.
    void CheckoutVisible();
    void CheckoutHidden();
    enum class Operation : uint8_t { Show, ImmediateShow, Hide, ImmediateHide };
    // Keeps an operation asked while a phase's state is being entered; false otherwise.
    bool Held(Operation operation);
    void EnterPhaseState(MonoStateComponent* state);
    void TakeAsked();
    void SetAlpha(float alpha);
    void SetBlocksRaycasts(bool blocks);
    void RunInstant(MonoStateComponent* state);
    platform::Routine DefaultAlphaFade(bool showing);
    void Raise(PanelEvent& own, PanelEvent& global);

    PanelStates _currentState = PanelStates::Hidden;
    bool _entering = false;
    HeldRequest<Operation> _asked;
    // The command assets the handlers went on, so leaving needs no keeper.
    platform::Ref<PanelCommandSignalContainer> _commands[4];

  private:
    PanelEvent _onPanelBeginAppear;
    PanelEvent _onPanelBeginHide;
    PanelEvent _onPanelHidden;
    PanelEvent _onPanelVisible;
};

}  // namespace varnel
