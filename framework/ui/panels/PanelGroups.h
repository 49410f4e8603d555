#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/blackboards/CustomVariableBlackboard.h"
#include "framework/events/EventHandlers.h"
#include "framework/events/PanelSignalContainers.h"
#include "framework/fields/VarField.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/OwnUpdateEvents.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateReferences.h"
#include "framework/ui/panels/PanelInterfaces.h"
#include "framework/variables/EngineKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

using PanelKeyVariable = IVariable<platform::Ref<UIPanelKey>>;
using PanelKeyField = VarField<UIPanelKeyCVK, platform::Ref<UIPanelKey>>;

struct PanelKeyGroupAuthored {
    std::vector<platform::Ref<UIPanelKey>> _panelKeys;
    platform::Ref<platform::Transform> _groupParent;
    std::string _groupTag;
    bool _clearFirst = false;
};

// An authored set of panel keys; the set is built from the list on first use and kept.
class PanelKeyGroup : public platform::Cloneable<PanelKeyGroup>, public PanelKeyGroupAuthored {
  public:
    PanelKeyGroup() = default;
    PanelKeyGroup(const PanelKeyGroup& o) : Cloneable(o), PanelKeyGroupAuthored(o) {}

    const std::unordered_set<const UIPanelKey*>& PanelKeySet();
    bool ContainsKey(const UIPanelKey* key) { return PanelKeySet().contains(key); }
    // Appends the keys of the panel actors on or below the parent (inactive ones included) that
    // carry the tag in their tag container or one of their tag definers; the built set stays.
    void FillGroup();

  private:
    bool _hasSet = false;
    std::unordered_set<const UIPanelKey*> _panelKeySet;
};

struct PanelGroupControlStateAuthored {
    platform::Ref<UIPanelKeyCVK> _visiblePanelCVK;
    platform::Ref<UIPanelKeyCVK> _appearingPanelCVK;
    platform::Ref<UIPanelKeyCVK> _hidingPanelCVK;
    platform::Ref<UIPanelKeyCVK> _waitingNormalOpenPanelCVK;
    platform::Ref<UIPanelKeyCVK> _waitingImmediateOpenPanelCVK;
    platform::Ref<UIPanelKeyCVK> _initialPanelCVK;
    // Optional: the panel that was visible when the last hide completed.
    PanelKeyField _previousPanel;
    platform::Ref<PanelRequestSignalContainer> _openRequest;
    platform::Ref<PanelRequestSignalContainer> _openImmediateRequest;
    platform::Ref<PanelRequestSignalContainer> _closeRequest;
    platform::Ref<PanelRequestSignalContainer> _closeImmediateRequest;
    platform::Ref<PanelCommandSignalContainer> _openCommand;
    platform::Ref<PanelCommandSignalContainer> _openImmediateCommand;
    platform::Ref<PanelCommandSignalContainer> _closeCommand;
    platform::Ref<PanelCommandSignalContainer> _closeImmediateCommand;
    platform::Ref<PanelEventSignalContainer> _panelVisibleEvent;
    platform::Ref<PanelEventSignalContainer> _panelHiddenEvent;
    platform::Ref<PanelEventSignalContainer> _panelHidingEvent;
    platform::Ref<PanelEventSignalContainer> _panelAppearingEvent;
    // Its event reopens the previous panel.
    EventListenHandler _openPreviousPanel;
    bool _usePanelKeyGroup = false;
    platform::Ref<PanelKeyGroup> _panelKeyGroup;
    platform::Ref<MainBehaviourGroupCVK> _groupCVK;
};

