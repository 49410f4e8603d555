#pragma once

#include "framework/events/NamedEventSignals.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/routines/Routine.h"

namespace varnel {
class GOPoolMember;
}

namespace qv {

class MainTriggerDetector;

struct SpikeBehaviourAuthored {
    platform::Ref<varnel::GOPoolMember> _member;
    // The line lays `Number` - 1 fissures.
    int Number = 0;
    // Units between fissures.
    float Frequency = 0.0f;
    bool FixRotation = false;
    // Fissures face the line's forward.
    bool Normal = false;
    platform::Ref<platform::Template> FXSpawn;
    // A fissure is armed only when this is above 0.
    float LifeTime = 0.0f;
    // Seconds between fissures; 0 or less lays them all at once.
    float TimeSpawn = 0.0f;
    // The direction follows the line's forward.
    bool UseObjectForward = false;
    platform::Vector3 Direction;
    // Per-axis sideways wobble of a timed line.
    platform::Vector3 Noise;
};

// A pooled spike line on the ground: lays its fissures one after the other from its position, all at
// once or one per interval, then goes back to its pool.
class SpikeBehaviour final : public platform::Cloneable<SpikeBehaviour, varnel::VizizozGameModeBehaviour>,
                             public SpikeBehaviourAuthored {
  public:
    SpikeBehaviour() = default;
    SpikeBehaviour(const SpikeBehaviour& o) : Cloneable(o), SpikeBehaviourAuthored(o) {}

    varnel::IMainBehaviour* CurrentAbilityUser() const { return _currentAbilityUser.Get(); }
    void SetCurrentAbilityUser(varnel::IMainBehaviour* main) { _currentAbilityUser = main; }
    varnel::IMainBehaviour* Applier() const { return _applier.Get(); }
    void SetApplier(varnel::IMainBehaviour* main) { _applier = main; }
    float Damage() const { return _damage; }
    void SetDamage(float value) { _damage = value; }
    varnel::GenericKey* AttributeKey() const { return _attributeKey.Get(); }
    void SetAttributeKey(varnel::GenericKey* key) { _attributeKey = key; }
    int Counter() const { return counter; }

    void Begin();
    // Lays one fissure at the position.
    void Spawn(platform::Vector3 position);

    void Awake() override;
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnValidDestroy() override;

  private:
    void Step();
    void Returned();
    void ReturnToPool();

    platform::InterfaceRef<varnel::IMainBehaviour> _currentAbilityUser;
    platform::InterfaceRef<varnel::IMainBehaviour> _applier;
    float _damage = 0.0f;
    platform::Ref<varnel::GenericKey> _attributeKey;
    float timeTemp = 0.0f;
    int counter = 0;
};

struct SpikeFissureAuthored {
    platform::Ref<varnel::MainToMainEventSignalContainer> _physicalHitEvent;
    platform::Ref<varnel::GOPoolMember> _goPoolMember;
    // The child carrying the detector; off while the fissure is not armed.
    platform::Ref<platform::SceneObject> _detectorObject;
    // Seconds the fissure stays armed.
    float LifeTime = 0.0f;
};

// One pooled fissure: while armed it reports every main but its owner that enters its detector.
class SpikeFissure final : public platform::Cloneable<SpikeFissure, varnel::VizizozGameModeBehaviour>,
                           public SpikeFissureAuthored {
  public:
    SpikeFissure() = default;
    SpikeFissure(const SpikeFissure& o) : Cloneable(o), SpikeFissureAuthored(o) {}

    varnel::IMainBehaviour* Owner() const { return _owner.Get(); }
    void SetOwner(varnel::IMainBehaviour* main) { _owner = main; }
    varnel::IMainBehaviour* Applier() const { return _applier.Get(); }
    void SetApplier(varnel::IMainBehaviour* main) { _applier = main; }

    // Arms the detector and starts the lifetime.
    void Begin();

    void Awake() override;
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnValidDestroy() override;
    void OnReturnPool() override;

  private:
    void OnTriggerEnterMain(varnel::IMainBehaviour* main);
    platform::Routine ReturnAfter(float seconds);

    platform::InterfaceRef<varnel::IMainBehaviour> _owner;
    platform::InterfaceRef<varnel::IMainBehaviour> _applier;
    platform::Ref<MainTriggerDetector> _mainTriggerDetector;
};

}  // namespace qv
