/*
 * Runs the pages of a store: it builds tiles from an item list, switches the current page, and
 * turns a page's tiles on and off. The states work together through shared blackboard variables
 * and not by calling each other; a write to the current page is what makes PageChangerState stop
 * the old page and begin the new one. Such a write can run listeners before it returns, so the
 * code reads the variable again afterwards. Fields are tied to the state's blackboard with Get
 * before their values are used, and subscriptions made on entry are removed on exit.
 */
#include "framework/ui/store/StorePageStates.h"

#include <algorithm>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/mains/actors/Actor.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Objects.h"

namespace varnel {

namespace {

template <class T>
int IndexOf(const std::vector<platform::Ref<T>>& list, const T* item) {
    // The first match wins: a page listed at 1 and 3 gives 1. A null item gives -1 even when the
    // list has null entries.
    for (size_t i = 0; i < list.size(); ++i)
        if (item && list[i].Get() == item) return static_cast<int>(i);
    return -1;
}

void DrawLast(varnel::Actor& page) { page.GetTransform()->SetAsLastSibling(); }

}  // namespace

namespace detail {

// Takes the same object twice, once as the state that owns the blackboard and once as the authored
// settings, so two unrelated state classes can share the code.
void BuildStorePage(MonoStateComponent& state, StorePageBuildAuthored& page) {
    IVariableBlackboard* own = state.VariableBlackboard();
    page._representationList.Get(own);
    const ItemRepresentationList* list = page._representationList.Value().Get();
    if (!list) return;
    // A copy: building may run content that edits the list.
    const std::vector<ItemKPToSVBPair> pairs = list->Pairs();
    for (const ItemKPToSVBPair& pair : pairs) {
        ItemKeyProvider* key = pair.KeyProvider.Get();
        BaseScriptableVariableBlackboard* item = pair.SVB.Get();
        // The prefab is read from the item's own blackboard, so items of one list can use
        // different tiles. A pair without a key, a blackboard or a prefab is skipped: three pairs
        // with one lacking a prefab make two instances.
        auto* prefabVariable = key && item && page._storeDisplayerPrefabCVK
                                   ? page._storeDisplayerPrefabCVK->Get(*item)
                                   : nullptr;
        const platform::SceneObject* prefab = prefabVariable ? prefabVariable->Value().Get() : nullptr;
        if (!prefab) continue;
        platform::SceneObject* instance = platform::Instantiate(prefab, page._storeDisplayerParent.Get());
        auto* displayer = instance->GetComponentInChildren<varnel::Actor>(true);
        if (!displayer) continue;
        // Tests false once the displayer is destroyed, which the raw pointer could not show; the
        // checks below rely on it.
        const platform::Ref<varnel::Actor> built(displayer);
        // Data is prepared before the blackboard is fetched and filled. The item, its key and the
        // relation are all in place before InitializeIfNot, so the tile's initialisation can
        // already read them.
        displayer->PrepareDataIfNot();
        IVariableBlackboard& board = displayer->VariableBlackboard();
        if (page._itemBlackboardCVK)
            if (auto* variable = page._itemBlackboardCVK->Get(board))
                variable->SetValue(platform::InterfaceRef<IVariableBlackboard>(item));
        if (page._itemKeyCVK)
            if (auto* variable = page._itemKeyCVK->Get(board)) variable->SetValue(key->Key());
        if (page._addedRelationToDisplayer && state.Actor())
            displayer->TryAddRelation(*page._addedRelationToDisplayer, state.Actor());
        // Its own initialisation or begin may destroy it: then it is not begun and joins no group.
        displayer->InitializeIfNot();
        if (built) displayer->BeginIfNot();
        if (!built) continue;
        if (ActorGroup* group = page._displayerGroup.Get()) group->AddActor(*displayer);
    }
}

// Remaps the parent and the group; the keys and the list field are left alone. Both classes that
// build pages call this after their base's remap.
void RemapStorePage(const platform::RefMap& map, StorePageBuildAuthored& page) {
    map.RemapInPlace(page._storeDisplayerParent);
    map.RemapInPlace(page._displayerGroup);
}

}  // namespace detail

void InitializeStorePanelPage::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    detail::RemapStorePage(map, *this);
}

