#pragma once

#include <string>

#include "framework/fields/EffectRelationVariableField.h"
#include "framework/fields/VariableField.h"
#include "framework/fields/operations/FloatOperation.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "framework/states/EffectState.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/FoundationKeys.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

// The small effects an ability applies when it hits. Each acts once, when entered with a main that
// owns a blackboard, and does nothing on exit.

template <class K, class V>
using EffectField = EffectRelationVariableField<K, V>;
using EffectFloatField = EffectField<floatCVK, float>;
using EffectBoolField = EffectField<boolCVK, bool>;
using EffectRigidbodyField = EffectField<RigidbodyCVK, platform::Ref<platform::Rigidbody>>;
using EffectTransformField = EffectField<TransformCVK, platform::Ref<platform::Transform>>;

struct DirectionalActorBasedForceEffectStateAuthored {
    float _magnitude = 1.0f;
    EffectRigidbodyField _rigidbody;
    EffectTransformField _explosionPoint;
    EffectFloatField _upwardsModifier;
    EffectFloatField _force;
    EffectBoolField _isInvulnerable;
    platform::ForceMode _forceMode = platform::ForceMode::Impulse;
};

// Pushes a body away from a point; the upwards modifier scales the rising part of the direction.
class DirectionalActorBasedForceEffectState final
    : public platform::Cloneable<DirectionalActorBasedForceEffectState, PositionalEffectState>,
      public DirectionalActorBasedForceEffectStateAuthored {
  public:
    DirectionalActorBasedForceEffectState() = default;
    DirectionalActorBasedForceEffectState(const DirectionalActorBasedForceEffectState& o)
        : Cloneable(o), DirectionalActorBasedForceEffectStateAuthored(o) {}

  protected:
    void OnBlackboardOwnerEnter() override;
};

// What both explosion effects read: the centre is theirs to choose.
struct ExplosionForceFields {
    float _magnitude = 1.0f;
    EffectRigidbodyField _rigidbody;
    EffectFloatField _radius;
    EffectFloatField _upwardsModifier;
    EffectFloatField _force;
    EffectBoolField _isInvulnerable;
    platform::ForceMode _forceMode = platform::ForceMode::Impulse;

    // The body, the other fields resolved; none when invulnerable or without a body.
    platform::Rigidbody* Resolve(IEffectState& effect);
    void Explode(platform::Rigidbody& body, platform::Vector3 centre) const;
};

struct ExplosionForceEffectStateAuthored : ExplosionForceFields {
    EffectTransformField _explosionPoint;
};

// An explosion force on a body, centred on a transform.
class ExplosionForceEffectState final : public platform::Cloneable<ExplosionForceEffectState, EffectState>,
                                        public ExplosionForceEffectStateAuthored {
  public:
    ExplosionForceEffectState() = default;
    ExplosionForceEffectState(const ExplosionForceEffectState& o)
        : Cloneable(o), ExplosionForceEffectStateAuthored(o) {}

  protected:
    void OnBlackboardOwnerEnter() override;
};

struct PositionalExplosionForceEffectStateAuthored : ExplosionForceFields {};

// An explosion force on a body, centred where the effect hit.
class PositionalExplosionForceEffectState final
    : public platform::Cloneable<PositionalExplosionForceEffectState, PositionalEffectState>,
      public PositionalExplosionForceEffectStateAuthored {
  public:
    PositionalExplosionForceEffectState() = default;
    PositionalExplosionForceEffectState(const PositionalExplosionForceEffectState& o)
        : Cloneable(o), PositionalExplosionForceEffectStateAuthored(o) {}

  protected:
    void OnBlackboardOwnerEnter() override;
};

struct InstantFloatEffectStateAuthored {
    float _magnitude = 1.0f;
    bool _isPerSecond = false;
    EffectFloatField _modifiedFloat;
    EffectFloatField _modifierFloat;
    EffectBoolField _isInvulnerable;
    FloatOperationType Type = FloatOperationType::Add;
};

// Adds to or subtracts from a float through its change delegators; per second when entered each frame.
class InstantFloatEffectState final : public platform::Cloneable<InstantFloatEffectState, EffectState>,
                                      public InstantFloatEffectStateAuthored {
  public:
    InstantFloatEffectState() = default;
    InstantFloatEffectState(const InstantFloatEffectState& o)
        : Cloneable(o), InstantFloatEffectStateAuthored(o) {}

  protected:
    void OnBlackboardOwnerEnter() override;
};

struct InstantItemAttributeAbilityFloatEffectStateAuthored {
    platform::Ref<GenericKey> _effectType;
    VariableField<floatCVK, float> _abilityMagnitude;
    EffectField<PositionalEventRegistryCVK, platform::Ref<PositionalEventRegistry>> _positionalEventRegistry;
    EffectFloatField _modifiedFloat;
    EffectFloatField _attributeValue;
    ExactRelationStackDefinitionSetup _attributeStack;
    EffectFloatField _itemValue;
    ExactRelationStackDefinitionSetup _itemStack;
    EffectBoolField _isInvulnerable;
    EffectBoolField _isDead;
    FloatOperationType Type = FloatOperationType::Add;
};

// Changes a float by attribute x item value x ability magnitude under a tag of this effect object,
// and publishes where it hit under the same tag, so listeners can pair the change with the hit.
class InstantItemAttributeAbilityFloatEffectState final
    : public platform::Cloneable<InstantItemAttributeAbilityFloatEffectState, PositionalEffectState>,
      public InstantItemAttributeAbilityFloatEffectStateAuthored {
  public:
    InstantItemAttributeAbilityFloatEffectState() = default;
    InstantItemAttributeAbilityFloatEffectState(const InstantItemAttributeAbilityFloatEffectState& o)
        : Cloneable(o), InstantItemAttributeAbilityFloatEffectStateAuthored(o) {}

    // The instance ID, a separator and the effect type's ID, so that no two objects' tags meet.
    const std::string& Tag();

  protected:
    void OnBlackboardOwnerEnter() override;

  private:
    // Kept to reuse its storage.
    std::string _tag;
};

struct PositionalSpawnEffectStateAuthored {
    EffectField<GameObjectCVK, platform::Ref<platform::SceneObject>> _prefab;
};

// Places a pooled object where the effect hit, facing the effect's direction.
class PositionalSpawnEffectState final
    : public platform::Cloneable<PositionalSpawnEffectState, PositionalEffectState>,
      public PositionalSpawnEffectStateAuthored {
  public:
    PositionalSpawnEffectState() = default;
    PositionalSpawnEffectState(const PositionalSpawnEffectState& o)
        : Cloneable(o), PositionalSpawnEffectStateAuthored(o) {}

  protected:
    void OnBlackboardOwnerEnter() override;
};

}  // namespace varnel
