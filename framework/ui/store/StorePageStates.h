#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/BlackboardKeys.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/mains/keys/MainListKeys.h"
#include "framework/mains/relations/IRelationObject.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/ui/store/StoreKeys.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

struct StorePageBuildAuthored {
    platform::Ref<platform::Transform> _storeDisplayerParent;
    RelationVariableField<ItemRepresentationListCVK, platform::Ref<ItemRepresentationList>>
        _representationList;
    platform::Ref<RelationKey> _addedRelationToDisplayer;
    platform::Ref<GameObjectCVK> _storeDisplayerPrefabCVK;
    platform::Ref<IVariableBlackboardCVK> _itemBlackboardCVK;
    platform::Ref<stringCVK> _itemKeyCVK;
    platform::Ref<ActorGroup> _displayerGroup;
};

namespace detail {
// One displayer per pair of the page's own list, in list order, each begun and added to the group.
void BuildStorePage(MonoStateComponent& state, StorePageBuildAuthored& page);
void RemapStorePage(const platform::RefMap& map, StorePageBuildAuthored& page);
}  // namespace detail

// Builds the page's displayers on every entry, beside any built before.
class InitializeStorePanelPage : public platform::Cloneable<InitializeStorePanelPage, MonoStateComponent>,
                                 public StorePageBuildAuthored {
  public:
    InitializeStorePanelPage() = default;
    InitializeStorePanelPage(const InitializeStorePanelPage& o) : Cloneable(o), StorePageBuildAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override { detail::BuildStorePage(*this, *this); }
};

struct StoreReconstructorStateAuthored : StorePageBuildAuthored {
    platform::Ref<EventSignalContainer> _reconstructEvent;
};

// Rebuilds the page's displayers whenever its event is raised while entered.
class StoreReconstructorState : public platform::Cloneable<StoreReconstructorState, MonoStateComponent>,
                                public StoreReconstructorStateAuthored {
  public:
    StoreReconstructorState() = default;
    StoreReconstructorState(const StoreReconstructorState& o)
        : Cloneable(o), StoreReconstructorStateAuthored(o) {}

    // Destroys every child of the displayer parent, then builds the page again.
    void Reconstruct();
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    platform::Ref<EventSignalContainer> _subscribed;
};

struct InitializeStoreStateAuthored {
    RelationVariableField<ListActorCVK, ListActorCVK::TList> _pageActors;
    platform::Ref<RelationKey> _ownerRelationAddedToPage;
};

// Ties each page to the store and initialises it.
class InitializeStoreState : public platform::Cloneable<InitializeStoreState, MonoStateComponent>,
                             public InitializeStoreStateAuthored {
  public:
    InitializeStoreState() = default;
    InitializeStoreState(const InitializeStoreState& o) : Cloneable(o), InitializeStoreStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct InitializeActorsOnEnterStateAuthored {
    platform::Ref<ActorGroupCVK> _actorGroupCVK;
};

// Initialises every member of the blackboard's actor group.
class InitializeActorsOnEnterState
    : public platform::Cloneable<InitializeActorsOnEnterState, MonoStateComponent>,
      public InitializeActorsOnEnterStateAuthored {
  public:
    InitializeActorsOnEnterState() = default;
    InitializeActorsOnEnterState(const InitializeActorsOnEnterState& o)
        : Cloneable(o), InitializeActorsOnEnterStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct SetActiveStorePageStateAuthored {
    bool _startFromBeginning = false;
    RelationVariableField<ListActorCVK, ListActorCVK::TList> _pageList;
    RelationVariableField<intCVK, int> _currentPageIndex;
    RelationVariableField<ActorCVK, platform::Ref<varnel::Actor>> _currentPage;
};

// Makes the page at the index the current one: the previous is stopped, the new one drawn last and
// begun. An index outside the list leaves no page set.
class SetActiveStorePageState : public platform::Cloneable<SetActiveStorePageState, MonoStateComponent>,
                                public SetActiveStorePageStateAuthored {
  public:
    SetActiveStorePageState() = default;
    SetActiveStorePageState(const SetActiveStorePageState& o)
        : Cloneable(o), SetActiveStorePageStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct PageChangerStateAuthored {
    RelationVariableField<ListActorCVK, ListActorCVK::TList> _pageList;
    RelationVariableField<ListButtonCVK, std::shared_ptr<std::vector<platform::Ref<platform::Button>>>>
        _buttonList;
    RelationVariableField<intCVK, int> _pageIndex;
    RelationVariableField<ActorCVK, platform::Ref<varnel::Actor>> _currentPage;
};

// The tabs: button i makes page i current; a change of the current page stops the old one and
// begins the new one.
class PageChangerState : public platform::Cloneable<PageChangerState, MonoStateComponent>,
                         public PageChangerStateAuthored {
  public:
    PageChangerState() = default;
    PageChangerState(const PageChangerState& o) : Cloneable(o), PageChangerStateAuthored(o) {}

    void OnButtonClicked(platform::Button* button);
    void OnPageActorChanged(const platform::Ref<varnel::Actor>& oldPage,
                            const platform::Ref<varnel::Actor>& newPage);

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    IVariable<platform::Ref<varnel::Actor>>* _subscribedPage = nullptr;
    std::vector<platform::Ref<class ButtonOnClickSender>> _senders;
};

struct ActiveStorePanelPageAuthored {
    platform::Ref<ActorGroup> _displayerGroup;
    platform::Ref<platform::Animator> _tabAnimator;
    std::string _tabActiveTrigger;
    std::string _tabInactiveTrigger;
    platform::Ref<boolCVK> _activatedCVK;
};

// While entered the page's displayers are activated and its tab shows as active.
class ActiveStorePanelPage : public platform::Cloneable<ActiveStorePanelPage, MonoStateComponent>,
                             public ActiveStorePanelPageAuthored {
  public:
    ActiveStorePanelPage() = default;
    ActiveStorePanelPage(const ActiveStorePanelPage& o) : Cloneable(o), ActiveStorePanelPageAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override { Apply(true); }
    void OnActorExit() override { Apply(false); }

  private:
    void Apply(bool active);
};

struct StorePageVBOAuthored {
    VariableCreateField<stringCVK, std::string> _pageName;
    VariableCreateField<ItemRepresentationListCVK, platform::Ref<ItemRepresentationList>> _representationList;
    VariableCreateField<boolCVK, bool> _isActive;
};

// A page's name, list and active flag.
class StorePageVBO : public platform::Cloneable<StorePageVBO, VariableBlackboardOverrider>,
                     public StorePageVBOAuthored {
  public:
    StorePageVBO() = default;
    StorePageVBO(const StorePageVBO& o) : Cloneable(o), StorePageVBOAuthored(o) {}

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
};

// Relays its button's clicks with the button; it joins the button at the first subscription.
class ButtonOnClickSender : public platform::Cloneable<ButtonOnClickSender> {
  public:
    using ClickEvent = platform::Event<platform::Button*>;

    ButtonOnClickSender() = default;
    ButtonOnClickSender(const ButtonOnClickSender& o) : Cloneable(o) {}

    void AddOnButtonClicked(const ClickEvent::DelegateType& callback);
    void RemoveOnButtonClicked(const ClickEvent::DelegateType& callback) {
        _onButtonClicked.Remove(callback);
    }
    platform::Button* Button() const { return _button.Get(); }

  private:
    void OnClick();

    platform::Ref<platform::Button> _button;
    ClickEvent _onButtonClicked;
};

}  // namespace varnel
