/*
 * Tracks which streamable mains are inside a streamer's far, mid and close trigger volumes and
 * drives flags, tags and states from that. The runner state switches the volumes on and listens to
 * them, and Report passes each contact to the streamable's data set and the streamer's element
 * list. A changed flag updates a tag and raises events, which the additive state follows by
 * entering or leaving the state of that range. Both states remember the data set they attached to,
 * so that exit detaches from the same one.
 */
#include "framework/character/LevelStreaming.h"

#include <algorithm>

#include "framework/detection/VDetectionUtil.h"
#include "platform/core/RefMap.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

void RodiSimpleLevelStreamableDataSet::Set(bool& flag, bool value, const platform::Ref<GenericKey>& tag,
                                           FlagEvent& changed) {
    const bool old = flag;
    // Stored before the events, so a listener that reads the flag sees the new value. Setting an
    // equal value ends below, with no tag change and no event.
    flag = value;
    if (old == value) return;
    // The tag changes before the events too, so listeners find the main's tags up to date. A range
    // without a tag key skips this.
    if (tag) ModifyMainTag(tag->ID(), value);
    changed.Raise(Main(), old, value);
    _onAnyChanged.Raise(Main());
}

void RodiSimpleLevelStreamerDataSet::OnInitializeData(IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    // The volumes stay off until the runner state enters and switches them on. A streamer may lack
    // some of the three detectors.
    for (TriggerDetector* detector : {FarRangeDetector(), MidRangeDetector(), CloseRangeDetector()})
        if (detector) detector->GetSceneObject()->SetActive(false);
}

void RodiSimpleLevelStreamerRunnerState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    // Called for its effect: Listen reads the result through Data().
    _streamerData.GetDataSet(*Main());
    Listen(true);
}

void RodiSimpleLevelStreamerRunnerState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    Listen(false);
}

void RodiSimpleLevelStreamerRunnerState::Listen(bool listen) {
    // When stopping, the remembered set is used instead of a new lookup, so the handlers come off
    // the detectors of the set they were added to.
    RodiSimpleLevelStreamerDataSet* data = listen ? _streamerData.Data() : _listened;
    // Updated before the detectors are switched, because Report reads it: once it is null, a
    // contact reported during the shutdown is dropped.
    _listened = listen ? data : nullptr;
    if (!data) return;
    using S = RodiSimpleLevelStreamerRunnerState;
    for (TriggerDetector* detector :
         {data->FarRangeDetector(), data->MidRangeDetector(), data->CloseRangeDetector()})
        if (detector) detector->GetSceneObject()->SetActive(listen);
    // The range is a template argument, so each volume has its own pair of handlers. The same call
    // adds them or, with listen false, removes them.
    if (TriggerDetector* far = data->FarRangeDetector())
        far->Listen<&S::OnEnter<Range::Far>, &S::OnExit<Range::Far>>(*this, listen);
    if (TriggerDetector* mid = data->MidRangeDetector())
        mid->Listen<&S::OnEnter<Range::Mid>, &S::OnExit<Range::Mid>>(*this, listen);
    if (TriggerDetector* close = data->CloseRangeDetector())
        close->Listen<&S::OnEnter<Range::Close>, &S::OnExit<Range::Close>>(*this, listen);
}

