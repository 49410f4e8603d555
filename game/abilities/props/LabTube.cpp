/*
 * Runs the lab tube, which can break open in two ways. While it is occupied, OnUpdate scales up
 * one fill group after another; the last full group shatters the glass, hands the enemies to the
 * player and sets AllTubesFilled, which the state machine polls to leave the occupied state.
 * Alternatively QVLabBossTriggerEnemyTubes raises the aggro flag, and QVAgroEnemyInTube, if
 * entered at that moment, shatters the glass and sets the enemies on the player's followers.
 * LabTubeDataSet is the meeting point of both paths.
 */
#include "game/abilities/props/LabTube.h"

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainBehaviour.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AgentData.h"
#include "game/agents/AgentMovementData.h"
#include "game/agents/QVPlayerDataSet.h"
#include "platform/core/RefMap.h"
#include "platform/math/Random.h"
#include "platform/objects/Time.h"

namespace qv {

namespace {
// Gives null both for a dead reference and for an object without a main, so callers have a single
// case to test.
varnel::IMainBehaviour* MainOf(const platform::Ref<platform::Transform>& transform) {
    platform::Transform* live = transform.Get();
    return live ? live->GetSceneObject()->GetComponent<varnel::IMainBehaviour>() : nullptr;
}

// A null main or one without a receiver is skipped, which lets callers pass MainOf's result
// unchecked. A null template takes the current disable off.
void SetDisable(varnel::IMainBehaviour* main, platform::Template* disable) {
    if (auto* receiver = main ? main->TryGetDataSet<varnel::RodiDisableReceiverDataSet>() : nullptr)
        receiver->SetActiveDisablePrefab(disable);
}
}  // namespace

void LabTubeDataSet::SetAgroEnemies(bool value) {
    const bool old = _agroEnemies;
    // Stored before the event is raised, so a listener that reads AgroEnemies() already sees the
    // new value.
    _agroEnemies = value;
    if (old != value) _onAgroEnemiesChanged.Raise(Main(), old, value);
}

// Keeps no record of having run. The occupied state's _allFilled and the changed-only aggro event
// limit how often it is called.
void LabTubeDataSet::Shatter() {
    if (platform::AudioSource* source = AudioSource.Get()) source->PlayOneShot(TubeBreakSound.Get());
    for (const auto& glass : _glassTubes)
        if (platform::Transform* live = glass.Get()) live->GetSceneObject()->SetActive(false);
    const platform::Transform* moved = Main() ? Main()->MovementTransform() : nullptr;
    // Without a main or a movement transform the world's forward direction stands in.
    const platform::Vector3 forward = moved ? moved->Forward() : platform::Vector3::forward;
    for (const auto& parent : _shatterParents) {
        platform::Transform* live = parent.Get();
        if (!live) continue;
        live->GetSceneObject()->SetActive(true);
        // The blast point lies 0.3 above and 0.5 behind the parent. With up along y and forward
        // (0, 0, 1), a parent at (2, 0, 4) gives (2, 0.3, 3.5).
        props::BlowApart(*live->GetSceneObject(), 1.0f,
                         live->Position() + platform::Vector3::up * 0.3f - forward * 0.5f);
    }
}

void LabTubeStaateMachine::RemapRefs(const platform::RefMap& map) {
    MoldedStateMachineComponent::RemapRefs(map);
    // A state field added to the machine must join this list, or a copy keeps the reference it was
    // copied with.
    for (varnel::StateField* field : {&_tubesFilled, &_occupied, &_notOccupied})
        map.RemapInPlace(field->MonoState);
}

void LabTubeStaateMachine::OnBBMainEnter() {
    MoldedStateMachineComponent::OnBBMainEnter();
    _agentConditionData = &Main()->GetDataSet<AgentConditionData>();
    _labTubeData = &Main()->GetDataSet<LabTubeDataSet>();
}

void LabTubeStaateMachine::OnRequireAddTransitions() {
    using Condition = varnel::TransitionCondition;
    AddCallbackTransition(_occupied, _notOccupied,
                          Condition::FromLambda(this, 1, [this] { return !Occupied(); }));
    AddCallbackTransition(_notOccupied, _occupied,
                          Condition::FromLambda(this, 2, [this] { return Occupied(); }));
    // The flag comes from QVLabTubeOccupiedState::OnUpdate. No transition added here leaves
    // _tubesFilled, so the machine stays there.
    AddCallbackTransition(_occupied, _tubesFilled, Condition::FromLambda(this, 3, [this] {
                              return _labTubeData && _labTubeData->AllTubesFilled;
                          }));
}

void QVLabTubeOccupiedState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _labTubeData = &Main()->GetDataSet<LabTubeDataSet>();
    if (QVPlayerDataSet* possession = props::PlayerData()) possession->AbilitySelectDelay = 1.0f;
    // ShatterGlassTubes sets this back to null once the last group is full.
    SetDisable(props::Player(), _disableToPlayer.Get());
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(varnel::UpdateAction::Bind<&QVLabTubeOccupiedState::OnUpdate>(*this));
}

void QVLabTubeOccupiedState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // Runs on both ways out of the occupied state, so the enemies are released whether the tubes
    // filled or the occupant left. The fill index is not reset, and a later entry resumes at the
    // same group.
    for (const auto& tube : _labTubeData->_enemyTubeTransforms) SetDisable(MainOf(tube), nullptr);
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(varnel::UpdateAction::Bind<&QVLabTubeOccupiedState::OnUpdate>(*this));
}

