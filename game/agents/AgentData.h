/*
 * Holds the per-agent records that states and abilities share through the owning main: input,
 * shooting, pivots, hit credit, attacks, occupation and mind control. Authored values sit in
 * separate base structs that the copy constructors pass on, while run-time values declared in the
 * data sets themselves start afresh in a copy. Most setters store silently; attack notices and the
 * mind-control flag also raise an event, after storing. The manifest at the end installs the
 * mind-control record into a main.
 */
#pragma once

#include <cstdint>

#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/particles/ParticleSystem.h"

namespace qv {

using MainRef = platform::InterfaceRef<varnel::IMainBehaviour>;

struct AgentPlayerInputDataAuthored {
    // The camera-relative move direction on the ground plane.
    platform::Vector3 _moveInput;
};

// The player's input as an agent reads it.
class AgentPlayerInputData : public varnel::MBDataSet<AgentPlayerInputData>,
                             public AgentPlayerInputDataAuthored {
  public:
    AgentPlayerInputData() = default;
    // Copies the authored move direction but not AnalogInput, which goes back to its default.
    AgentPlayerInputData(const AgentPlayerInputData& o) : MBDataSet(o), AgentPlayerInputDataAuthored(o) {}

    platform::Vector3 MoveInput() const { return _moveInput; }
    void SetMoveInput(platform::Vector3 value) { _moveInput = value; }

    // The raw joystick: x horizontal, y always 0, z vertical.
    platform::Vector3 AnalogInput;
};

struct AgentShootingDataAuthored {
    bool ShootProjectile = true;
    float shootRange = 0.0f;
    // AgentCustomAttributeData replaces this with its ShootSpeed when that state is entered.
    float shootDelay = 0.0f;
    float bulletSpeed = 0.0f;
    int32_t shootDamage = 0;
    platform::Ref<platform::Transform> bulletPivot;
    platform::Ref<platform::Template> bulletPrefab;
    platform::Ref<platform::Template> weaponPrefab;
    platform::Ref<platform::ParticleSystem> muzzleParticleSy;
};

// What the shooting abilities read of an agent.
class AgentShootingData : public varnel::MBDataSet<AgentShootingData>, public AgentShootingDataAuthored {
  public:
    AgentShootingData() = default;
    AgentShootingData(const AgentShootingData& o) : MBDataSet(o), AgentShootingDataAuthored(o) {}

  private:
    // Kept out of the authored struct, so a copied data set does not inherit the reference.
    platform::Ref<platform::SceneObject> bullet;
};

struct AgentPivotTransformDataAuthored {
    platform::Ref<platform::Transform> leftFistPivot, rightFistPivot, stabPivot, TentaclePivot,
        GrenadeLauncherPivot, SpikeGauntletPivot, EyesPivot;
};

// Body pivots of an agent, for authored content.
class AgentPivotTransformData : public varnel::MBDataSet<AgentPivotTransformData>,
                                public AgentPivotTransformDataAuthored {
  public:
    AgentPivotTransformData() = default;
    AgentPivotTransformData(const AgentPivotTransformData& o)
        : MBDataSet(o), AgentPivotTransformDataAuthored(o) {}
};

// Who is credited with a physical hit that a spawned object applies.
class PhysicalHitInfoDataSet : public varnel::MBDataSet<PhysicalHitInfoDataSet> {
  public:
    PhysicalHitInfoDataSet() = default;
    // Nothing of a use carries over to a copy.
    PhysicalHitInfoDataSet(const PhysicalHitInfoDataSet& o) : MBDataSet(o) {}
    varnel::IMainBehaviour* SourceMain() const { return _sourceMain.Get(); }
    void SetSourceMain(varnel::IMainBehaviour* main) { _sourceMain = main; }
    varnel::IMainBehaviour* ApplierMain() const { return _applierMain.Get(); }
    void SetApplierMain(varnel::IMainBehaviour* main) { _applierMain = main; }
    bool IgnoreSourceMain() const { return _ignoreSourceMain; }
    void SetIgnoreSourceMain(bool value) { _ignoreSourceMain = value; }

