/*
 * Declares the parts that sit beside a panel: mock states that jump its animation to the end, text
 * displayers bound to global variables, a toggle animation, an actor group and the blackboards
 * that hold the panel's objects. Settings live in plain "Authored" structs, apart from what a
 * running component finds for itself. The displayers' copy constructors hand on only the base and
 * that struct, so a clone starts with no variable and subscribes on its own entry. Keys connect
 * the parts: a blackboard stores an object under a key, and a state given a matching key reads it
 * back.
 */
#pragma once

#include <string>

#include "framework/animation/ClipdeckKeys.h"
#include "framework/blackboards/CustomVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/fields/VarField.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/graph/GraphKeys.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

using AnimationClipField = VarField<AnimationClipCVK, platform::Ref<platform::AnimationClip>>;

// The settings shared by the two immediate mock states. The deck and the trigger are found through
// keys on the state's blackboard at each entry, not referenced directly.
struct PanelMockStateAuthored {
    platform::Ref<ClipdeckComponentCVK> _clipdeckCVK;
    AnimationClipField _clip;
    platform::Ref<boolCVK> _immediateTriggerCVK;
};

// Jumps an animated panel to the end of its clip at once; leaving lowers the immediate trigger.
class PanelMockState : public PanelMockStateAuthored {
  protected:
    // Takes the running state as an argument because this class is no state component itself. It
    // needs the state for its blackboard and to finish it.
    void Enter(MonoStateComponent& state);
    void Exit();

  private:
    // Not owned. Set at each Enter and null when the lookup fails, in which case Exit does
    // nothing.
    IVariable<bool>* _immediateTrigger = nullptr;
};

// Adds no behaviour to PanelMockState and only forwards entry and exit to it. It is a type of its
// own so that it can be cloned and placed separately from the stop variant.
class ImmediateBeginPanelMockState
    : public platform::Cloneable<ImmediateBeginPanelMockState, MonoStateComponent>,
      public PanelMockState {
  public:
    // Has to be asked for, because declaring the copy constructor below removes the implicit
    // default constructor.
    ImmediateBeginPanelMockState() = default;
    ImmediateBeginPanelMockState(const ImmediateBeginPanelMockState& o) : Cloneable(o), PanelMockState(o) {}

  protected:
    void OnActorEnter() override { Enter(*this); }
    void OnActorExit() override { Exit(); }
};

// Runs the same code as ImmediateBeginPanelMockState; what differs between the two is the clip and
// the keys set on them. A change to PanelMockState therefore affects both.
class ImmediateStopPanelMockState
    : public platform::Cloneable<ImmediateStopPanelMockState, MonoStateComponent>,
      public PanelMockState {
  public:
    ImmediateStopPanelMockState() = default;
    ImmediateStopPanelMockState(const ImmediateStopPanelMockState& o) : Cloneable(o), PanelMockState(o) {}

  protected:
    void OnActorEnter() override { Enter(*this); }
    void OnActorExit() override { Exit(); }
};

// The keys are looked up one by one on entry, so a missing deck, for example, still leaves the
// parent activated and the canvas group closed to the pointer.
struct InitializeAnimatedPanelMockStateAuthored {
    platform::Ref<GameObjectCVK> _panelMainParentCVK;
    platform::Ref<CanvasGroupCVK> _panelCanvasGroupCVK;
    platform::Ref<ClipdeckComponentCVK> _clipdeckCVK;
    AnimationClipField _closingClip;
};

// Starts an animated panel closed: its main parent active, the closing clip at its end, no input.
class InitializeAnimatedPanelMockState
    : public platform::Cloneable<InitializeAnimatedPanelMockState, MonoStateComponent>,
      public InitializeAnimatedPanelMockStateAuthored {
  public:
    InitializeAnimatedPanelMockState() = default;
    InitializeAnimatedPanelMockState(const InitializeAnimatedPanelMockState& o)
        : Cloneable(o), InitializeAnimatedPanelMockStateAuthored(o) {}

  protected:
    // There is no matching exit: the parent stays active and the canvas group keeps ignoring the
    // pointer until something else changes it.
    void OnActorEnter() override;
};