void RodiSimpleLevelStreamerRunnerState::Report(Range range, const platform::Collider& other, bool inside) {
    RodiSimpleLevelStreamerDataSet* data = _listened;
    IMainBehaviour* owner = nullptr;
    platform::Transform* ownerTransform = nullptr;
    // Ignores contacts that arrive while not listening and colliders that lead to no owner.
    if (!data || !KColliderExtension::GetFinalPointedColliderOwner(other, owner, ownerTransform) || !owner)
        return;
    // Only streamables reach the volumes by their layers; any other owner is ignored.
    auto* streamable = owner->TryGetDataSet<RodiSimpleLevelStreamableDataSet>();
    if (!streamable) return;
    RodiSimpleLevelStreamerDataSet::Elements* elements = nullptr;
    // Each case sets the flag first and picks the list to edit afterwards, so code run by the
    // flag's events still sees the list as it was before this contact.
    switch (range) {
        case Range::Far:
            streamable->SetIsInsideFarRange(inside);
            elements = &data->FarRangeElements();
            break;
        case Range::Mid:
            streamable->SetIsInsideMidRange(inside);
            elements = &data->MidRangeElements();
            break;
        case Range::Close:
            streamable->SetIsInsideCloseRange(inside);
            elements = &data->CloseRangeElements();
            break;
    }
    if (inside) {
        elements->push_back(owner);
    } else if (auto found = std::find(elements->begin(), elements->end(), owner); found != elements->end()) {
        // Removes the first match and keeps the order of the rest: when B leaves [A, B, C], [A, C]
        // remains. An exit by an owner that is not listed changes nothing.
        elements->erase(found);
    }
}

void RodiSimpleLevelStreamableAdditiveState::OnInitialize(IScriptableObjectPool* pool) {
    // Prepares the range states up front, since entering and leaving use State() directly.
    for (KespState* range : {&_farRange, &_midRange, &_closeRange}) range->InitializeIfNeedsInitialize(pool);
}

void RodiSimpleLevelStreamableAdditiveState::OnBBMainEnter() {
    InitializedMonoStateComponent::OnBBMainEnter();
    RodiSimpleLevelStreamableDataSet* data = _streamableData.GetDataSet(*Main());
    if (!data) return;
    // Catches up with flags that were set before this state entered, as no change event will come
    // for them. The ranges are independent: with far and mid set but close not, two states start
    // and the third waits for its event.
    if (data->IsInsideFarRange()) Follow(_farRange, true);
    if (data->IsInsideMidRange()) Follow(_midRange, true);
    if (data->IsInsideCloseRange()) Follow(_closeRange, true);
    using S = RodiSimpleLevelStreamableAdditiveState;
    data->onIsInsideCloseRangeChanged().Add<&S::OnCloseChanged>(*this);
    data->onIsInsideMidRangeChanged().Add<&S::OnMidChanged>(*this);
    data->onIsInsideFarRangeChanged().Add<&S::OnFarChanged>(*this);
    // Stays null when the main has no streamable data set, and exit then has nothing to detach
    // from.
    _subscribed = data;
}

void RodiSimpleLevelStreamableAdditiveState::OnBBMainExit() {
    InitializedMonoStateComponent::OnBBMainExit();
    for (KespState* range : {&_farRange, &_midRange, &_closeRange}) {
        IActorState* state = range->State();
        // Leaves only the states that are running, since a range the main was outside of has
        // nothing to exit.
        if (state->IsRunning()) state->CheckoutExit();
    }
    if (RodiSimpleLevelStreamableDataSet* data = _subscribed) {
        using S = RodiSimpleLevelStreamableAdditiveState;
        data->onIsInsideCloseRangeChanged().Remove<&S::OnCloseChanged>(*this);
        data->onIsInsideMidRangeChanged().Remove<&S::OnMidChanged>(*this);
        data->onIsInsideFarRangeChanged().Remove<&S::OnFarChanged>(*this);
    }
    _subscribed = nullptr;
}

// Entering needs the main to run on; leaving does not.
void RodiSimpleLevelStreamableAdditiveState::Follow(KespState& range, bool inside) {
    IActorState* state = range.State();
    if (inside) {
        state->CheckoutEnter(Main());
    } else {
        state->CheckoutExit();
    }
}

void RodiSimpleLevelStreamableAdditiveState::RemapRefs(const platform::RefMap& map) {
    InitializedMonoStateComponent::RemapRefs(map);
    // The range states are members held by value, so it is the reference inside each that gets
    // remapped.
    for (KespState* range : {&_farRange, &_midRange, &_closeRange}) map.RemapInPlace(range->_monoState);
}

}  // namespace varnel