// The arbiter of a panel group, of which at most one panel is shown: it answers the requests for
// its panels with commands, follows the panels' events, and keeps its state in blackboard
// variables (appearing, visible, hiding, the two waiting panels, the initial and the previous).
class PanelGroupControlState : public platform::Cloneable<PanelGroupControlState, MonoStateComponent>,
                               public PanelGroupControlStateAuthored {
  public:
    PanelGroupControlState() = default;
    PanelGroupControlState(const PanelGroupControlState& o)
        : Cloneable(o), PanelGroupControlStateAuthored(o) {}

    bool UsePanelKeyGroup() const { return _usePanelKeyGroup; }
    const std::unordered_set<const UIPanelKey*>& PanelSet() const { return _panelSet; }
    static UIPanelKey* GetPanelKey(IMainBehaviour* main);

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    using RequestHandler = PanelRequestSignalContainer::Action;
    using EventHandler = PanelEventSignalContainer::Action;

    void OnRequestPanelOpen(PanelRequestArg arg);
    void OnRequestPanelOpenImmediate(PanelRequestArg arg);
    void OnRequestPanelClose(PanelRequestArg arg);
    void OnRequestPanelCloseImmediate(PanelRequestArg arg);
    void OnPanelAppearing(PanelEventArg arg);
    void OnPanelVisible(PanelEventArg arg);
    void OnPanelHiding(PanelEventArg arg);
    void OnPanelHidden(PanelEventArg arg);
    void OnOpenPreviousPanel();
    void OnMemberAdded(IMainBehaviour& main);
    void OnMemberRemoved(IMainBehaviour& main);

    void OpenPanel(UIPanelKey* key) { Command(_openCommand.Get(), key); }
    void OpenPanelImmediate(UIPanelKey* key) { Command(_openImmediateCommand.Get(), key); }
    void ClosePanel(UIPanelKey* key) { Command(_closeCommand.Get(), key); }
    void ClosePanelImmediate(UIPanelKey* key) { Command(_closeImmediateCommand.Get(), key); }
    static void Command(PanelCommandSignalContainer* signal, UIPanelKey* key);

    bool IsRequestMember(const UIPanelKey* key) const { return _panelSet.contains(key); }
    bool IsEventMember(const PanelEventArg& arg);
    // The close or immediate close command for the panel.
    void Close(UIPanelKey* key, bool immediately);
    // The line of an event the group did not expect.
    void Unexpected(const char* phase, const UIPanelKey* key) const;
    // Each puts its handlers on its signals, or takes them off.
    void ToggleEventHandlers(bool add);
    void ToggleRequestHandlers(bool add);

    std::unordered_set<const UIPanelKey*> _panelSet;
    MainBehaviourGroup* _group = nullptr;
    platform::Ref<MainBehaviourGroup> _trackedGroup;
    PanelKeyVariable* _waitingImmediate = nullptr;
    PanelKeyVariable* _waitingNormal = nullptr;
    PanelKeyVariable* _visible = nullptr;
    PanelKeyVariable* _appearing = nullptr;
    PanelKeyVariable* _hiding = nullptr;
    PanelKeyVariable* _initial = nullptr;
};

struct PanelGroupControlActorAuthored {
    // Normally a panel group's controller.
    StateField _activeState;
};

// The actor that hosts a group controller: its begin enters the controller, its stop leaves it.
class PanelGroupControlActor : public platform::Cloneable<PanelGroupControlActor, Actor>,
                               public PanelGroupControlActorAuthored,
                               public OwnUpdateEvents {
  public:
    PanelGroupControlActor() = default;
    PanelGroupControlActor(const PanelGroupControlActor& o)
        : Cloneable(o), PanelGroupControlActorAuthored(o) {}

    void Begin() override;
    void Stop() override;
    void Update() override { RaiseUpdate(IsInitialized()); }
    void FixedUpdate() override { RaiseFixedUpdate(IsInitialized()); }
    void RemapRefs(const platform::RefMap& map) override;
};

class PanelGroupControlActorCVK
    : public FieldKey<PanelGroupControlActorCVK, platform::Ref<PanelGroupControlActor>> {};

struct UIPanelGroupControlBlackboardAuthored {
    VariableCreateField<UIPanelKeyCVK, platform::Ref<UIPanelKey>> _previousPanel;
    VariableCreateField<MainBehaviourGroupCVK, platform::Ref<MainBehaviourGroup>> _panelGroup;
    platform::Ref<UIPanelKeyCVK> VisiblePanelCVK;
    platform::Ref<UIPanelKeyCVK> HidingPanelCVK;
    platform::Ref<UIPanelKeyCVK> WaitingNormalOpenPanelCVK;
    platform::Ref<UIPanelKeyCVK> WaitingImmediateOpenPanelCVK;
    platform::Ref<UIPanelKeyCVK> AppearingPanelCVK;
    platform::Ref<UIPanelKeyCVK> InitialPanelCVK;
    platform::Ref<UIPanelKey> InitialPanel;
};