// Both keys are needed: one picks the global blackboard, the other the variable on it. If either
// is unset, the text is not touched.
struct GlobalBlackboardVariableTextDisplayerAuthored {
    platform::Ref<BlackboardKey> _blackboardKey;
    // Untyped, so a variable of any type can be bound. What appears depends on the types
    // DisplayText knows; other types show only the prefix and suffix.
    platform::Ref<CustomVariableKey<>> _variableKey;
    std::string _prefixText;
    std::string _suffixText;
    platform::Ref<platform::Text> _text;
};

// Shows a global blackboard variable as prefix + value + suffix while it runs on an actor.
class GlobalBlackboardVariableTextDisplayer
    : public platform::Cloneable<GlobalBlackboardVariableTextDisplayer, MonoStateComponent>,
      public GlobalBlackboardVariableTextDisplayerAuthored {
  public:
    GlobalBlackboardVariableTextDisplayer() = default;
    GlobalBlackboardVariableTextDisplayer(const GlobalBlackboardVariableTextDisplayer& o)
        : Cloneable(o), GlobalBlackboardVariableTextDisplayerAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // Ignores its argument; Display reads the value through the stored variable, which is the one
    // subscribed to.
    void OnChanged(IVariable<>& changed);
    void Display();

    // Not owned. It is set from entry to exit while the handler is subscribed, so the variable has
    // to live until OnActorExit has removed the handler.
    IVariable<>* variable = nullptr;
};

struct IndexVariableTextDisplayerAuthored {
    platform::Ref<BlackboardKey> _blackboardKey;
    platform::Ref<intCVK> _variableKey;
    // Added for display only; the variable itself is not changed. An index of 0 with an addition
    // of 1 shows as 1.
    int _addition = 0;
    std::string _prefixText;
    std::string _suffixText;
    platform::Ref<platform::Text> _text;
};

// Shows a global int variable plus an addition (an index shown from 1) between prefix and suffix.
class IndexVariableTextDisplayer : public platform::Cloneable<IndexVariableTextDisplayer, MonoStateComponent>,
                                   public IndexVariableTextDisplayerAuthored {
  public:
    IndexVariableTextDisplayer() = default;
    IndexVariableTextDisplayer(const IndexVariableTextDisplayer& o)
        : Cloneable(o), IndexVariableTextDisplayerAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // Gets the new value directly, so unlike the untyped displayer it does not read the variable
    // again.
    void OnChanged(const int& value);
    void Display(int value);

    // Not owned. Null means nothing is subscribed, and OnActorExit relies on that to know whether
    // there is a handler to remove.
    IVariable<int>* variable = nullptr;
};

struct PanelActorGroupAuthored {
    platform::Ref<platform::Transform> _groupParent;
    std::string _groupTag;
    bool _clearFirst = false;
};

// An actor group of the panel actors found below a parent by tag.
class PanelActorGroup : public platform::Cloneable<PanelActorGroup, ActorGroup>,
                        public PanelActorGroupAuthored {
  public:
    PanelActorGroup() = default;
    PanelActorGroup(const PanelActorGroup& o) : Cloneable(o), PanelActorGroupAuthored(o) {}

    // Passes the settings on as they are at the time of the call, so a parent or tag changed later
    // takes effect only when the group is filled again.
    void FillGroup() { FillListByChildren(_groupParent.Get(), _groupTag, _clearFirst); }
};

struct ToggleVisualAuthored {
    platform::Ref<platform::Animator> _toggleAnimator;
    platform::Ref<platform::Toggle> _toggle;
    // The state names are used once, in Start, and the trigger names on each change. All four have
    // to match names in the animator's controller.
    std::string _activeStateName = "ToggleActive";
    std::string _inactiveStateName = "ToggleInactive";
    std::string _activeTriggerName = "DoActive";
    std::string _inactiveTriggerName = "DoInactive";
};

// Animates a toggle: starts in the state of its value, then triggers on each change.
class ToggleVisual : public platform::Cloneable<ToggleVisual>, public ToggleVisualAuthored {
  public:
    ToggleVisual() = default;
    ToggleVisual(const ToggleVisual& o) : Cloneable(o), ToggleVisualAuthored(o) {}

