#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/mains/IComponentInterface.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactHandler.h"

namespace varnel {

struct TriggerEventArgs;

struct BaseTriggerDetectorAuthored {
    bool _showWireGizmos = false;
    bool _showClickableGizmos = false;
};

// Turns the colliders entering and leaving a trigger into events: a plain form with the other
// collider, and an argument form that also says who owns it. The start step finds the detector's
// own collider; users may run it before the engine does.
class BaseTriggerDetector : public ComponentInterfaceBehaviour, public BaseTriggerDetectorAuthored {
  public:
    using ColliderEvent = platform::Event<platform::Collider&>;
    using ArgEvent = platform::Event<const TriggerEventArgs&>;
    using ColliderSet = std::vector<platform::Ref<platform::Collider>>;

    ColliderEvent& onTriggerEnter() { return _onTriggerEnter; }
    ColliderEvent& onTriggerExit() { return _onTriggerExit; }
    ArgEvent& onArgTriggerEnter() { return _onArgTriggerEnter; }
    ArgEvent& onArgTriggerExit() { return _onArgTriggerExit; }
    virtual platform::Collider* Collider() const = 0;

    // Colliders whose contacts this detector passes over.
    const ColliderSet& IgnoredColliders() const { return _ignoredColliders; }
    void SetIgnoredColliders(ColliderSet colliders) { _ignoredColliders = std::move(colliders); }
    bool IsIgnored(const platform::Collider& collider) const;

    // Outlines the collider's bounds in the authoring view.
    void DrawGizmos() const;

    // For the users that switch the detector's collider with their own running: the detector set,
    // else the one on the user's object, its start step run so that its collider is known.
    static BaseTriggerDetector* StartFor(platform::Ref<BaseTriggerDetector>& detector,
                                         const platform::Component& user);
    void SwitchCollider(bool enabled) const;
    // Adds or removes the user's handlers of the plain events.
    template <auto OnEnter, auto OnExit, class User>
    void Listen(User& user, bool listen) {
        if (listen) {
            _onTriggerEnter.Add<OnEnter>(user);
            _onTriggerExit.Add<OnExit>(user);
        } else {
            _onTriggerEnter.Remove<OnEnter>(user);
            _onTriggerExit.Remove<OnExit>(user);
        }
    }

  protected:
    BaseTriggerDetector() = default;
    BaseTriggerDetector(const BaseTriggerDetector& o)
        : ComponentInterfaceBehaviour(o), BaseTriggerDetectorAuthored(o) {}

    ColliderEvent _onTriggerEnter;
    ColliderEvent _onTriggerExit;
    ArgEvent _onArgTriggerEnter;
    ArgEvent _onArgTriggerExit;

  private:
    ColliderSet _ignoredColliders;
};

struct TriggerDetectorAuthored {
    // Raise the plain events.
    bool _useDefault = true;
    // Raise the argument events.
    bool _useArgEvent = false;
};

// A trigger collider's own detector: the engine reports its contacts.
class TriggerDetector : public platform::Cloneable<TriggerDetector, BaseTriggerDetector>,
                        public TriggerDetectorAuthored,
                        public platform::IContactHandler {
  public:
    TriggerDetector() = default;
    TriggerDetector(const TriggerDetector& o) : Cloneable(o), TriggerDetectorAuthored(o) {}

    void Start() override;
    platform::Collider* Collider() const override { return _collider.Get(); }

    void OnTriggerEnter(platform::Collider& other) override { Report(other, true); }
    void OnTriggerExit(platform::Collider& other) override { Report(other, false); }

  private:
    void Report(platform::Collider& other, bool enter);

    platform::Ref<platform::Collider> _collider;
};

// Told by the zones it passes which zones it enters and leaves, with the zone's collider as the
// other collider, even without a trigger of its own.
class TriggerDetectorInverse : public platform::Cloneable<TriggerDetectorInverse, BaseTriggerDetector>,
                               public TriggerDetectorAuthored {
  public:
    TriggerDetectorInverse() = default;
    TriggerDetectorInverse(const TriggerDetectorInverse& o) : Cloneable(o), TriggerDetectorAuthored(o) {}

    void Start() override;
    platform::Collider* Collider() const override { return _collider.Get(); }

    void NotifyEnter(platform::Collider& other) { Report(other, true); }
    void NotifyExit(platform::Collider& other) { Report(other, false); }

  private:
    void Report(platform::Collider& other, bool enter);

    platform::Ref<platform::Collider> _collider;
};

struct TriggerDetectorInverseNotifierAuthored {
    std::vector<std::string> _allowedTagList;
};

// Sits on a trigger zone beside its detector and tells the inverse detectors of the objects that
// enter and leave it.
class TriggerDetectorInverseNotifier : public platform::Cloneable<TriggerDetectorInverseNotifier>,
                                       public TriggerDetectorInverseNotifierAuthored {
  public:
    TriggerDetectorInverseNotifier() = default;
    TriggerDetectorInverseNotifier(const TriggerDetectorInverseNotifier& o)
        : Cloneable(o), TriggerDetectorInverseNotifierAuthored(o) {}

    void Start() override;
    void OnDestroy() override;

  private:
    void OnEnter(platform::Collider& other);
    void OnExit(platform::Collider& other);
    TriggerDetectorInverse* InverseOf(const platform::Collider& other) const;

    std::unordered_set<std::string> _allowedTagSet;
    platform::Ref<TriggerDetector> _triggerDetector;
    platform::Ref<platform::Collider> _collider;
    bool _isInitialized = false;
};

struct ParticleTriggerDetectorAuthored {
    platform::Ref<platform::ParticleSystem> _particleSystem;
};

// The detector of a particle system's trigger contacts; it raises none of its events.
class ParticleTriggerDetector : public platform::Cloneable<ParticleTriggerDetector, BaseTriggerDetector>,
                                public ParticleTriggerDetectorAuthored {
  public:
    ParticleTriggerDetector() = default;
    ParticleTriggerDetector(const ParticleTriggerDetector& o)
        : Cloneable(o), ParticleTriggerDetectorAuthored(o) {}

    platform::Collider* Collider() const override { return nullptr; }
};

}  // namespace varnel
