#pragma once

// Agents as a level has them, from the game's own components: the walker on a path mover, the
// standard mind, the branch an occupiable agent runs, its senses and the player creature riding a
// host. The agent benchmarks build their scenes from these.

#include <initializer_list>
#include <string>

#include "framework/states/StateComponents.h"
#include "game/agents/AIAgentDataSet.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/PlayerCharacterManifest.h"
#include "game/possession/host/HostSideStates.h"
#include "game/possession/host/LeavingHostStates.h"
#include "game/possession/host/PlayerMindStates.h"
#include "game/possession/minds/EnemyMinds.h"
#include "game/possession/perception/AgentPerceptionStates.h"
#include "game/possession/perception/MindAbilityCasting.h"
#include "game/possession/perception/TargetSelectionStates.h"
#include "platform/math/Vector3.h"
#include "platform/objects/SceneObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/physics/Rigidbody.h"

namespace bench {

// A state of type T alone on a new object under `parent` (none: at the root).
template <class T>
T* StateOn(const std::string& name, platform::Transform* parent = nullptr) {
    return platform::SceneObject::Create(name, parent)->AddComponent<T>();
}

// A body that gravity leaves alone, driven by a path mover with its seeker.
inline void Walker(qv::AgentManifest& m) {
    auto* body = m.GetSceneObject()->AddComponent<platform::Rigidbody>();
    body->SetUseGravity(false);
    m._movementData._rigidbody = body;
    auto* path = StateOn<qv::QVPathfindingState>("Path");
    path->_seeker = m.GetSceneObject()->AddComponent<platform::Seeker>();
    m._agentAIData.PathfindingState = path;
}

// The standard mind (patrol, chase, suspicious search), initialised and not entered: the patrol
// walks `origin` plus each offset in turn, waiting `wait` seconds at each. The mind goes on `object`
// (none: a new one) and its states on objects under `holder` (none: at the root); the chase
// measures from and stops at its own object, so a level keeps the states under the agent.
inline qv::AgentStateMachineStandartMind* StandardMind(platform::Vector3 origin,
                                                       std::initializer_list<platform::Vector3> offsets,
                                                       float wait, platform::Transform* holder = nullptr,
                                                       platform::SceneObject* object = nullptr) {
    auto* patrol = StateOn<qv::AgentMindPatrollingState>("Patrol", holder);
    for (platform::Vector3 offset : offsets) {
        auto* point = &platform::SceneObject::Create("Point")->GetTransform();
        point->SetPosition(origin + offset);
        patrol->PatrollingPoints.push_back({point, wait});
    }
    auto* chase = StateOn<qv::AgentMindChaseState>("Chase", holder);
    auto* search = StateOn<qv::AgentMindSuspiciousState>("Search", holder);
    auto* mind = object ? object->AddComponent<qv::AgentStateMachineStandartMind>()
                        : StateOn<qv::AgentStateMachineStandartMind>("Mind", holder);
    mind->_initialState.MonoState = patrol;
    mind->_patrollingState.MonoState = patrol;
    mind->_chasingState.MonoState = chase;
    mind->_suspiciousState.MonoState = search;
    for (varnel::InitializedMonoStateComponent* state :
         {static_cast<varnel::InitializedMonoStateComponent*>(patrol),
          static_cast<varnel::InitializedMonoStateComponent*>(chase),
          static_cast<varnel::InitializedMonoStateComponent*>(search)})
        state->Initialize(nullptr);
    mind->Initialize(nullptr);
    return mind;
}

// The branch an occupiable agent runs: its own mind, the occupied side while the player is inside
// it, the follower's mind while mind-controlled. Initialised and entered with `agent`.
inline qv::AgentOccupiedBranchState* Branch(qv::PooledAgent* agent, varnel::MonoStateComponent* own,
                                            varnel::MonoStateComponent* occupied,
                                            varnel::MonoStateComponent* controlled) {
    auto* branch = StateOn<qv::AgentOccupiedBranchState>("Branch");
    branch->_initial.MonoState = own;
    branch->_notOccupied.MonoState = own;
    branch->_occupied.MonoState = occupied;
    branch->_mindControlled.MonoState = controlled;
    branch->Initialize(nullptr);
    branch->CheckoutEnter(agent);
    return branch;
}

// What an agent hostile to `hostileTag` sees by: its view cone on the hostile layers, hidden by
// `obstacles`, and its casting line blocked by `blocking`. For the manifest's author.
inline void Sight(qv::AgentManifest& m, const std::string& hostileTag, platform::LayerMask hostiles,
                  platform::LayerMask obstacles, platform::LayerMask blocking) {
    auto& sight = m._lineOfSightDetectionData;
    sight._hostileLayerMask = hostiles;
    sight._obstacleLayerMask = obstacles;
    sight._hostileTags = {hostileTag};
    m._agentTargetingData._targetingBlockTestLayer = blocking;
    m._targetableData._isTargetable = true;
}

// A decision to cast of type T, initialised: it casts when the line to the target ends at a collider
// tagged `hostileTag`. On `object` (none: a new one).
template <class T>
T* Casting(const std::string& hostileTag, platform::SceneObject* object = nullptr) {
    auto* casting = object ? object->AddComponent<T>() : StateOn<T>("Casting");
    casting->_allowedColliderTags = {hostileTag};
    casting->Initialize(nullptr);
    return casting;
}

// Enters the agent's senses: the look through its view cone, the choice of its nearest target and,
// when given, the decision to cast at it.
inline void EnterSenses(qv::PooledAgent* agent, const qv::TwoAgentsScene& scene,
                        varnel::MonoStateComponent* casting) {
    auto* sight = StateOn<qv::AgentLineOfSightDetectionState>("Sight");
    sight->_lookRayPivot.Key = scene.lookPivot;
    sight->_targetLookPivot = scene.lookPivot;
    sight->CheckoutEnter(agent);
    StateOn<qv::AgentCurrentTargetFieldOfViewSelectionState>("Choice")->CheckoutEnter(agent);
    if (casting) casting->CheckoutEnter(agent);
}

// The player creature at `position`: a weightless body with its particle body as a child.
inline qv::PooledAgent* Creature(qv::TwoAgentsScene& scene, platform::Vector3 position) {
    return scene.Agent("Player", position, "Player", [](qv::AgentManifest& m) {
        platform::SceneObject* object = m.GetSceneObject();
        auto* body = object->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        m._movementData._rigidbody = body;
        m._agentReferenceData.Collider = object->GetComponent<platform::BoxCollider>();
        auto* blob = platform::SceneObject::Create("Blob", &object->GetTransform())
                         ->AddComponent<platform::ParticleSystem>();
        object->AddComponent<qv::PlayerCharacterManifest>()->_playerCharacterData.BlobParticle = blob;
    });
}

// The creature inside `host` with a countdown that never runs out: the host is set and occupied,
// and the inside-host side of the player's mind is entered (the rider's placement, the exhale
// countdown, the automatic kill check and the gated casting check).
inline void RideHost(qv::PooledAgent* player, qv::PooledAgent* host) {
    auto& data = player->GetDataSet<qv::QVPlayerDataSet>();
    data.SetAutoKillHostTimerEnabled(true);
    data.ExhaleTimer().SetDuration(1e9f);
    data.SetHostMain(host);
    host->GetDataSet<qv::AgentConditionData>().SetOccupied(true);
    auto* casting = StateOn<qv::PlayerMindAbilityCasting>("State");
    casting->Initialize(nullptr);
    for (varnel::MonoStateComponent* state :
         {static_cast<varnel::MonoStateComponent*>(StateOn<qv::QVPlayerMindInsideHost>("State")),
          static_cast<varnel::MonoStateComponent*>(StateOn<qv::PlayerInsideHostTimerToExhale>("State")),
          static_cast<varnel::MonoStateComponent*>(StateOn<qv::OccupiedAutoKillHostMind>("State")),
          static_cast<varnel::MonoStateComponent*>(casting)})
        state->CheckoutEnter(player);
}

}  // namespace bench
