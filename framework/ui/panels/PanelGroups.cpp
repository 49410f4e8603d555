/*
 * Arbitrates which panel of a group is shown, by turning requests into commands and following the
 * events the panels send back. In PanelGroupControlState a request raises an open or close
 * command, and the appearing, visible, hiding and hidden events then update the blackboard
 * variables that later requests are checked against. A panel told to wait is parked in a variable
 * until the hidden event of the visible panel opens it. Around this stand code that fills key
 * groups by tag, creates the group's blackboard, links groups, and answers requests for a single
 * panel outside a group.
 */
#include "framework/ui/panels/PanelGroups.h"

#include "framework/detection/TagContainer.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/ui/panels/PanelActor.h"
#include "framework/ui/panels/VizizozUIPanelCommandKeeper.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {

// A missing variable reads the same as one holding no key, so callers need no separate check for
// keys left unset in the authoring.
UIPanelKey* KeyIn(PanelKeyVariable* variable) { return variable ? variable->Value().Get() : nullptr; }

// A write to a missing variable is dropped, and the phase it would have recorded then reads back
// as null through KeyIn.
void Put(PanelKeyVariable* variable, UIPanelKey* key) {
    if (variable) variable->SetValue(key);
}

PanelKeyVariable* Resolve(const platform::Ref<UIPanelKeyCVK>& key, IVariableBlackboard* board) {
    return key && board ? key->Get(*board) : nullptr;
}

// The engine's text of a key, empty when none is set.
std::string KeyText(const UIPanelKey* key) { return key ? key->ToString() : std::string(); }

// Either source is enough: the tag container is asked first, and the tag definers on the same
// scene object are searched only if it is absent or lacks the tag.
bool CarriesTag(PanelActor& actor, const std::string& tag) {
    if (auto* container = actor.GetComponent<TagContainer>(); container && container->Contains(tag))
        return true;
    for (TagDefiner* definer : actor.GetSceneObject()->GetComponents<TagDefiner>())
        if (definer->Tag() == tag) return true;
    return false;
}

}  // namespace

// The flag, not the set's size, marks the set as built, so an empty list is not walked again. Keys
// listed twice collapse: A, A, B gives a set of two. Changes to the list after the first call do
// not reach the set.
const std::unordered_set<const UIPanelKey*>& PanelKeyGroup::PanelKeySet() {
    if (!_hasSet) {
        for (const auto& key : _panelKeys) _panelKeySet.insert(key.Get());
        _hasSet = true;
    }
    return _panelKeySet;
}

// Clearing comes before the parent check, so with _clearFirst set and no parent the list ends up
// empty. Without _clearFirst a repeated call appends again: three tagged panels filled twice give
// six entries.
void PanelKeyGroup::FillGroup() {
    if (_clearFirst) _panelKeys.clear();
    platform::Transform* parent = _groupParent.Get();
    if (!parent) return;
    for (PanelActor* actor : parent->GetComponentsInChildren<PanelActor>(true))
        if (CarriesTag(*actor, _groupTag)) _panelKeys.emplace_back(actor->PanelKey());
}

// Gives null both for a null main and for one that does not implement IPanelKeyOwner.
UIPanelKey* PanelGroupControlState::GetPanelKey(IMainBehaviour* main) {
    auto* owner = dynamic_cast<IPanelKeyOwner*>(main);
    return owner ? owner->PanelKey() : nullptr;
}

void PanelGroupControlState::Command(PanelCommandSignalContainer* signal, UIPanelKey* key) {
    if (!signal) return;
    PanelCommandArg arg;
    arg.PanelKey = key;
    signal->Raise(arg);
}

