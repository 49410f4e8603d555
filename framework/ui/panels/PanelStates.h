#pragma once

#include "framework/events/PanelSignalContainers.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class PanelActor;

struct PanelCommandHandlerStateAuthored {
    platform::Ref<PanelCommandSignalContainer> _openCommand;
    platform::Ref<PanelCommandSignalContainer> _openImmediateCommand;
    platform::Ref<PanelCommandSignalContainer> _closeCommand;
    platform::Ref<PanelCommandSignalContainer> _closeImmediateCommand;
};

// Runs on a panel actor and turns the commands for its key into the actor's show and hide.
class PanelCommandHandlerState : public platform::Cloneable<PanelCommandHandlerState, MonoStateComponent>,
                                 public PanelCommandHandlerStateAuthored {
  public:
    PanelCommandHandlerState() = default;
    PanelCommandHandlerState(const PanelCommandHandlerState& o)
        : Cloneable(o), PanelCommandHandlerStateAuthored(o) {}

    // The key of the panel actor found at entry; none before or on another main.
    UIPanelKey* PanelKey() const;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    using Handler = PanelCommandSignalContainer::Action;
    void OnOpen(PanelCommandArg arg);
    void OnOpenImmediate(PanelCommandArg arg);
    void OnClose(PanelCommandArg arg);
    void OnCloseImmediate(PanelCommandArg arg);
    PanelActor* Addressed(const PanelCommandArg& arg) const;

    platform::Ref<PanelActor> _panelActor;
};

struct PanelEventSenderStateAuthored {
    platform::Ref<PanelEventSignalContainer> _enterEvent;
    platform::Ref<PanelEventSignalContainer> _exitEvent;
};

// Reports the phase it is placed in to the panel groups: its enter event on entry (not while the
// actor is being destroyed), its exit event on exit (also then).
class PanelEventSenderState : public platform::Cloneable<PanelEventSenderState, MonoStateComponent>,
                              public PanelEventSenderStateAuthored {
  public:
    PanelEventSenderState() = default;
    PanelEventSenderState(const PanelEventSenderState& o) : Cloneable(o), PanelEventSenderStateAuthored(o) {}

    // The actor's key when it is a panel actor, else none.
    UIPanelKey* PanelKey() const;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void Send(PanelEventSignalContainer* event) const;
};

struct OnEnterSendPanelRequestStateAuthored {
    platform::Ref<PanelRequestSignalContainer> _sentRequest;
    PanelRequestArg _sentArg;
};

// Raises its request on any entry, then finishes.
class OnEnterSendPanelRequestState
    : public platform::Cloneable<OnEnterSendPanelRequestState, MonoStateComponent>,
      public OnEnterSendPanelRequestStateAuthored {
  public:
    OnEnterSendPanelRequestState() = default;
    OnEnterSendPanelRequestState(const OnEnterSendPanelRequestState& o)
        : Cloneable(o), OnEnterSendPanelRequestStateAuthored(o) {}

  protected:
    void OnAnyEnter() override;
};

struct OnEnterPanelCanvasToggleStateAuthored {
    bool _isEnabled = false;
};

// On actor entry switches the canvas and the graphic raycaster on the actor's movement transform
// on or off.
class OnEnterPanelCanvasToggleState
    : public platform::Cloneable<OnEnterPanelCanvasToggleState, MonoStateComponent>,
      public OnEnterPanelCanvasToggleStateAuthored {
  public:
    OnEnterPanelCanvasToggleState() = default;
    OnEnterPanelCanvasToggleState(const OnEnterPanelCanvasToggleState& o)
        : Cloneable(o), OnEnterPanelCanvasToggleStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct ActivationCanvasGroupStateAuthored {
    platform::Ref<CanvasGroupCVK> _canvasGroupCVK;
};

// The canvas group of the blackboard takes the pointer while the state runs on an actor.
class ActivationCanvasGroupState : public platform::Cloneable<ActivationCanvasGroupState, MonoStateComponent>,
                                   public ActivationCanvasGroupStateAuthored {
  public:
    ActivationCanvasGroupState() = default;
    ActivationCanvasGroupState(const ActivationCanvasGroupState& o)
        : Cloneable(o), ActivationCanvasGroupStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void SetBlocks(bool blocks);

    IVariable<platform::Ref<platform::CanvasGroup>>* _canvasGroup = nullptr;
};

struct BeginUIStateAuthored {
    platform::Ref<MainBehaviourGroupCVK> _allPanelsGroupCVK;
    platform::Ref<ActorGroupCVK> _panelControlsCVK;
};

// Starts a canvas: initialises its panels and its panel controls, begins the controls, finishes.
class BeginUIState : public platform::Cloneable<BeginUIState, MonoStateComponent>,
                     public BeginUIStateAuthored {
  public:
    BeginUIState() = default;
    BeginUIState(const BeginUIState& o) : Cloneable(o), BeginUIStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct BeginUILinkStateAuthored {
    platform::Ref<ActorGroupCVK> _allPanelsGroupCVK;
    platform::Ref<ActorGroupCVK> _panelControlsCVK;
};

// BeginUIState for a canvas whose panels are an actor group.
class BeginUILinkState : public platform::Cloneable<BeginUILinkState, MonoStateComponent>,
                         public BeginUILinkStateAuthored {
  public:
    BeginUILinkState() = default;
    BeginUILinkState(const BeginUILinkState& o) : Cloneable(o), BeginUILinkStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

}  // namespace varnel
