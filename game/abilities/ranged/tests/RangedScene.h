#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/character/RodiGeneralAbilityDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/RodiMain.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/GenericKey.h"
#include "game/abilities/TentacleAbilityUserDataSet.h"
#include "game/abilities/tests/AbilityScene.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentData.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/agents/CharacterDataSet.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

// A shooter host and a dummy target standing apart on the z axis, and pooled ability mains whose
// states run for the shooter; shared by the ranged ability tests and their benchmark.
namespace qv::testing {

// An ability main that takes what it spawns from the scene's keeper.
class PooledAbilityMain : public platform::Cloneable<PooledAbilityMain, varnel::RodiMain> {
  public:
    varnel::IScriptableObjectPool* SOPool() override { return nullptr; }
    varnel::IGameObjectPoolKeeper* GOPool() override { return pool; }
    varnel::IGameObjectPoolKeeper* pool = nullptr;
};

// What one actor carries.
struct ActorRecords {
    AbilityUsageDataSet usage;
    AbilityTypeDataSet skills;
    varnel::RodiNumericAttributeDataSet cooldown{1.0f, 10.0f, 0.0f};
    varnel::RodiNumericAttributeDataSet aiming{1.0f, 10.0f, 0.0f};
    varnel::RodiNumericAttributeDataSet projectileSpeed{1.0f, 10.0f, 0.0f};
    varnel::RodiMovementDataSet movement;
    AgentTargetingDataSet targeting;
    CharacterDataSet character;
    AgentShootingData shooting;
    varnel::RodiDisableReceiverDataSet disables;
    TentacleAbilityUserDataSet tentacles;
};

// Keeps an actor's records on its object, so they live exactly as long as the main reading them.
class ActorRecordsHolder : public platform::Cloneable<ActorRecordsHolder> {
  public:
    ActorRecords records;
};

struct RangedActor {
    AbilityUser* main = nullptr;
    ActorRecords* records = nullptr;
    platform::Rigidbody* body = nullptr;
    platform::BoxCollider* collider = nullptr;
    // One unit above the feet: the bullet pivot of a shooter, the body point of a target.
    platform::Transform* point = nullptr;
    platform::AnimationDeck* deck = nullptr;
    platform::SceneObject* Object() const { return main->GetSceneObject(); }
};

class RangedScene {
  public:
    RangedScene();

    // A weightless actor at `at` facing +z with an engine tag, a body collider, a model with an
    // animation deck and one skill (cooldown 0.4, damage 10); its point is published under `pointKey`.
    RangedActor Actor(const std::string& name, platform::Vector3 at, const std::string& tag);
    // The shooter aiming at the target, both standing.
    void Stage(platform::Vector3 targetAt = {0, 0, 6});

    // An inactive-built ability object whose manifest and state `author` sets up; initialised, with
    // the shooter as its user, hits and finish counted. Not entered.
    template <class TState, class TManifest>
    TState* Ability(const std::function<void(TManifest&, TState&)>& author = {}) {
        platform::SceneObject* object = AbilityObject();
        auto* manifest = object->AddComponent<TManifest>();
        auto* state = object->AddComponent<TState>();
        state->_physicalHitEvent = hitEvent;
        if (author) author(*manifest, *state);
        FinishAbility(*object);
        return state;
    }
    varnel::RodiGeneralAbilityDataSet& General() const {
        return abilityMain->GetDataSet<varnel::RodiGeneralAbilityDataSet>();
    }
    // A pooled template of one object carrying a T (and whatever `more` adds).
    template <class T>
    platform::Template* Pooled(const std::string& name,
                               const std::function<void(platform::SceneObject&, T&)>& more = {}) {
        platform::Template* made = platform::Template::Create(name);
        platform::SceneObject* root = made->Root();
        root->AddComponent<varnel::GOPoolMember>();
        T* component = root->AddComponent<T>();
        if (more) more(*root, *component);
        return made;
    }
    // A pooled bullet with a weightless body and a small solid sphere.
    platform::Template* Bullet();

    varnel::PMDefaultHandledGameObjectPool* keeper = nullptr;
    varnel::TransformCVK* pointKey = nullptr;
    varnel::GenericKey* cooldownKey = nullptr;
    varnel::GenericKey* aimingKey = nullptr;
    varnel::GenericKey* projectileKey = nullptr;
    varnel::MainToMainEventSignalContainer* hitEvent = nullptr;
    RangedActor shooter;
    RangedActor target;
    PooledAbilityMain* abilityMain = nullptr;
    // The targets of the hits raised so far.
    std::vector<varnel::IMainBehaviour*> hits;
    std::vector<varnel::MainToMainInteractionArgs> hitArgs;
    int finished = 0;
    platform::LifetimeToken token;

  private:
    platform::SceneObject* AbilityObject();
    void FinishAbility(platform::SceneObject& object);
};

}  // namespace qv::testing
