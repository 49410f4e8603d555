/*
 * Fires named moments from the normalised time of a playing animation, and builds windows and
 * groups of windows on them. A tick compares the wrapped time with the moments; a fired moment
 * reaches the windows registered on it, which raise start or end and switch their while-update on
 * or off, and groups listen to those windows in turn. The ID tables hold pointers into the
 * authored vectors. Entry resets the moments and connects windows and groups before it subscribes
 * to the update; exit takes these hooks off again.
 */
#include "framework/character/animation/RodiAnimationMomentState.h"

#include <cmath>

#include "framework/foundation/math/VMath.h"
#include "platform/objects/Time.h"

namespace varnel {

namespace {
using MomentEvent = AnimPlayMoment::MomentEvent;
using WindowEvent = MomentWindow::WindowEvent;
}  // namespace

void MomentWindow::Register(RodiAnimationMomentState& momentState) {
    _momentState = &momentState;
    // An ID that is not defined gives null, and the window then lacks that side: without a start
    // moment it does not open, without an end moment it stays open until Unregister.
    _startMoment = momentState.GetMoment(_startMomentID);
    _endMoment = momentState.GetMoment(_endMomentID);
    if (_startMoment) _startMoment->onMomentPassed().Add<&MomentWindow::OnStart>(*this);
    if (_endMoment) _endMoment->onMomentPassed().Add<&MomentWindow::OnEnd>(*this);
}

void MomentWindow::Unregister() {
    if (_startMoment) _startMoment->onMomentPassed().Remove<&MomentWindow::OnStart>(*this);
    if (_endMoment) _endMoment->onMomentPassed().Remove<&MomentWindow::OnEnd>(*this);
    // Needed for a window that is still open at exit, whose while-update would otherwise go on
    // ticking.
    if (_momentState)
        _updateWhileWindow.UnregisterUpdate(
            *_momentState, platform::Delegate<void()>::Bind<&MomentWindow::WhileWindow>(*this));
}

void MomentWindow::OnStart(AnimPlayMoment&) {
    // Listeners hear the start before this window's while-update is registered, so the start comes
    // ahead of the first while-event.
    _onStartMoment.Raise(*this);
    // The field registers once until unregistered, so a start before the end keeps one handler.
    if (_momentState)
        _updateWhileWindow.RegisterUpdate(
            *_momentState, platform::Delegate<void()>::Bind<&MomentWindow::WhileWindow>(*this));
}

void MomentWindow::OnEnd(AnimPlayMoment&) {
    _onEndMoment.Raise(*this);
    if (_momentState)
        _updateWhileWindow.UnregisterUpdate(
            *_momentState, platform::Delegate<void()>::Bind<&MomentWindow::WhileWindow>(*this));
}

float MomentWindow::CalculateAndGetWindowPercentage() const {
    if (!_startMoment || !_endMoment || !_momentState) return 0.0f;
    // With a start of 0.2 and an end of 0.6, a time of 0.3 gives 0.25, 0.7 gives 1.25 and 0.1
    // gives -0.25. Values outside 0..1 are how IsInsideWindow tells that the window is closed.
    return VMath::GetPercentage(static_cast<float>(_startMoment->Moment),
                                static_cast<float>(_endMoment->Moment),
                                static_cast<float>(_momentState->NormalizedTime()));
}

MomentWindow* MomentWindowGroup::GetWindow(const std::string& id) const {
    return _momentState ? _momentState->GetWindow(id) : nullptr;
}

MomentWindow* MomentWindowGroup::FirstWindow() const {
    // First means first in the list, not earliest in time. If that ID has no window the result is
    // null, and the group raises no start event even when later IDs exist.
    return _groupedWindowIDs.empty() ? nullptr : GetWindow(_groupedWindowIDs.front());
}

MomentWindow* MomentWindowGroup::LastWindow() const {
    return _groupedWindowIDs.empty() ? nullptr : GetWindow(_groupedWindowIDs.back());
}

void MomentWindowGroup::Register(RodiAnimationMomentState& momentState) {
    // Must be set before the lookups below, because GetWindow goes through it.
    _momentState = &momentState;
    for (const std::string& id : _groupedWindowIDs) {
        if (MomentWindow* window = GetWindow(id))
            window->whileWindowUpdate().Add<&MomentWindowGroup::OnWhileWindow>(*this);
    }
    if (MomentWindow* first = FirstWindow())
        first->onStartMoment().Add<&MomentWindowGroup::OnFirstStarted>(*this);
    if (MomentWindow* last = LastWindow()) last->onEndMoment().Add<&MomentWindowGroup::OnLastEnded>(*this);
}

void MomentWindowGroup::Unregister() {
    // A group that was not registered has no handlers to remove.
    if (!_momentState) return;
    for (const std::string& id : _groupedWindowIDs) {
        if (MomentWindow* window = GetWindow(id))
            window->whileWindowUpdate().Remove<&MomentWindowGroup::OnWhileWindow>(*this);
    }
    if (MomentWindow* first = FirstWindow())
        first->onStartMoment().Remove<&MomentWindowGroup::OnFirstStarted>(*this);
    if (MomentWindow* last = LastWindow()) last->onEndMoment().Remove<&MomentWindowGroup::OnLastEnded>(*this);
}

void MomentWindowGroup::OnWhileWindow(MomentWindow&) {
    // Once per engine frame, however many of its windows are open.
    const int frame = platform::Time::FrameCount();
    // With two windows open on frame 120, the first call raises the event and the second returns
    // here; frame 121 raises it again. _hasUpdated is needed because _lastUpdateTime starts at 0,
    // which would otherwise swallow an update on frame 0.
    if (_hasUpdated && frame == _lastUpdateTime) return;
    _hasUpdated = true;
    _lastUpdateTime = frame;
    _whileGroupUpdate.Raise(*this);
}

void RodiAnimationMomentState::OnInitialize(IScriptableObjectPool* pool) {
    (void)pool;
    BuildTables();
}

void RodiAnimationMomentState::BuildTables() {
    // Called from initialisation, from entry and from each lookup, so other states can find a
    // moment before this one has been entered. The tables store addresses of vector elements, so
    // the three setup vectors must not grow, shrink or be reassigned once this has run.
    if (_tablesBuilt) return;
    _tablesBuilt = true;
    // A repeated ID keeps its first entry.
    for (AnimPlayMoment& moment : _momentSetups) _momentDictionary.TryAdd(moment.MomentID, &moment);
    for (MomentWindow& window : _momentWindowSetups) _momentWindowDict.TryAdd(window.WindowID(), &window);
    for (MomentWindowGroup& group : _momentWindowGroupSetup)
        _momentWindowGroupDict.TryAdd(group.GroupID(), &group);
}

AnimPlayMoment* RodiAnimationMomentState::GetMoment(const std::string& id) {
    BuildTables();
    AnimPlayMoment** found = _momentDictionary.Find(id);
    // Find returns a pointer to the stored pointer, hence the extra dereference.
    return found ? *found : nullptr;
}

MomentWindow* RodiAnimationMomentState::GetWindow(const std::string& id) {
    BuildTables();
    MomentWindow** found = _momentWindowDict.Find(id);
    return found ? *found : nullptr;
}

MomentWindowGroup* RodiAnimationMomentState::GetWindowGroup(const std::string& id) {
    BuildTables();
    MomentWindowGroup** found = _momentWindowGroupDict.Find(id);
    return found ? *found : nullptr;
}

platform::AnimationState* RodiAnimationMomentState::PrimeState() const {
    // Null when the main has no play data under the key, which makes NormalizedTime 0 and OnUpdate
    // idle.
    return _animPlayDataSet ? _animPlayDataSet->PlayData().PrimeState() : nullptr;
}

double RodiAnimationMomentState::NormalizedTime() const {
    platform::AnimationState* prime = PrimeState();
    if (!prime) return 0.0;
    // Dividing by exactly 1 would turn a finished clip's 1.0 into 0 and make it look like a new
    // loop. With 1.0001, 1.0 stays 1.0 and 2.25 becomes 2.25 - 2.0002 = 0.2498.
    return std::fmod(static_cast<double>(prime->NormalizedTime()), 1.0001);
}

void RodiAnimationMomentState::OnBBMainEnter() {
    InitializedMonoStateComponent::OnBBMainEnter();
    BuildTables();
    const GenericKey* key = _animPlayDataKey.Get();
    _animPlayDataSet = key ? Main()->TryGetDataSet<RodiAnimPlayDataSet>(key->ID()) : nullptr;
    // Clears the passed marks left from an earlier entry, which would keep those moments from
    // firing again.
    for (AnimPlayMoment* moment : _momentDictionary.Values()) moment->ResetMoment();
    for (MomentWindow& window : _momentWindowSetups) window.Register(*this);
    for (MomentWindowGroup& group : _momentWindowGroupSetup) group.Register(*this);
    // A leftover of 0.8 from the previous entry would make a first reading of 0.1 look like a
    // wrap.
    _previousModTime = 0.0;
    // Kept so that exit removes the handler from the same update behaviour that got it.
    _subscribedUpdate = UpdateBehaviour();
    if (IUpdateBehaviour* update = _subscribedUpdate.Get())
        update->AddOnUpdate(UpdateAction::Bind<&RodiAnimationMomentState::OnUpdate>(*this));
}

void RodiAnimationMomentState::OnBBMainExit() {
    InitializedMonoStateComponent::OnBBMainExit();
    for (MomentWindow& window : _momentWindowSetups) window.Unregister();
    for (MomentWindowGroup& group : _momentWindowGroupSetup) group.Unregister();
    if (IUpdateBehaviour* update = _subscribedUpdate.Get())
        update->RemoveOnUpdate(UpdateAction::Bind<&RodiAnimationMomentState::OnUpdate>(*this));
    _subscribedUpdate = nullptr;
}

void RodiAnimationMomentState::OnUpdate() {
    platform::AnimationState* prime = PrimeState();
    // Not played yet, or paused: wait without recording a time.
    if (!prime || prime->EffectiveSpeed() == 0.0f) return;
    // A time that has gone backwards means a new loop. Going from 0.95 to a raw 1.05, the wrapped
    // time is about 0.05, so the moments are reset and one at 0.03 fires again in this same
    // update.
    if (NormalizedTime() < _previousModTime) {
        for (AnimPlayMoment* moment : _momentDictionary.Values()) moment->ResetMoment();
    }
    // Read anew for each moment: a moment's listeners may move the animation.
    for (AnimPlayMoment* moment : _momentDictionary.Values()) {
        // The comparison includes equality, so a moment at 0 fires on the first playing tick.
        // Moments already passed in this loop also meet it, and the passed mark keeps them from
        // firing twice.
        if (NormalizedTime() >= moment->Moment) moment->InvokeMomentIfNotPassed();
    }
    // Taken after the listeners have run, so a jump made by one of them is recorded here and not
    // mistaken for a new loop on the next tick.
    _previousModTime = NormalizedTime();
}

}  // namespace varnel
