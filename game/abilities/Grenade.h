#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactHandler.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"
#include "platform/routines/Routine.h"

namespace qv {

struct GrenadeAuthored {
    // The child carrying the blast trigger; inactive until the blast.
    platform::Ref<platform::SceneObject> ColliderObject;
    platform::Ref<platform::Template> GrenadeExplosionPrefab;
    // Shown on landing.
    platform::Ref<platform::SceneObject> GrenadeIndicator;
    // Filled in by the launcher; not read.
    float Damage = 0.0f;
    // What counts as ground.
    platform::LayerMask layerMask;
    // Seconds from landing to the blast.
    float ExplodeDelay = 0.0f;
    bool CanMove = false;
    // Dropped, not thrown, when it starts.
    bool _nonTargeted = false;
    platform::Ref<varnel::GenericKey> HealthKey;
    platform::Ref<varnel::MainToMainEventSignalContainer> _physicalHitEvent;
    platform::Ref<varnel::EventSignalContainer> _feedbackEvent;
    platform::Ref<platform::Rigidbody> rb;
    // The apex of the throw above its start.
    float Height = 5.0f;
    // Downward acceleration of the throw (negative).
    float Gravity = -18.0f;
};

// A thrown grenade: when it starts it launches itself on a ballistic arc that peaks `Height` above
// its start (or at the target's height when that is higher) and lands on its target; it falls under
// its own gravity, leaving the world's alone. On the ground it blasts after its delay.
class Grenade final : public platform::Cloneable<Grenade, varnel::VizizozGameModeBehaviour>,
                      public GrenadeAuthored,
                      public platform::IContactHandler {
  public:
    Grenade() = default;
    Grenade(const Grenade& o) : Cloneable(o), GrenadeAuthored(o) {}

    varnel::IMainBehaviour* Owner() const { return _owner.Get(); }
    void SetOwner(varnel::IMainBehaviour* main) { _owner = main; }
    varnel::IMainBehaviour* Applier() const { return _applier.Get(); }
    void SetApplier(varnel::IMainBehaviour* main) { _applier = main; }
    varnel::MainToMainEventSignalContainer* PhysicalHitEvent() const { return _physicalHitEvent.Get(); }

    void Awake() override;
    // Throws the grenade at `Target`; nothing without one or without a body.
    void Launch();
    platform::Vector3 CalculateLaunchVelocity() const;
    // Waits, looking every 0.1 s, until a target exists, then launches.
    platform::Routine LaunchCo();
    bool Launched() const { return _launched; }

    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void RemapRefs(const platform::RefMap& map) override;

    platform::Ref<platform::Transform> Target;
    // The target's position at the throw, kept for the launcher; not read.
    platform::Vector3 targetPos;

  protected:
    void OnStart() override;

  private:
    platform::Routine ArmCollider();
    platform::Routine Land();

    platform::InterfaceRef<varnel::IMainBehaviour> _owner;
    platform::InterfaceRef<varnel::IMainBehaviour> _applier;
    // Falling under its own gravity.
    bool _launched = false;
};

// The blast trigger of a grenade: hits at most one main other than the thrower, then takes the
// whole grenade away one frame after its first contact.
class GrenadeDamage final : public platform::Cloneable<GrenadeDamage>, public platform::IContactHandler {
  public:
    void OnEnable() override { _justHurtedPlayer = false; }
    void OnTriggerEnter(platform::Collider& other) override;
    void RemapRefs(const platform::RefMap& map) override {
        Cloneable::RemapRefs(map);
        map.RemapInPlace(_grenade);
    }

    platform::Ref<Grenade> _grenade;

  private:
    platform::Routine RemoveNextFrame();
    bool _justHurtedPlayer = false;
};

struct GrenadeEmissiveFlickerAuthored {
    float EmissiveAmount = 0.0f;
    float FlickSpeed = 25.0f;
};

// The grenade's glow, counting its emission up to 6 and down to 0 again and again.
class GrenadeEmissiveFlicker final : public platform::Cloneable<GrenadeEmissiveFlicker>,
                                     public GrenadeEmissiveFlickerAuthored {
  public:
    GrenadeEmissiveFlicker() = default;
    GrenadeEmissiveFlicker(const GrenadeEmissiveFlicker& o)
        : Cloneable(o), GrenadeEmissiveFlickerAuthored(o) {}

    void Start() override;
    void Update() override;

  private:
    platform::Ref<platform::MeshRenderer> _meshRenderer;
    bool _increase = false;
};

}  // namespace qv
