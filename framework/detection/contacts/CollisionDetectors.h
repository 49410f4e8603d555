#pragma once

#include "framework/mains/IComponentInterface.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactHandler.h"

namespace varnel {

struct CollisionEventArgs;

// Reports the collisions of its object with colliders marked as detectable.
class BaseCollisionDetector : public ComponentInterfaceBehaviour {
  public:
    using ArgEvent = platform::Event<const CollisionEventArgs&>;

    virtual ArgEvent& onCollisionEnter() = 0;
    virtual ArgEvent& onCollisionExit() = 0;
    virtual platform::Collider* Collider() = 0;

  protected:
    BaseCollisionDetector() = default;
    BaseCollisionDetector(const BaseCollisionDetector& o) : ComponentInterfaceBehaviour(o) {}
};

struct CollisionDetectorAuthored {
    // The main this detector belongs to: its own parts are not reported as detected.
    platform::Ref<MainBehaviour> _ownerBehaviour;
};

// Every collision of its object raises the any-collision events; one with a detectable collider
// that is not a part of the detector's own main also raises the argument events with its direct
// owner.
class CollisionDetector : public platform::Cloneable<CollisionDetector, BaseCollisionDetector>,
                          public CollisionDetectorAuthored,
                          public platform::IContactHandler {
  public:
    using CollisionEvent = platform::Event<const platform::Collision&>;

    CollisionDetector() = default;
    CollisionDetector(const CollisionDetector& o) : Cloneable(o), CollisionDetectorAuthored(o) {}

    ArgEvent& onCollisionEnter() override { return _onCollisionEnter; }
    ArgEvent& onCollisionExit() override { return _onCollisionExit; }
    CollisionEvent& onAnyCollisionEnter() { return _onAnyCollisionEnter; }
    CollisionEvent& onAnyCollisionExit() { return _onAnyCollisionExit; }
    // The collider of its object, looked up at the first read.
    platform::Collider* Collider() override;
    MainBehaviour* OwnerBehaviour() const { return _ownerBehaviour.Get(); }
    void SetOwnerBehaviour(MainBehaviour* owner) { _ownerBehaviour = owner; }

    void OnCollisionEnter(const platform::Collision& collision) override { Report(collision, true); }
    void OnCollisionExit(const platform::Collision& collision) override { Report(collision, false); }

  private:
    void Report(const platform::Collision& collision, bool enter);

    ArgEvent _onCollisionEnter;
    ArgEvent _onCollisionExit;
    CollisionEvent _onAnyCollisionEnter;
    CollisionEvent _onAnyCollisionExit;
    platform::Ref<platform::Collider> _collider;
    bool _foundCollider = false;
};

// Passes on every collision of its object, unfiltered.
class CollisionEventSender : public platform::Cloneable<CollisionEventSender>,
                             public platform::IContactHandler {
  public:
    using CollisionEvent = platform::Event<const platform::Collision&>;

    CollisionEvent& onCollisionEnter() { return _onCollisionEnter; }
    CollisionEvent& onCollisionExit() { return _onCollisionExit; }

    void OnCollisionEnter(const platform::Collision& collision) override {
        _onCollisionEnter.Raise(collision);
    }
    void OnCollisionExit(const platform::Collision& collision) override { _onCollisionExit.Raise(collision); }

  private:
    CollisionEvent _onCollisionEnter;
    CollisionEvent _onCollisionExit;
};

}  // namespace varnel