void StoreReconstructorState::OnActorEnter() {
    // Keeps the event it registers with, so that exit unregisters from the same one even if the
    // authored reference has changed meanwhile. Entry itself builds nothing; the first build waits
    // for the event.
    _subscribed = _reconstructEvent;
    if (EventSignalContainer* event = _subscribed.Get())
        event->Register<&StoreReconstructorState::Reconstruct>(*this);
}

void StoreReconstructorState::OnActorExit() {
    if (EventSignalContainer* event = _subscribed.Get())
        event->Unregister<&StoreReconstructorState::Reconstruct>(*this);
    _subscribed = nullptr;
}

void StoreReconstructorState::Reconstruct() {
    // Without a parent nothing is cleared, and the build still runs.
    if (platform::Transform* parent = _storeDisplayerParent.Get()) platform::DestroyChildren(*parent);
    detail::BuildStorePage(*this, *this);
}

void StoreReconstructorState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    detail::RemapStorePage(map, *this);
}

void InitializeStoreState::OnActorEnter() {
    _pageActors.Get(VariableBlackboard());
    const ListActorCVK::TList pages = _pageActors.Value();
    if (!pages) return;
    // Iterates over a copy, since initialising a page may run content that changes the list. The
    // relation to the store's actor is added first, so a page can already use it while it
    // initialises.
    for (const platform::Ref<varnel::Actor>& pageRef : std::vector<platform::Ref<varnel::Actor>>(*pages)) {
        varnel::Actor* page = pageRef.Get();
        if (!page) continue;
        if (_ownerRelationAddedToPage && Actor()) page->TryAddRelation(*_ownerRelationAddedToPage, Actor());
        page->InitializeIfNot();
    }
}

void InitializeActorsOnEnterState::OnActorEnter() {
    // A missing key, variable or group ends the entry without an effect.
    auto* variable = _actorGroupCVK ? _actorGroupCVK->Get(*VariableBlackboard()) : nullptr;
    ActorGroup* group = variable ? variable->Value().Get() : nullptr;
    if (!group) return;
    group->InitializeActors();
}

void SetActiveStorePageState::OnActorEnter() {
    IVariableBlackboard* own = VariableBlackboard();
    _currentPage.Get(own);
    _pageList.Get(own);
    _currentPageIndex.Get(own);
    // Written before the index is read below, so a fresh start picks the first page whatever index
    // was left behind.
    if (_startFromBeginning) _currentPageIndex.SetValue(0);
    // The previous page is stopped before the variable changes, so listeners of the change find it
    // already stopped.
    if (varnel::Actor* current = _currentPage.Value().Get(); current && current->IsRunning()) current->Stop();
    const ListActorCVK::TList pages = _pageList.Value();
    const int index = _currentPageIndex.Value();
    // With three pages the indexes 0 to 2 pass; -1 or 3 ends here, and the current page variable
    // is not written.
    if (!pages || index < 0 || index >= static_cast<int>(pages->size())) return;
    _currentPage.SetValue((*pages)[static_cast<size_t>(index)]);
    // The page current now: a listener of the change may have asked for another.
    if (varnel::Actor* live = _currentPage.Value().Get()) {
        DrawLast(*live);
        // A listener such as PageChangerState may have begun the page during the write above,
        // hence the conditional begin.
        live->BeginIfNot();
    }
}

void PageChangerState::OnActorEnter() {
    IVariableBlackboard* own = VariableBlackboard();
    _pageIndex.Get(own);
    _pageList.Get(own);
    _buttonList.Get(own);
    // The variable itself is kept, so exit removes the listener from the one it was added to.
    _subscribedPage = _currentPage.Get(own);
    if (_subscribedPage)
        _subscribedPage->onValueChangedOldValue().Add<&PageChangerState::OnPageActorChanged>(*this);
    _senders.clear();
    if (const auto buttons = _buttonList.Value())
        for (const auto& button : *buttons) {
            auto* sender = button ? button->GetComponent<ButtonOnClickSender>() : nullptr;
            // A button without a sender is not listened to, yet it keeps its place in the button
            // list, so the other buttons still match their pages.
            if (!sender) continue;
            sender->AddOnButtonClicked(
                ButtonOnClickSender::ClickEvent::DelegateType::Bind<&PageChangerState::OnButtonClicked>(
                    *this));
            // Held as references, so exit can pass over senders destroyed in the meantime.
            _senders.emplace_back(sender);
        }
}