// The order matters: variables are resolved first, panels left over from an earlier run are closed
// next, then the initial panel is opened and the member set filled. The handlers are attached
// last, so a request arriving through them finds the variables and the set ready.
void PanelGroupControlState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    if (!_usePanelKeyGroup) {
        auto* groupVariable = _groupCVK && board ? _groupCVK->Get(*board) : nullptr;
        _group = groupVariable ? groupVariable->Value().Get() : nullptr;
    }
    _waitingImmediate = Resolve(_waitingImmediateOpenPanelCVK, board);
    _waitingNormal = Resolve(_waitingNormalOpenPanelCVK, board);
    _visible = Resolve(_visiblePanelCVK, board);
    _appearing = Resolve(_appearingPanelCVK, board);
    _hiding = Resolve(_hidingPanelCVK, board);
    _initial = Resolve(_initialPanelCVK, board);
    _previousPanel.Get(board);
    if (_openPreviousPanel.Event)
        _openPreviousPanel.Register(EventAction::Bind<&PanelGroupControlState::OnOpenPreviousPanel>(*this));

    // A panel still waiting from an earlier run is forgotten, or the next completed hide would
    // open it.
    Put(_waitingImmediate, nullptr);
    Put(_waitingNormal, nullptr);
    // The variables are emptied by hand because this state's event handlers are not attached yet,
    // so no hidden event would do it. A panel recorded as both visible and hiding gets the close
    // command twice.
    for (PanelKeyVariable* variable : {_appearing, _visible, _hiding}) {
        if (UIPanelKey* key = KeyIn(variable)) {
            ClosePanelImmediate(key);
            Put(variable, nullptr);
        }
    }
    // The event handlers come later, so the group does not hear this panel's own events.
    if (UIPanelKey* initial = KeyIn(_initial)) {
        // Recorded by hand for the same reason. OnPanelVisible would otherwise write this key, and
        // only after an appearing event.
        Put(_visible, initial);
        OpenPanelImmediate(initial);
    }

    if (_usePanelKeyGroup) {
        if (PanelKeyGroup* keys = _panelKeyGroup.Get())
            for (const UIPanelKey* key : keys->PanelKeySet()) _panelSet.insert(key);
    } else if (_group) {
        // The membership tracking stays past an exit; it is set up once per group.
        if (_trackedGroup.Get() != _group) {
            // These bring in later changes, while the loop below adds the members already present.
            // Comparing with _trackedGroup keeps a second entry with the same group from
            // subscribing again.
            _group->onMainAdded().Add<&PanelGroupControlState::OnMemberAdded>(*this);
            _group->onMainRemoved().Add<&PanelGroupControlState::OnMemberRemoved>(*this);
            _trackedGroup = _group;
        }
        for (IMainBehaviour* member : _group->Mains()) _panelSet.insert(GetPanelKey(member));
    }
    ToggleEventHandlers(true);
    ToggleRequestHandlers(true);
}

// The phase variables keep their keys. The next entry reads them to close whatever was still
// recorded.
void PanelGroupControlState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (_openPreviousPanel.Event)
        _openPreviousPanel.Unregister(EventAction::Bind<&PanelGroupControlState::OnOpenPreviousPanel>(*this));
    ToggleEventHandlers(false);
    ToggleRequestHandlers(false);
}

// One table serves both directions, so a handler is taken off the same signal it was put on.
// Signals left unset are skipped, and the group then does not follow that phase.
void PanelGroupControlState::ToggleEventHandlers(bool add) {
    const std::pair<PanelEventSignalContainer*, EventHandler> handlers[] = {
        {_panelVisibleEvent.Get(), EventHandler::Bind<&PanelGroupControlState::OnPanelVisible>(*this)},
        {_panelHiddenEvent.Get(), EventHandler::Bind<&PanelGroupControlState::OnPanelHidden>(*this)},
        {_panelHidingEvent.Get(), EventHandler::Bind<&PanelGroupControlState::OnPanelHiding>(*this)},
        {_panelAppearingEvent.Get(), EventHandler::Bind<&PanelGroupControlState::OnPanelAppearing>(*this)}};
    for (const auto& [signal, handler] : handlers) {
        if (!signal) continue;
        if (add) {
            signal->Register(handler);
        } else {
            signal->Unregister(handler);
        }
    }
}

