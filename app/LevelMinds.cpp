#include "app/LevelMinds.h"

#include <utility>

#include "app/ContentAssets.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/states/composites/CompositeStates.h"
#include "game/abilities/DamageAppliers.h"
#include "game/abilities/level/SmallLevelObjects.h"
#include "game/abilities/ranged/AbilityDataSets.h"
#include "game/abilities/ranged/CloseAbilities.h"
#include "game/agents/AIAgentDataSet.h"
#include "game/content/AbilityTemplates.h"
#include "game/possession/minds/EnemyMinds.h"
#include "game/possession/minds/RoleMinds.h"
#include "game/possession/movement/MovementStates.h"
#include "game/possession/perception/AgentPerceptionStates.h"
#include "game/possession/perception/MindAbilityCasting.h"
#include "game/possession/perception/TargetSelectionStates.h"
#include "platform/math/LayerMask.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/physics/Collider.h"

namespace qvplay::level {

namespace {

// The bomber's blast: asked for within this many units of the player, hitting within the radius
// for its damage times the bomber's power, and lasting long enough for the bodies in it to touch
// it.
constexpr float kBlastTrigger = 2.0f;
constexpr float kBlastRadius = 3.0f;
constexpr float kBlastDamage = 10.0f;
constexpr float kBlastTime = 0.3f;
constexpr float kBomberHealth = 30.0f;
// How far along its path ahead of it an agent steers for.
constexpr float kLookAhead = 0.2f;

varnel::GenericKey* TurnSpeed() {
    return OfLevel<varnel::GenericKey>("turn speed", [] { return Key("TurnSpeed"); });
}

// What a free agent walks and sees by: its path mover, whose velocity becomes its desired one, and
// its sight of the player with the choice of its target, all run while it is free by the returned
// object's states; its mind goes on that object too.
SceneObject* FreeSide(SceneObject& running, qv::AgentManifest& m) {
    auto* path = On<qv::QVPathfindingState>(running, "Path");
    path->_seeker = m.GetSceneObject()->AddComponent<platform::Seeker>();
    path->Pathfinding().MaxSpeed = kWalkSpeed;
    // The mover's speed shrinks with the path left beyond its steering point: a short look-ahead
    // brings the agent within its end distance instead of leaving it that far short of the end.
    path->Pathfinding().InterpolatorWaypointDistance = kLookAhead;
    m._agentAIData.PathfindingState = path;
    m._turnSpeed.CopyAllFrom({kTurnSpeed, kTurnSpeed, 0.0f});
    // The player, or the host it rides, which takes the player's tag and layer.
    qv::AgentLineOfSightDetectionData& sight = m._lineOfSightDetectionData;
    sight._hostileLayerMask = platform::LayerMask((1 << kPlayerLayer) | (1 << qv::kBodyLayer));
    sight._obstacleLayerMask = platform::LayerMask(1 << qv::kWallLayer);
    sight._hostileTags = {"Player"};
    // What stands between it and its target: walls. Not the bodies' layer, which holds the agent's
    // own body, in the way of the line it tests from above its middle to a near target.
    m._agentTargetingData._targetingBlockTestLayer =
        platform::LayerMask((1 << kPlayerLayer) | (1 << qv::kWallLayer));

    SceneObject* own = Together(running, "Own");
    own->AddComponent<qv::AgentPathfindingDesiredVelocityState>()->_turnSpeedAttributeKey = TurnSpeed();
    auto* look = own->AddComponent<qv::AgentLineOfSightDetectionState>();
    look->_lookRayPivot.Key = Parts().scene->lookPivot;
    look->_targetLookPivot = Parts().scene->lookPivot;
    own->AddComponent<qv::AgentCurrentTargetFieldOfViewSelectionState>();
    return own;
}

// The mind of that kind on the free side, beginning with the patrol over `points`, each waited at
// for `wait` seconds. The patrol stands under the mind's object, apart from the chase, which
// measures from its own object.
template <class TMind>
TMind* PatrollingMind(SceneObject& own, const std::vector<Vector3>& points, float wait) {
    auto* mind = own.AddComponent<TMind>();
    auto* patrol = On<qv::AgentMindPatrollingState>(own, "Patrol");
    for (const Vector3& at : points) {
        SceneObject* point = SceneObject::Create("Patrol Point");
        point->GetTransform().SetPosition(at);
        patrol->PatrollingPoints.push_back({&point->GetTransform(), wait});
    }
    mind->_initialState.MonoState = patrol;
    mind->_patrollingState.MonoState = patrol;
    return mind;
}

varnel::MonoStateComponent* Runner(SceneObject& own) {
    return own.GetComponent<varnel::GameObjectMultiState>();
}

}  // namespace

OwnMind StandardMind(std::vector<Vector3> patrol, float wait, float rest) {
    return [patrol = std::move(patrol), wait, rest](SceneObject& running, qv::AgentManifest& m) {
        // Its mind uses the skill again only once the cooldown has run down; the rider's taps do not
        // wait for it.
        for (qv::Ability& ability : m._skillAbilityData._abilities)
            if (ability.AbilityCooldown <= 0.0f) ability.AbilityCooldown = rest;
        SceneObject* own = FreeSide(running, m);
        auto* mind = PatrollingMind<qv::AgentStateMachineStandartMind>(*own, patrol, wait);
        mind->_chasingState.MonoState = On<qv::AgentMindChaseState>(*own, "Chase");
        mind->_suspiciousState.MonoState = On<qv::AgentMindSuspiciousState>(*own, "Search");
        // Its skill on the player within the skill's range, on a clear line to it.
        own->AddComponent<qv::AgentMindAbilityCastingNotOccupied>()->_allowedColliderTags = {"Player"};
        return Runner(*own);
    };
}

OwnMind ChickenMind(std::vector<Vector3> patrol, float wait, float fleeDistance) {
    return [patrol = std::move(patrol), wait, fleeDistance](SceneObject& running, qv::AgentManifest& m) {
        SceneObject* own = FreeSide(running, m);
        auto* mind = PatrollingMind<qv::AgentStateMachineChickenMind>(*own, patrol, wait);
        auto* escape = On<qv::ChickenMindEscapeState>(*own, "Escape");
        escape->_turnSpeedAttributeKey = TurnSpeed();
        escape->_escapeTriggerDistance = fleeDistance;
        mind->_escapingState.MonoState = escape;
        return Runner(*own);
    };
}

platform::Template* Explosive(float radius) {
    return OfLevel<platform::Template>("Explode " + std::to_string(radius), [radius] {
        LevelParts& parts = Parts();
        platform::Template* blast =
            qv::PooledStateTemplate<qv::ExplosionManifest, qv::QVDoDamageOnCollisionState>(
                "Blast", [&](qv::ExplosionManifest&, qv::QVDoDamageOnCollisionState& damage) {
                    SceneObject* root = damage.GetSceneObject();
                    auto* sphere = root->AddComponent<platform::SphereCollider>();
                    sphere->SetIsTrigger(true);
                    sphere->SetRadius(radius);
                    damage._detector = root->AddComponent<varnel::TriggerDetector>();
                    damage._physicalHitEvent = parts.hit;
                    damage._autoStop = true;
                    damage._autoStopDelay = kBlastTime;
                });

        // The blast comes from the bomber's pool.
        return AbilityTemplate<qv::ExplodeAbilityManifest, qv::ExplodeAbilityState, SpawningAbilityMain>(
            "Explode", [&](qv::ExplodeAbilityManifest& manifest, qv::ExplodeAbilityState& state) {
                manifest._data.SetExplosionMainPrefab(blast);
                state._explosionPivot.Key = Keys().spine;
                state._forceExhaleEvent = parts.killHostRequest;
            });
    });
}

OwnMind BomberMind(std::vector<Vector3> patrol, float wait, float triggerDistance) {
    return [patrol = std::move(patrol), wait, triggerDistance](SceneObject& running, qv::AgentManifest& m) {
        SceneObject* own = FreeSide(running, m);
        auto* mind = PatrollingMind<qv::AgentStateMachineSuicideBomberMind>(*own, patrol, wait);
        SceneObject* chasing = Together(*own, "Chase");
        chasing->AddComponent<qv::AgentMindChaseState>();
        chasing->AddComponent<qv::QVSuicideBomberExplosionTriggerCheck>()->_triggerDistance = triggerDistance;
        mind->_chasingState.MonoState = Runner(*chasing);
        return Runner(*own);
    };
}

PooledAgent* Bomber(const std::string& name, Vector3 at, std::vector<Vector3> patrol) {
    OwnMind mind = BomberMind(std::move(patrol), 1.0f, kBlastTrigger);
    return Host(name, at, Explosive(kBlastRadius), [mind](SceneObject& running, qv::AgentManifest& m) {
        m._healthData.CopyAllFrom({kBomberHealth, kBomberHealth, 0.0f});
        m._skillAbilityData._abilities.front().AbilityDamage = kBlastDamage;
        return mind(running, m);
    });
}

}  // namespace qvplay::level