  private:
    MainRef _sourceMain;
    MainRef _applierMain;
    bool _ignoreSourceMain = false;
};

// Attacker is a plain pointer that owns nothing. HittableDataSet keeps a copy after the event, so
// code that reads it later must know that the main still exists.
struct AttackEventArg {
    varnel::IMainBehaviour* Attacker = nullptr;
    platform::Vector3 HitSourcePosition;
};

// Where an agent was last attacked from, told to whoever listens.
class HittableDataSet : public varnel::MBDataSet<HittableDataSet> {
  public:
    HittableDataSet() = default;
    // A copy starts with no recorded attack and no listeners.
    HittableDataSet(const HittableDataSet& o) : MBDataSet(o) {}
    using AttackEvent = platform::Event<varnel::IMainBehaviour*, const AttackEventArg&>;

    platform::Vector3 LastHitSourcePosition() const { return _lastHitSourcePosition; }
    // Changes the position alone: no event is raised, and LastAttackArgs keeps the position of the
    // last notified attack, so the two can differ.
    void SetLastHitSourcePosition(platform::Vector3 value) { _lastHitSourcePosition = value; }
    const AttackEventArg& LastAttackArgs() const { return _lastAttackArgs; }
    // Both records are stored before the event goes out, so a listener that reads them sees this
    // attack and not the previous one. The event is raised on every call, even when the same
    // attack is reported twice.
    void NotifyAttack(const AttackEventArg& arg) {
        _lastAttackArgs = arg;
        _lastHitSourcePosition = arg.HitSourcePosition;
        _onAttacked.Raise(Main(), arg);
    }
    AttackEvent& onAttacked() { return _onAttacked; }

  private:
    platform::Vector3 _lastHitSourcePosition;
    AttackEvent _onAttacked;
    AttackEventArg _lastAttackArgs;
};

// Remembers which main occupies this agent. Setting the occupier raises no event and leaves the
// Occupied tag of AgentConditionData as it is, so code that needs both has to write both.
class OccupiableAgentDataSet : public varnel::MBDataSet<OccupiableAgentDataSet> {
  public:
    OccupiableAgentDataSet() = default;
    OccupiableAgentDataSet(const OccupiableAgentDataSet& o) : MBDataSet(o) {}
    varnel::IMainBehaviour* Occupier() const { return _occupier.Get(); }
    void SetOccupier(varnel::IMainBehaviour* main) { _occupier = main; }

  private:
    MainRef _occupier;
};

// Whether the player's throw made the agent a follower, and where it is to stand.
class MindControllableDataSet : public varnel::MBDataSet<MindControllableDataSet> {
  public:
    MindControllableDataSet() = default;
    MindControllableDataSet(const MindControllableDataSet& o) : MBDataSet(o) {}
    using FlagEvent = platform::Event<varnel::IMainBehaviour*, bool, bool>;

    bool IsMindControlled() const { return _isMindControlled; }
    // Listeners hear only of real changes: going from false to true raises the event with (false,
    // true), and setting true again raises nothing. The flag is already stored when they are
    // called.
    void SetIsMindControlled(bool value) {
        const bool old = _isMindControlled;
        _isMindControlled = value;
        if (old != value) _onIsMindControlledChanged.Raise(Main(), old, value);
    }
    FlagEvent& onIsMindControlledChanged() { return _onIsMindControlledChanged; }
    platform::Vector3 Destination() const { return _destination; }
    // Raises no event. If a listener of the flag change reads the destination, it has to be set
    // before the flag.
    void SetDestination(platform::Vector3 value) { _destination = value; }

  private:
    bool _isMindControlled = false;
    FlagEvent _onIsMindControlledChanged;
    platform::Vector3 _destination;
};

// The record is held by value, so copying a manifest runs the record's copy constructor, which
// resets the flag and destination and drops the listeners.
struct MindControllableAIManifestAuthored {
    MindControllableDataSet _mindControllable;
};

class MindControllableAIManifest
    : public platform::Cloneable<MindControllableAIManifest, varnel::MBDataSetManifest>,
      public MindControllableAIManifestAuthored {
  public:
    MindControllableAIManifest() = default;
    MindControllableAIManifest(const MindControllableAIManifest& o)
        : Cloneable(o), MindControllableAIManifestAuthored(o) {}

    // Gives the main its mind-control record; other code then reaches the flag and destination
    // through that main.
    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        InstallData(main, _mindControllable);
    }
};

}  // namespace qv