void PageChangerState::OnActorExit() {
    if (_subscribedPage)
        _subscribedPage->onValueChangedOldValue().Remove<&PageChangerState::OnPageActorChanged>(*this);
    _subscribedPage = nullptr;
    for (const auto& sender : _senders)
        if (ButtonOnClickSender* live = sender.Get())
            live->RemoveOnButtonClicked(
                ButtonOnClickSender::ClickEvent::DelegateType::Bind<&PageChangerState::OnButtonClicked>(
                    *this));
    _senders.clear();
}

// Pairs buttons and pages by position. With five buttons and three pages, button 2 selects page 2,
// while button 3 has no page and does nothing. Stopping and beginning happen in
// OnPageActorChanged, set off by the write; this method adds the drawing order.
void PageChangerState::OnButtonClicked(platform::Button* button) {
    const auto buttons = _buttonList.Value();
    const ListActorCVK::TList pages = _pageList.Value();
    if (!buttons || !pages) return;
    const int i = IndexOf(*buttons, button);
    if (i < 0 || i >= static_cast<int>(pages->size())) return;
    _currentPage.SetValue((*pages)[static_cast<size_t>(i)]);
    // The page current now: a tab pressed from inside the switch may have asked for another.
    if (varnel::Actor* live = _currentPage.Value().Get()) DrawLast(*live);
}

// For example, going from A to B, a listener of A's stop asks for C. The nested call gets B and C,
// stops B if it runs, sets the index and begins C. Back in the outer call B is no longer current,
// so it returns without touching the index.
void PageChangerState::OnPageActorChanged(const platform::Ref<varnel::Actor>& oldPage,
                                          const platform::Ref<varnel::Actor>& newPage) {
    // A page asked for from inside this switch (a stop or begin listener, a listener heard before
    // this one) is switched to in a nested call, which begins it: from then on the arguments are
    // stale, and this call only stops what is no longer current.
    const auto isCurrent = [this](const varnel::Actor* page) { return _currentPage.Value().Get() == page; };
    if (varnel::Actor* old = oldPage.Get(); old && !isCurrent(old)) old->StopIfNot();
    varnel::Actor* page = newPage.Get();
    if (!isCurrent(page)) return;
    const ListActorCVK::TList pages = _pageList.Value();
    // Becomes -1 when there is no page, no list, or the page is not in it.
    _pageIndex.SetValue(pages ? IndexOf(*pages, page) : -1);
    // Tested again because a listener of the index change may have switched the page.
    if (page && isCurrent(page)) page->BeginIfNot();
}

void ActiveStorePanelPage::Apply(bool active) {
    // Displayers without a blackboard or without this variable are passed over. Where the key
    // leads to the variable a store tile uses as its activated flag, the tile's root machine
    // follows at its next evaluation.
    if (ActorGroup* group = _displayerGroup.Get())
        group->ForEachActor([this, active](IActor& displayer) {
            if (IVariableBlackboard* board = displayer.VariableBlackboardOrNone(); board && _activatedCVK)
                if (auto* flag = _activatedCVK->Get(*board)) flag->SetValue(active);
        });
    // The tab is told by trigger on both entry and exit; without an animator the displayers are
    // still switched.
    if (platform::Animator* animator = _tabAnimator.Get())
        animator->SetTrigger(active ? _tabActiveTrigger : _tabInactiveTrigger);
}

void ActiveStorePanelPage::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_displayerGroup);
    map.RemapInPlace(_tabAnimator);
}

void StorePageVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    _pageName.InstallVariableTo(blackboard, false, {});
    _representationList.InstallVariableTo(blackboard, false, nullptr);
    _isActive.InstallVariableTo(blackboard, false, false);
}

void ButtonOnClickSender::AddOnButtonClicked(const ClickEvent::DelegateType& callback) {
    // Joins the button's click event once: later subscribers find _button set, so one click does
    // not raise the event twice. If no button is found, the callback is still stored and the next
    // subscription looks again.
    if (!_button) {
        _button = GetComponent<platform::Button>();
        if (platform::Button* button = _button.Get())
            button->onClick().Add<&ButtonOnClickSender::OnClick>(*this);
    }
    _onButtonClicked.Add(callback);
}

void ButtonOnClickSender::OnClick() {
    // Passes the button along, since a listener shared by several tabs, such as PageChangerState,
    // needs it to find the position.
    if (_onButtonClicked.HasSubscribers()) _onButtonClicked.Raise(_button.Get());
}

}  // namespace varnel
