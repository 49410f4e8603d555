/*
 * Turns the player's position into course progress, and ties leaving a host to that progress and
 * to the player's data. The course state writes travelled distance and percentage into
 * LevelFlowDataSet; the halfway state listens to that data's highest percentage and may raise the
 * kill-host event and switch on the player's automatic timer. The UI state hears the timer flag
 * through QVPlayerDataSet and drives the countdown ring. The states never call each other: they
 * meet through data sets, main groups and signals, subscribing on entry and unsubscribing on exit.
 */
#include "game/shell/level/CourseProgress.h"

#include <algorithm>
#include <string>

#include "framework/character/RodiMovementDataSet.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/meta/UIManager.h"
#include "platform/core/Log.h"
#include "platform/splines/Spline.h"

namespace qv {

namespace {

using FlagAction = platform::Delegate<void(varnel::IMainBehaviour*, bool, bool)>;

LevelFlowDataSet* CourseFlowOf(varnel::IMainBehaviour* main) {
    return main ? main->TryGetDataSet<LevelFlowDataSet>() : nullptr;
}

QVPlayerDataSet* PlayerDataOf(varnel::IMainBehaviour* player) {
    return player ? player->TryGetDataSet<QVPlayerDataSet>() : nullptr;
}

// Does nothing, in either direction, when the state has no update behaviour. It keeps no record of
// what is subscribed, so callers hold their own flag and pass the same binding both times.
void Subscribe(varnel::MonoStateComponent& state, const varnel::UpdateAction& action, bool on) {
    varnel::IUpdateBehaviour* updates = state.UpdateBehaviour();
    if (!updates) return;
    if (on)
        updates->AddOnUpdate(action);
    else
        updates->RemoveOnUpdate(action);
}

}  // namespace

void QVLevelFlowLevelCourseHandling::OnBBMainEnter() {
    _player = QVMainGroups::Player();
    LevelFlowDataSet& data = Main()->GetDataSet<LevelFlowDataSet>();
    // Read once to decide whether to subscribe. If the method is Nothing at this point no updates
    // arrive, so a method chosen later has no effect until the next entry.
    _subscribed = data.CourseTravelHandleMethod() != CourseHandleMethod::Nothing;
    if (_subscribed)
        Subscribe(*this, varnel::UpdateAction::Bind<&QVLevelFlowLevelCourseHandling::OnUpdate>(*this), true);
}

void QVLevelFlowLevelCourseHandling::OnBBMainExit() {
    if (_subscribed)
        Subscribe(*this, varnel::UpdateAction::Bind<&QVLevelFlowLevelCourseHandling::OnUpdate>(*this), false);
    _subscribed = false;
}

void QVLevelFlowLevelCourseHandling::OnUpdate() {
    LevelFlowDataSet* data = CourseFlowOf(Main());
    varnel::IMainBehaviour* player = _player.Get();
    auto* movement = player ? player->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr;
    // A missing piece skips the frame and leaves the last written progress in place.
    if (!data || !movement || !movement->MoveTransform()) return;
    const platform::Vector3 p = movement->MoveTransform()->Position();
    // Read again on each update, so a switch between the two measuring methods takes effect while
    // the state is running.
    switch (data->CourseTravelHandleMethod()) {
        case CourseHandleMethod::DistanceFromEndPoint: {
            const platform::Transform* end = data->LevelEndPoint();
            if (!end) return;
            const platform::Vector3 endPosition = end->Position();
            // Progress here is the straight-line distance gained towards the end point, not the
            // path walked. Starting 40 away and now 10 away gives a distance of 30 and a
            // percentage of 1 - 10/40 = 0.75. At 50 away both values would be negative and are
            // held at 0.
            const float total = platform::Vector3::Distance(endPosition, data->PlayerStartedPosition());
            const float remaining = platform::Vector3::Distance(p, endPosition);
            data->SetPlayerTravelledCourseDistance(std::max(total - remaining, 0.0f));
            // A player who started at the end point has no course to travel: no progress.
            data->SetPlayerTravelledCoursePercentage(
                total > 0.0f ? std::clamp(1.0f - remaining / total, 0.0f, 1.0f) : 0.0f);
            break;
        }
        case CourseHandleMethod::Spline: {
            const platform::SplineContainer* container = data->LevelCourseSpline();
            if (!container) return;
            const platform::Spline& spline = container->GetSpline();
            // The nearest point is searched in the container's local space, so the player's world
            // position is converted first.
            const float t =
                spline.NearestParameter(container->GetSceneObject()->GetTransform().InverseTransformPoint(p));
            const float d = spline.DistanceAt(t);
            data->SetPlayerTravelledCourseDistance(d);
            // A spline of zero length reports 0 instead of dividing by zero. A distance of 15 on a
            // length of 60 gives 0.25.
            data->SetPlayerTravelledCoursePercentage(spline.Length() > 0.0f ? d / spline.Length() : 0.0f);
            break;
        }
        case CourseHandleMethod::Nothing:
            break;
    }
}

void QVLevelFlowHalfwayKillHostAndExhaleTimerEnabler::OnBBMainEnter() {
    Main()
        ->GetDataSet<LevelFlowDataSet>()
        .onHighestPlayerTravelledCoursePercentageChanged()
        .Add<&QVLevelFlowHalfwayKillHostAndExhaleTimerEnabler::OnHighestTravelledCoursePercentageChanged>(
            *this);
    _isRegistered = true;
}

void QVLevelFlowHalfwayKillHostAndExhaleTimerEnabler::OnBBMainExit() { Unsubscribe(); }

void QVLevelFlowHalfwayKillHostAndExhaleTimerEnabler::Unsubscribe() {
    // Called both by the handler, once the rule has fired, and by exit. The flag turns the later
    // call into a no-op.
    if (!_isRegistered) return;
    if (LevelFlowDataSet* data = CourseFlowOf(Main()))
        data->onHighestPlayerTravelledCoursePercentageChanged()
            .Remove<
                &QVLevelFlowHalfwayKillHostAndExhaleTimerEnabler::OnHighestTravelledCoursePercentageChanged>(
                *this);
    _isRegistered = false;
}

void QVLevelFlowHalfwayKillHostAndExhaleTimerEnabler::OnHighestTravelledCoursePercentageChanged(
    varnel::IMainBehaviour* main, float old, float now) {
    (void)main;
    (void)old;
    LevelFlowDataSet* data = CourseFlowOf(Main());
    varnel::UniqueMainListDataSet* normals = QVMainGroups::NormalEnemyGroup();
    const int normalCount = normals ? static_cast<int>(normals->MainList().size()) : 0;
    // Returning here keeps the subscription, so the rule is tested again at the next change. With
    // now at 0.5 it passes for 9 normal enemies but not for 8; a missing group counts as 0.
    if (!data || now < kHalfway || data->IsKillHostButtonTutorial() || normalCount <= kMinimumNormalEnemies)
        return;
    // The two effects are ruled out separately: a level may skip leaving the host now and still
    // get the automatic timer, or the reverse.
    if (!data->DontKillHostHalfWay())
        if (varnel::EventSignalContainer* kill = data->KillHostEvent()) kill->Raise();
    if (!data->NeverEnableAutoKillHostTimer() && !data->ExhaleAfterTwoKills())
        if (QVPlayerDataSet* player = PlayerDataOf(QVMainGroups::Player()))
            player->SetAutoKillHostTimerEnabled(true);
    // Reached even when both effects were ruled out, so the decision is not taken again until the
    // next entry.
    Unsubscribe();
}

void QVLevelFlowKillHostOnOccupyIfLastHost::OnBBMainEnter() {
    // Remembered so that exit removes the listener from the player it was added to, whatever the
    // group holds by then.
    _player = QVMainGroups::Player();
    if (QVPlayerDataSet* player = PlayerDataOf(_player.Get()))
        player->onInsideHost().Add<&QVLevelFlowKillHostOnOccupyIfLastHost::OnInsideHost>(*this);
}

void QVLevelFlowKillHostOnOccupyIfLastHost::OnBBMainExit() {
    if (QVPlayerDataSet* player = PlayerDataOf(_player.Get()))
        player->onInsideHost().Remove<&QVLevelFlowKillHostOnOccupyIfLastHost::OnInsideHost>(*this);
}

void QVLevelFlowKillHostOnOccupyIfLastHost::OnInsideHost(varnel::IMainBehaviour* player) {
    (void)player;
    LevelFlowDataSet* data = CourseFlowOf(Main());
    // The condition is asked at the moment a host is entered, not when the state is, so it
    // reflects the level as it stands then.
    if (!data || !data->KillLastHostIfLastEnemyCondition()) return;
    QVPlayerDataSet* playerData = PlayerDataOf(QVMainGroups::Player());
    if (!playerData) return;
    varnel::IMainBehaviour* host = playerData->HostMain();
    // Casts across from the main interface to reach ToString. A null host, or one that is not an
    // Object, logs an empty name and does not hold back the signal.
    auto* hostObject = host ? dynamic_cast<platform::Object*>(host) : nullptr;
    platform::Log::Message("host main is : " + (hostObject ? hostObject->ToString() : std::string()));
    if (varnel::EventSignalContainer* force = _forceKillHost.Get()) force->Raise();
    platform::Log::Message("force kill host raised");
}

QVPlayerDataSet* QVLevelUIKillHostButtonUIHandler::PlayerData() const { return PlayerDataOf(_player.Get()); }

LevelFlowDataSet* QVLevelUIKillHostButtonUIHandler::FlowData() const { return CourseFlowOf(Main()); }

// Level data, UI manager and button may each be missing; the call then changes nothing, so callers
// need no checks.
void QVLevelUIKillHostButtonUIHandler::ShowButton(bool show) {
    LevelFlowDataSet* data = FlowData();
    UIManager* ui = data ? data->GetUIManager() : nullptr;
    if (ui && ui->KillHostButton) ui->KillHostButton->SetActive(show);
}

void QVLevelUIKillHostButtonUIHandler::SetTimerVisuals(bool on) {
    LevelFlowDataSet* data = FlowData();
    UIManager* ui = data ? data->GetUIManager() : nullptr;
    if (platform::Image* ring = ui ? ui->KillHostTimerImage() : nullptr) ring->SetEnabled(on);
    // The ring is set on every call, but the update action is added or removed only when the state
    // changes. Two calls with true in a row would otherwise subscribe twice.
    if (on == _timerSubscribed) return;
    _timerSubscribed = on;
    Subscribe(*this,
              varnel::UpdateAction::Bind<&QVLevelUIKillHostButtonUIHandler::OnUpdateTimerVisuals>(*this), on);
}

void QVLevelUIKillHostButtonUIHandler::OnBBMainEnter() {
    _player = QVMainGroups::Player();
    QVPlayerDataSet* player = PlayerData();
    LevelFlowDataSet& data = Main()->GetDataSet<LevelFlowDataSet>();
    if (!player) return;
    // The listeners below report changes only, so the current values are applied by hand first,
    // here for the button and further down for the ring.
    ShowButton(player->HostCanBeKilledWillingly() && !data.KillHostButtonDisabled());
    player->onHostCanBeKilledWillinglyChanged()
        .Add<&QVLevelUIKillHostButtonUIHandler::OnHostCanBeKilledWillinglyChanged>(*this);
    SetTimerVisuals(player->AutoKillHostTimerEnabled());
    player->onAutoKillHostTimerEnabledChanged()
        .Add<&QVLevelUIKillHostButtonUIHandler::OnAutoKillHostTimerEnabledChanged>(*this);
    if (varnel::EventSignalContainer* request = _requestShowKillHostButton.Get())
        request->Register<&QVLevelUIKillHostButtonUIHandler::OnRequestShowKillHostButton>(*this);
}

void QVLevelUIKillHostButtonUIHandler::OnBBMainExit() {
    // Runs before the player is looked up, so the ring is hidden and the updates stop even if the
    // player is gone.
    if (_timerSubscribed) SetTimerVisuals(false);
    if (QVPlayerDataSet* player = PlayerData()) {
        player->onHostCanBeKilledWillinglyChanged()
            .Remove<&QVLevelUIKillHostButtonUIHandler::OnHostCanBeKilledWillinglyChanged>(*this);
        player->onAutoKillHostTimerEnabledChanged()
            .Remove<&QVLevelUIKillHostButtonUIHandler::OnAutoKillHostTimerEnabledChanged>(*this);
    }
    if (varnel::EventSignalContainer* request = _requestShowKillHostButton.Get())
        request->Unregister<&QVLevelUIKillHostButtonUIHandler::OnRequestShowKillHostButton>(*this);
}

void QVLevelUIKillHostButtonUIHandler::OnHostCanBeKilledWillinglyChanged(varnel::IMainBehaviour* player,
                                                                         bool old, bool now) {
    (void)player;
    (void)old;
    LevelFlowDataSet* data = FlowData();
    // Missing level data counts as not disabled, so the button then follows the player's flag
    // alone.
    ShowButton(now && !(data && data->KillHostButtonDisabled()));
}

void QVLevelUIKillHostButtonUIHandler::OnAutoKillHostTimerEnabledChanged(varnel::IMainBehaviour* player,
                                                                         bool old, bool now) {
    (void)player;
    (void)old;
    SetTimerVisuals(now);
}

// An explicit request skips both the player's flag and the level's disabled setting. The next
// change of the player's flag decides the button's state again.
void QVLevelUIKillHostButtonUIHandler::OnRequestShowKillHostButton() { ShowButton(true); }

void QVLevelUIKillHostButtonUIHandler::OnUpdateTimerVisuals() {
    LevelFlowDataSet* data = FlowData();
    UIManager* ui = data ? data->GetUIManager() : nullptr;
    QVPlayerDataSet* player = PlayerData();
    // The ring empties as the timer advances: at a percentage of 0.25 the fill is 0.75.
    if (platform::Image* ring = ui ? ui->KillHostTimerImage() : nullptr; ring && player)
        ring->fillAmount = 1.0f - player->ExhaleTimer().Percentage();
}

}  // namespace qv