// The variables of one panel group; a key that is not set gives no variable.
class UIPanelGroupControlBlackboard
    : public platform::Cloneable<UIPanelGroupControlBlackboard, CustomVariableBlackboard>,
      public UIPanelGroupControlBlackboardAuthored {
  public:
    UIPanelGroupControlBlackboard() = default;
    UIPanelGroupControlBlackboard(const UIPanelGroupControlBlackboard& o)
        : Cloneable(o), UIPanelGroupControlBlackboardAuthored(o) {}

  protected:
    KeyDictionary CreateBlackboard() override;
};

struct PanelGroupRefresherAuthored {
    std::vector<platform::Ref<MainBehaviourGroup>> _groups;
    std::vector<platform::Ref<PanelKeyGroup>> _panelKeyGroups;
};

// Refills main groups from their children and panel key groups from their actors.
class PanelGroupRefresher : public platform::Cloneable<PanelGroupRefresher>,
                            public PanelGroupRefresherAuthored {
  public:
    PanelGroupRefresher() = default;
    PanelGroupRefresher(const PanelGroupRefresher& o) : Cloneable(o), PanelGroupRefresherAuthored(o) {}

    void Refresh();
};

using MainGroupField = VarField<MainBehaviourGroupCVK, platform::Ref<MainBehaviourGroup>>;

struct PanelGroupLinkingStateAuthored {
    MainGroupField _targetPanelGroup;
    MainGroupField _localPanelGroup;
};

// Adds the members of a local group, initialised, to a target group on actor entry.
class PanelGroupLinkingState : public platform::Cloneable<PanelGroupLinkingState, MonoStateComponent>,
                               public PanelGroupLinkingStateAuthored {
  public:
    PanelGroupLinkingState() = default;
    PanelGroupLinkingState(const PanelGroupLinkingState& o)
        : Cloneable(o), PanelGroupLinkingStateAuthored(o) {}

  protected:
    void OnGetVariablesFromAny() override;
    void OnActorEnter() override;
};

struct AppearableGroupControlStateAuthored {
    platform::Ref<ActorGroupCVK> _groupCVK;
};

// Resolves its actor group on actor entry.
class AppearableGroupControlState
    : public platform::Cloneable<AppearableGroupControlState, MonoStateComponent>,
      public AppearableGroupControlStateAuthored {
  public:
    AppearableGroupControlState() = default;
    AppearableGroupControlState(const AppearableGroupControlState& o)
        : Cloneable(o), AppearableGroupControlStateAuthored(o) {}

    ActorGroup* Group() const { return _group; }

  protected:
    void OnActorEnter() override;

  private:
    ActorGroup* _group = nullptr;
};

using GameObjectField = VarField<GameObjectCVK, platform::Ref<platform::SceneObject>>;

struct SubPanelHandlerStateAuthored {
    GameObjectField _panelMainBehaviourGameObject;
};

// Answers the keeper's requests for one panel outside any group with the keeper's commands.
class SubPanelHandlerState : public platform::Cloneable<SubPanelHandlerState, MonoStateComponent>,
                             public SubPanelHandlerStateAuthored {
  public:
    SubPanelHandlerState() = default;
    SubPanelHandlerState(const SubPanelHandlerState& o) : Cloneable(o), SubPanelHandlerStateAuthored(o) {}

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;
    virtual void OnAppearRequest(PanelRequestArg arg);
    virtual void OnAppearImmediateRequest(PanelRequestArg arg);
    virtual void OnHideRequest(PanelRequestArg arg);
    virtual void OnHideImmediateRequest(PanelRequestArg arg);

  private:
    using RequestHandler = PanelRequestSignalContainer::Action;
    void Answer(const PanelRequestArg& arg, PanelCommandSignalContainer* command);
    void ToggleHandlers(bool add);

    platform::InterfaceRef<IPanelKeyOwner> _panelKeyOwner;
};

// The key and variable classes of this value type are compiled once, in PanelGroups.cpp.
VARNEL_KEY_COMPILED_APART(platform::Ref<PanelGroupControlActor>);

}  // namespace varnel