void PanelGroupControlState::ToggleRequestHandlers(bool add) {
    const std::pair<PanelRequestSignalContainer*, RequestHandler> handlers[] = {
        {_openRequest.Get(), RequestHandler::Bind<&PanelGroupControlState::OnRequestPanelOpen>(*this)},
        {_openImmediateRequest.Get(),
         RequestHandler::Bind<&PanelGroupControlState::OnRequestPanelOpenImmediate>(*this)},
        {_closeRequest.Get(), RequestHandler::Bind<&PanelGroupControlState::OnRequestPanelClose>(*this)},
        {_closeImmediateRequest.Get(),
         RequestHandler::Bind<&PanelGroupControlState::OnRequestPanelCloseImmediate>(*this)}};
    for (const auto& [signal, handler] : handlers) {
        if (!signal) continue;
        if (add) {
            signal->Register(handler);
        } else {
            signal->Unregister(handler);
        }
    }
}

void PanelGroupControlState::OnMemberAdded(IMainBehaviour& main) { _panelSet.insert(GetPanelKey(&main)); }

// The key is looked up again at removal, so the one erased is the key the member reports at that
// moment.
void PanelGroupControlState::OnMemberRemoved(IMainBehaviour& main) { _panelSet.erase(GetPanelKey(&main)); }

void PanelGroupControlState::Close(UIPanelKey* key, bool immediately) {
    if (immediately) {
        ClosePanelImmediate(key);
    } else {
        ClosePanel(key);
    }
}

// Opens a member panel unless it is already appearing or visible. With nothing visible the open
// command goes out directly. With another panel visible, that one is closed as well, and the
// request decides whether the open waits for its hidden event.
void PanelGroupControlState::OnRequestPanelOpen(PanelRequestArg arg) {
    UIPanelKey* key = arg.PanelKey.Get();
    if (!IsRequestMember(key)) return;
    if (KeyIn(_appearing) == key) {
        platform::Log::Message("Already opening " + KeyText(key));
        return;
    }
    if (KeyIn(_visible) == key) {
        platform::Log::Message("Already opened " + KeyText(key));
        return;
    }
    // The visible key is ruled out above, so this is a panel still hiding while another key, or
    // none, is recorded as visible. Its hide is cut short before it is opened again.
    if (KeyIn(_hiding) == key) ClosePanelImmediate(key);
    if (UIPanelKey* shown = KeyIn(_visible)) {
        if (arg.WaitForOtherPanelDisappear) {
            // Stored before the close command, because the hidden event may arrive during that
            // command and OnPanelHidden reads this variable. There is one slot: with A visible,
            // waiting requests for B and then C leave C to open.
            Put(_waitingNormal, key);
        } else {
            OpenPanel(key);
        }
        // A panel that shows at once is visible by now: the one to close is the panel that was
        // visible before the open, never the requested one.
        Close(shown, arg.OtherClosesImmediately);
        return;
    }
    OpenPanel(key);
}

// Stricter than the normal open: a panel that is still hiding is refused too, and refusals are
// silent. With a wait, the key goes into its own variable so that OnPanelHidden later opens it
// with the immediate command.
void PanelGroupControlState::OnRequestPanelOpenImmediate(PanelRequestArg arg) {
    UIPanelKey* key = arg.PanelKey.Get();
    if (!IsRequestMember(key) || key == KeyIn(_appearing) || key == KeyIn(_visible) || key == KeyIn(_hiding))
        return;
    if (KeyIn(_visible)) {
        if (arg.WaitForOtherPanelDisappear) {
            Put(_waitingImmediate, key);
            Close(KeyIn(_visible), arg.OtherClosesImmediately);
            return;
        }
        // Without waiting, the visible panel goes at once and the requested one comes at once,
        // as a normal open does in the same case.
        ClosePanelImmediate(KeyIn(_visible));
        // The close command may have raised events that changed these variables, so the conditions
        // are checked afresh before opening.
        if (KeyIn(_hiding) == key || KeyIn(_visible) == key || KeyIn(_appearing) == key) return;
        OpenPanelImmediate(key);
        return;
    }
    OpenPanelImmediate(key);
}