void QVLabTubeOccupiedState::OnUpdate() {
    auto& groups = _labTubeData->_fillableList;
    const int count = static_cast<int>(groups.size());
    // The index stops at the last group, so this catches a tube without groups, which never counts
    // as filled.
    if (_currentFillIndex >= count) return;
    const auto& current = groups[static_cast<size_t>(_currentFillIndex)].Fillables;
    // The first entry speaks for its whole group. A group needs a live one, since an empty group
    // or a dead first reference is never passed over.
    platform::Transform* first = current.empty() ? nullptr : current.front().Get();
    // Only one group is passed over per frame; the next starts filling in the same frame.
    if (first && first->LocalScale().x == 1.0f) {
        if (_currentFillIndex == count - 1) {
            // The last group stays at full scale, so this branch is reached on each further frame;
            // the flag keeps the glass from breaking and the enemies from being added again.
            if (!_allFilled) {
                _allFilled = true;
                _labTubeData->AllTubesFilled = true;
                ShatterGlassTubes();
                QVPlayerDataSet* possession = props::PlayerData();
                for (const auto& tube : _labTubeData->_enemyTubeTransforms) {
                    varnel::IMainBehaviour* enemy = MainOf(tube);
                    if (!enemy) continue;
                    // The list is what QVAgroEnemyInTube later picks followers from; the flag
                    // below marks the enemy itself and is set even without player data.
                    if (possession) possession->MindControlledList().Add(enemy);
                    if (auto* mind = enemy->TryGetDataSet<MindControllableDataSet>())
                        mind->SetIsMindControlled(true);
                }
            }
        } else {
            ++_currentFillIndex;
        }
    }
    if (_allFilled) return;
    // The step limits the distance covered per frame. At FillSpeed 1 and a frame of 0.02 s, a
    // scale of (0, 1, 1) needs 50 frames, or one second. MoveTowards ends on the target itself,
    // which the exact comparison with 1.0f depends on.
    const float step = platform::Time::DeltaTime() * static_cast<float>(FillSpeed);
    for (const auto& fill : groups[static_cast<size_t>(_currentFillIndex)].Fillables)
        if (platform::Transform* live = fill.Get())
            live->SetLocalScale(
                platform::Vector3::MoveTowards(live->LocalScale(), platform::Vector3::one, step));
}

void QVLabTubeOccupiedState::ShatterGlassTubes() {
    SetDisable(props::Player(), nullptr);
    _labTubeData->Shatter();
}

void QVAgroEnemyInTube::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _labTubeData = &Main()->GetDataSet<LabTubeDataSet>();
    // Only changes made while this state is entered are heard; a flag that was already true on
    // entry triggers nothing.
    _labTubeData->onAgroEnemiesChanged().Add<&QVAgroEnemyInTube::OnAgroEnemiesChanged>(*this);
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(varnel::UpdateAction::Bind<&QVAgroEnemyInTube::OnUpdate>(*this));
}

void QVAgroEnemyInTube::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(varnel::UpdateAction::Bind<&QVAgroEnemyInTube::OnUpdate>(*this));
    _labTubeData->onAgroEnemiesChanged().Remove<&QVAgroEnemyInTube::OnAgroEnemiesChanged>(*this);
}

void QVAgroEnemyInTube::ShatterGlassTubes() { _labTubeData->Shatter(); }

void QVAgroEnemyInTube::OnAgroEnemiesChanged(varnel::IMainBehaviour*, bool, bool newValue) {
    // Clearing the flag raises the event as well, but there is nothing to undo.
    if (!newValue) return;
    ShatterGlassTubes();
    // A separate first pass, so all the enemies are released and tagged before any of them is told
    // of an attack.
    for (const auto& tube : _labTubeData->_enemyTubeTransforms) {
        varnel::IMainBehaviour* enemy = MainOf(tube);
        SetDisable(enemy, nullptr);
        if (auto* behaviour = platform::InterfaceCast<varnel::MainBehaviour>(enemy))
            behaviour->AddTag("GroupBoss");
    }
    QVPlayerDataSet* possession = props::PlayerData();
    for (const auto& tube : _labTubeData->_enemyTubeTransforms) {
        varnel::IMainBehaviour* enemy = MainOf(tube);
        if (!enemy) continue;
        if (auto* skills = enemy->TryGetDataSet<AbilityTypeDataSet>("Skill"))
            skills->SetCurrentSkillIndex(_skillIndexToGive);
        if (auto* style = enemy->TryGetDataSet<AgentLocomotionStyleUsageData>("LocomotionStyle"))
            style->SetCurrentLocomotionIndex(_styleIndexToGive);
        // Without a follower there is no attacker to turn on: the enemy hears of no attack.
        if (!possession || possession->MindControlledList().Elements().empty()) continue;
        // Picked anew for each enemy, so they may turn on different followers. The upper bound is
        // exclusive: three followers give index 0, 1 or 2, and the check above rules out an empty
        // range.
        const auto& followers = possession->MindControlledList().Elements();
        varnel::IMainBehaviour* follower =
            followers[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(followers.size())))];
        const platform::Transform* at = follower ? follower->MovementTransform() : nullptr;
        // The attack is reported as coming from the follower's position; without a movement
        // transform the position is a default Vector3.
        if (auto* hittable = enemy->TryGetDataSet<HittableDataSet>())
            hittable->NotifyAttack(AttackEventArg{follower, at ? at->Position() : platform::Vector3{}});
    }
}

void QVLabBossTriggerEnemyTubes::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    platform::SceneObject* object = _tubeMainObject.Get();
    auto* tube = object ? object->GetComponent<varnel::IMainBehaviour>() : nullptr;
    // The flag is set before finishing, and a missing tube or data set is passed over so that the
    // state finishes either way.
    if (auto* data = tube ? tube->TryGetDataSet<LabTubeDataSet>() : nullptr) data->SetAgroEnemies(true);
    FinishIfNot();
}

}  // namespace qv
