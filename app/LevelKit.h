#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/ContentAssets.h"
#include "framework/fields/VarField.h"
#include "framework/variables/EngineKeys.h"
#include "game/agents/Ability.h"
#include "game/content/AbilityTemplates.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/AgentManifest.h"
#include "platform/math/Vector3.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"

namespace platform {
class Button;
class ClipTransition;
}  // namespace platform
namespace varnel {
class GeneralScriptableObjectPool;
class MainToMainEventSignalContainer;
class MBEventSignalContainer;
class EventSignalContainer;
class MonoStateComponent;
class RodiLivingFSM;
class TriggerDetector;
}  // namespace varnel

// The makers the levels' agents, props and hazards are built with.
namespace qvplay::level {

using platform::SceneObject;
using platform::Vector3;
using qv::PooledAgent;

// The layer of the player's body and of the host it rides.
constexpr int kPlayerLayer = 11;

// The keys and assets every level uses, made once.
struct LevelKeys {
    varnel::GenericKey *players, *targets, *normals, *flow, *player, *occupied, *agent, *health, *power,
        *moveSpeed, *cooldown;
    varnel::TransformCVK* spine;
};
LevelKeys& Keys();
// Makes the keys anew and names the layers; the main scene does so once.
LevelKeys& MakeKeys();

// The main scene's groups of mains and its attribute keys, by the level keys.
void GroupsAndAttributes(const LevelKeys& keys);

// What the level's agents share: the scene of agents, the state asset pool, the hit and kill
// events, the skill button and the ability templates.
struct LevelParts {
    // The level's scene name, which names the assets made for it.
    std::string name;
    std::unique_ptr<qv::TwoAgentsScene> scene;
    varnel::GeneralScriptableObjectPool* pool = nullptr;
    varnel::MainToMainEventSignalContainer* hit = nullptr;
    varnel::MBEventSignalContainer* killed = nullptr;
    platform::Button *skillButton = nullptr, *switchButton = nullptr;
    varnel::EventSignalContainer* killHostRequest = nullptr;
    platform::Template *inhale = nullptr, *switchHost = nullptr, *throwOccupy = nullptr, *stab = nullptr;
};
LevelParts& Parts();
// Makes a level's parts anew: its agents' scene and pool, its events, the HUD's skill and switch
// buttons, the player's and hosts' ability templates and the hit response. The events and templates
// are the level's assets, made by its first build and reused by every later one.
LevelParts& MakeParts(const std::string& scene);

// The asset `what` of the level being built: the one its first build made, else made now by `make`.
template <class T>
T* OfLevel(const std::string& what, const std::function<T*()>& make) {
    return Once<T>(Parts().name + " " + what, make);
}
// A plain asset of the level being built, named `name` when made.
template <class T>
T* OfLevel(const std::string& name) {
    return OfLevel<T>(name, [&name] { return platform::DataAsset::Create<T>(name); });
}

// A field that holds `value` itself; its key is made once for every level.
template <class K, class V, class W>
void Direct(varnel::VarField<K, platform::Ref<V>>& field, W* value) {
    field.Key = Once<K>(std::string("Direct ") + typeid(K).name(), [] { return Key<K>("Direct"); });
    field.Options = varnel::VariableFieldOptions::Direct;
    field._defaultValue = value;
}

// The move a host's model plays for an ability, lasting that long.
platform::ClipTransition* Motion(const std::string& name, float seconds);

// A component of that kind alone on a new child of `parent`.
template <class T>
T* On(SceneObject& parent, const std::string& name) {
    return SceneObject::Create(name, &parent.GetTransform())->AddComponent<T>();
}

// A box trigger of that size at `position`, with the detector that reports what enters it.
varnel::TriggerDetector* Trigger(const std::string& name, Vector3 position, Vector3 size);

// An ability main that takes what its ability spawns (bullets, blasts) from its user's pool.
class SpawningAbilityMain : public platform::Cloneable<SpawningAbilityMain, qv::AbilityMain> {
  public:
    varnel::IGameObjectPoolKeeper* GOPool() override;
};

// A pooled ability template whose state finishes on its own; `SpawningAbilityMain` as its main
// for an ability that spawns.
template <class TManifest, class TState, class TMain = qv::AbilityMain>
platform::Template* AbilityTemplate(const std::string& name,
                                    const std::function<void(TManifest&, TState&)>& author) {
    return qv::PooledStateTemplate<TManifest, TState, TMain>(name, [&](TManifest& manifest, TState& state) {
        state._autoStop = true;
        author(manifest, state);
    });
}

// The agent's eyes near it: a trigger that feeds its proximity list with the mains of those tags.
void Senses(qv::AgentManifest& manifest, const std::string& name, std::vector<std::string> hostile,
            float radius);
// A state object whose states all run together.
SceneObject* Together(SceneObject& parent, const std::string& name);
void Attributes(qv::AgentManifest& manifest, float health, float speed);
qv::Ability Skill(platform::Template* prefab, float range, float damage);

// The player creature: outside it moves under the joystick and its skill button inhales the host
// its senses picked; inside it rides the host, which the level's requests may kill.
PooledAgent* Player(Vector3 at);

// What a host does while nobody rides it: the state its occupied branch runs then, made on its
// running object from its manifest. None stands still.
using OwnMind = std::function<varnel::MonoStateComponent*(SceneObject& running, qv::AgentManifest&)>;

// An agent the player may take: its own mind while free; occupied, the joystick steers it, the
// skill button uses its ability on the enemy its senses picked. It senses enemies as far as its
// ability reaches, 4 units at least; its bullets leave from its own position.
PooledAgent* Host(const std::string& name, Vector3 at, const qv::Ability& skill, const OwnMind& mind = {});
// A host whose ability is a melee one of that template: range 1.5, damage 40.
PooledAgent* Host(const std::string& name, Vector3 at, platform::Template* skill, const OwnMind& mind = {});

}  // namespace qvplay::level