// Closes a panel only once it is recorded as visible and no hide of it is under way. With A
// visible and hiding, a second close request for A is ignored, as is one for a panel that is still
// appearing.
void PanelGroupControlState::OnRequestPanelClose(PanelRequestArg arg) {
    UIPanelKey* key = arg.PanelKey.Get();
    if (!IsRequestMember(key) || KeyIn(_visible) != key || KeyIn(_hiding) == key || KeyIn(_appearing) == key)
        return;
    ClosePanel(KeyIn(_visible));
}

// The same conditions as the normal close, so this request does not speed up a hide that is
// already running.
void PanelGroupControlState::OnRequestPanelCloseImmediate(PanelRequestArg arg) {
    UIPanelKey* key = arg.PanelKey.Get();
    if (!IsRequestMember(key) || KeyIn(_visible) != key || KeyIn(_hiding) == key || KeyIn(_appearing) == key)
        return;
    ClosePanelImmediate(KeyIn(_visible));
}

// Membership is tested differently from requests, which look in _panelSet. A key group is asked by
// the event's key, a main group by the event's actor, so an event without an actor is rejected
// there.
bool PanelGroupControlState::IsEventMember(const PanelEventArg& arg) {
    if (_usePanelKeyGroup) {
        PanelKeyGroup* keys = _panelKeyGroup.Get();
        return keys && keys->ContainsKey(arg.PanelKey.Get());
    }
    IMainBehaviour* actor = arg.Actor.Get();
    return _group && actor && _group->ContainsMain(*actor);
}

void PanelGroupControlState::Unexpected(const char* phase, const UIPanelKey* key) const {
    platform::Log::Message(std::string("This panel wasn't expected to become ") + phase + " by this , " +
                           ToString() + " key = " + KeyText(key) + " WTF???");
}

void PanelGroupControlState::OnPanelAppearing(PanelEventArg arg) {
    if (IsEventMember(arg)) Put(_appearing, arg.PanelKey.Get());
}

void PanelGroupControlState::OnPanelHiding(PanelEventArg arg) {
    if (IsEventMember(arg)) Put(_hiding, arg.PanelKey.Get());
}

// Accepted only after an appearing event for the same key. From appearing B and visible A, it
// leaves visible B and appearing empty.
void PanelGroupControlState::OnPanelVisible(PanelEventArg arg) {
    if (!IsEventMember(arg)) return;
    UIPanelKey* key = arg.PanelKey.Get();
    if (KeyIn(_appearing) != key) {
        Unexpected("VISIBLE", key);
        return;
    }
    Put(_visible, key);
    Put(_appearing, nullptr);
}

// Completes a hide and releases a waiting panel. With A visible and hiding and B waiting, the
// previous panel becomes A, visible and hiding are emptied, and B gets its open command.
void PanelGroupControlState::OnPanelHidden(PanelEventArg arg) {
    if (!IsEventMember(arg)) return;
    UIPanelKey* key = arg.PanelKey.Get();
    if (KeyIn(_hiding) != key) {
        Unexpected("HIDDEN", key);
        return;
    }
    // Must run before the visible variable is emptied below, or the previous panel would be
    // recorded as null.
    if (_previousPanel.Key) _previousPanel.SetValue(KeyIn(_visible));
    // If a different panel is recorded as visible, its record stands and waiting panels are not
    // released.
    if (KeyIn(_hiding) != KeyIn(_visible)) return;
    Put(_hiding, nullptr);
    Put(_visible, nullptr);
    if (UIPanelKey* waiting = KeyIn(_waitingNormal)) {
        OpenPanel(waiting);
        Put(_waitingNormal, nullptr);
    }
    if (UIPanelKey* waiting = KeyIn(_waitingImmediate)) {
        OpenPanelImmediate(waiting);
        Put(_waitingImmediate, nullptr);
    }
}