    // Subscribes to the toggle, and OnDestroy removes that subscription. The listener stays in
    // place for the whole time between, whether or not an animator is set.
    void Start() override;
    void OnDestroy() override;
    // Reads the toggle, not the argument.
    void OnValueChanged(bool value);
};

// Fields come in pairs: the key names the variable, and the field of the same name without the
// suffix gives its first value. The two pool keys have no such partner, so their variables start
// without a given value.
struct UICanvasBlackboardAuthored {
    platform::Ref<MainBehaviourGroupCVK> AllPanelsCVK;
    platform::Ref<MainBehaviourGroup> AllPanels;
    platform::Ref<ActorGroupCVK> PanelGroupControlsCVK;
    platform::Ref<ActorGroup> PanelGroupControls;
    platform::Ref<FlowsheetControllerCVK> MainFlowCVK;
    // The canvas's main flow graph.
    platform::Ref<platform::GraphOwner> MainFlow;
    platform::Ref<IScriptableObjectPoolCVK> ScriptableObjectPoolCVK;
    platform::Ref<IGameObjectPoolKeeperCVK> GameObjectPoolCVK;
};

// A canvas's blackboard: its panels, its panel controls, its main flow and two empty pool
// variables. A key that is not set gives no variable.
class UICanvasBlackboard : public platform::Cloneable<UICanvasBlackboard, CustomVariableBlackboard>,
                           public UICanvasBlackboardAuthored {
  public:
    UICanvasBlackboard() = default;
    UICanvasBlackboard(const UICanvasBlackboard& o) : Cloneable(o), UICanvasBlackboardAuthored(o) {}

  protected:
    // Builds a new dictionary on each call from the fields as they are then.
    KeyDictionary CreateBlackboard() override;
};

// Holds the two objects that InitializeAnimatedPanelMockState looks for, under the same key types:
// a canvas group and a parent scene object.
struct UIPanelBlackboardAuthored {
    platform::Ref<CanvasGroupCVK> PanelCanvasGroupCVK;
    platform::Ref<platform::CanvasGroup> PanelCanvasGroup;
    platform::Ref<GameObjectCVK> PanelMainParentCVK;
    platform::Ref<platform::SceneObject> PanelMainParent;
};

// A panel's blackboard: its canvas group and its main parent object.
class UIPanelBlackboard : public platform::Cloneable<UIPanelBlackboard, CustomVariableBlackboard>,
                          public UIPanelBlackboardAuthored {
  public:
    UIPanelBlackboard() = default;
    UIPanelBlackboard(const UIPanelBlackboard& o) : Cloneable(o), UIPanelBlackboardAuthored(o) {}

  protected:
    KeyDictionary CreateBlackboard() override;
};

// The deck has a separate key and value, while each clip field carries what it needs to install
// its own variable.
struct ActivationAnimatedUIPanelVBOAuthored {
    platform::Ref<ClipdeckComponentCVK> ClipdeckCVK;
    platform::Ref<platform::AnimationDeck> Clipdeck;
    VariableCreateField<AnimationClipCVK, platform::Ref<platform::AnimationClip>> _openingAnimationClip;
    VariableCreateField<AnimationClipCVK, platform::Ref<platform::AnimationClip>> _closingAnimationClip;
};

// Gives an animated panel's blackboard its animation player and its two clips.
class ActivationAnimatedUIPanelVBO
    : public platform::Cloneable<ActivationAnimatedUIPanelVBO, VariableBlackboardOverrider>,
      public ActivationAnimatedUIPanelVBOAuthored {
  public:
    ActivationAnimatedUIPanelVBO() = default;
    ActivationAnimatedUIPanelVBO(const ActivationAnimatedUIPanelVBO& o)
        : Cloneable(o), ActivationAnimatedUIPanelVBOAuthored(o) {}

    // Writes into the blackboard it is given, so it has to run before a state looks up the deck or
    // the clips there.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
};

}  // namespace varnel