// Raises an ordinary open request, so the membership and phase checks of OnRequestPanelOpen apply.
// With A previous and B visible, A waits while B hides normally, and B then becomes the previous
// panel, so repeated events alternate between the two.
void PanelGroupControlState::OnOpenPreviousPanel() {
    if (!_previousPanel.Key) return;
    UIPanelKey* previous = _previousPanel.Value().Get();
    PanelRequestSignalContainer* request = _openRequest.Get();
    if (!previous || !request) return;
    PanelRequestArg arg;
    arg.PanelKey = previous;
    arg.WaitForOtherPanelDisappear = true;
    arg.OtherClosesImmediately = false;
    request->Raise(arg);
}

// Unlike PanelActor, nothing is waited for: the begin completes in the same call, after the
// controller state has been entered.
void PanelGroupControlActor::Begin() {
    Actor::Begin();
    if (IActorState* state = _activeState.State()) state->CheckoutEnter(this);
    CheckoutBegin();
}

void PanelGroupControlActor::Stop() {
    Actor::Stop();
    // The running check keeps a state that was not entered, or has already been left, from being
    // exited here.
    if (IActorState* state = _activeState.State(); state && state->IsRunning()) state->CheckoutExit();
    CheckoutStop();
}

void PanelGroupControlActor::RemapRefs(const platform::RefMap& map) {
    Actor::RemapRefs(map);
    map.RemapInPlace(_activeState.MonoState);
}

KeyDictionary UIPanelGroupControlBlackboard::CreateBlackboard() {
    KeyDictionary dictionary;
    if (_previousPanel.Key)
        dictionary.Add(DictionaryKey::Store(*_previousPanel.Key), _previousPanel.CreateVariable());
    for (const platform::Ref<UIPanelKeyCVK>* key :
         {&VisiblePanelCVK, &HidingPanelCVK, &WaitingNormalOpenPanelCVK, &WaitingImmediateOpenPanelCVK,
          &AppearingPanelCVK}) {
        if (*key) dictionary.Add(DictionaryKey::Store(**key), (*key)->CreateVariable());
    }
    // Created holding InitialPanel. A PanelGroupControlState that resolves the same key on this
    // board opens that panel on entry.
    if (InitialPanelCVK)
        dictionary.Add(DictionaryKey::Store(*InitialPanelCVK), InitialPanelCVK->CreateVariable(InitialPanel));
    if (_panelGroup.Key) dictionary.Add(DictionaryKey::Store(*_panelGroup.Key), _panelGroup.CreateVariable());
    return dictionary;
}

// Null entries are skipped. FillGroup changes the key list but not a set already built, so a
// refresh affects membership only for key groups whose set has not been asked for yet.
void PanelGroupRefresher::Refresh() {
    for (const auto& group : _groups)
        if (MainBehaviourGroup* main = group.Get()) main->FillListByChildren();
    for (const auto& keys : _panelKeyGroups)
        if (PanelKeyGroup* group = keys.Get()) group->FillGroup();
}

void PanelGroupLinkingState::OnGetVariablesFromAny() {
    _targetPanelGroup.Get(VariableBlackboard());
    _localPanelGroup.Get(VariableBlackboard());
}

// Needs both fields resolved by OnGetVariablesFromAny, and does nothing if either group is
// missing. It copies the members present at entry and does not follow later changes to the local
// group.
void PanelGroupLinkingState::OnActorEnter() {
    MainBehaviourGroup* local = _localPanelGroup.Value().Get();
    if (!_targetPanelGroup.Value() || !local) return;
    local->ForEachMain([this](IMainBehaviour& member) {
        if (!member.IsInitialized()) member.InitializeIfNot();
        // Read again for each member, since initialising one runs other code that could change the
        // variable.
        if (MainBehaviourGroup* target = _targetPanelGroup.Value().Get()) target->AddMain(member);
    });
}

// A missing key, blackboard or variable resets the group to null, so callers of Group must allow
// for null.
void AppearableGroupControlState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    auto* variable = _groupCVK && board ? _groupCVK->Get(*board) : nullptr;
    _group = variable ? variable->Value().Get() : nullptr;
}

// The panel is initialised before the handlers are attached, so the first request meets an
// initialised panel. Without a scene object or a key owner the handlers are still attached, but
// Answer ignores what they receive.
void SubPanelHandlerState::OnAnyEnter() {
    _panelMainBehaviourGameObject.Get(VariableBlackboard());
    platform::SceneObject* object = _panelMainBehaviourGameObject.Value().Get();
    auto* main = object ? object->GetComponent<MainBehaviour>() : nullptr;
    _panelKeyOwner = dynamic_cast<IPanelKeyOwner*>(main);
    if (main && !main->IsInitialized()) main->InitializeIfNot();
    ToggleHandlers(true);
}

void SubPanelHandlerState::OnAnyExit() { ToggleHandlers(false); }

void SubPanelHandlerState::ToggleHandlers(bool add) {
    const std::pair<PanelRequestSignalContainer*, RequestHandler> handlers[] = {
        {VizizozUIPanelCommandKeeper::AppearRequest(),
         RequestHandler::Bind<&SubPanelHandlerState::OnAppearRequest>(*this)},
        {VizizozUIPanelCommandKeeper::ImmediateAppearRequest(),
         RequestHandler::Bind<&SubPanelHandlerState::OnAppearImmediateRequest>(*this)},
        {VizizozUIPanelCommandKeeper::HideRequest(),
         RequestHandler::Bind<&SubPanelHandlerState::OnHideRequest>(*this)},
        {VizizozUIPanelCommandKeeper::ImmediateHideRequest(),
         RequestHandler::Bind<&SubPanelHandlerState::OnHideImmediateRequest>(*this)}};
    for (const auto& [signal, handler] : handlers) {
        if (!signal) continue;
        if (add) {
            signal->Register(handler);
        } else {
            signal->Unregister(handler);
        }
    }
}

// The keeper's signals are not tied to one panel, so requests for others arrive here as well and
// are dropped by the key comparison. No phase is remembered: a repeated request raises the command
// again.
void SubPanelHandlerState::Answer(const PanelRequestArg& arg, PanelCommandSignalContainer* command) {
    IPanelKeyOwner* owner = _panelKeyOwner.Get();
    if (!owner || !command || arg.PanelKey.Get() != owner->PanelKey()) return;
    PanelCommandArg commandArg;
    commandArg.PanelKey = arg.PanelKey;
    command->Raise(commandArg);
}

void SubPanelHandlerState::OnAppearRequest(PanelRequestArg arg) {
    Answer(arg, VizizozUIPanelCommandKeeper::AppearCommand());
}
void SubPanelHandlerState::OnAppearImmediateRequest(PanelRequestArg arg) {
    Answer(arg, VizizozUIPanelCommandKeeper::ImmediateAppearCommand());
}
void SubPanelHandlerState::OnHideRequest(PanelRequestArg arg) {
    Answer(arg, VizizozUIPanelCommandKeeper::HideCommand());
}
void SubPanelHandlerState::OnHideImmediateRequest(PanelRequestArg arg) {
    Answer(arg, VizizozUIPanelCommandKeeper::ImmediateHideCommand());
}

VARNEL_KEY_COMPILED_HERE(platform::Ref<PanelGroupControlActor>);

}  // namespace varnel
