#pragma once

#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/mains/input/Joystick.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactHandler.h"
#include "platform/rendering/Renderer.h"
#include "platform/routines/Routine.h"

namespace qv {

class LevelFlowDataSet;

struct CharacterAuthored {
    platform::Ref<varnel::EventSignalContainer> _reviveRequest;
    platform::Ref<varnel::EventSignalContainer> _reviveApplied;
    platform::Ref<varnel::EventSignalContainer> OnInhaleEvent;
    platform::Ref<varnel::EventSignalContainer> OnExhaleEvent;
    platform::Ref<varnel::EventSignalContainer> _playerHurt;
    // The health rule: 0, 1 or 2.
    varnel::VarField<varnel::intCVK, int> _healthType;
    // 1: settling in a normal host on a boss level does not pause the game.
    varnel::VarField<varnel::intCVK, int> _skillChoose;
    float maxHealth = 0.0f;
    float HealthTypeAmount = 0.0f;
    float moveSpeed = 0.0f;
    float detectRangeOccupy = 0.0f;
    // Kept for content; no step reads them.
    float ExhaleTime = 0.0f;
    platform::Ref<platform::Template> inhaleFx;
    platform::Ref<platform::Template> exhaleFx;
    platform::Vector3 analogInput;
    platform::Ref<varnel::EventSignalContainer> _lose;
    platform::Ref<platform::Template> _spawnFX;
    bool CanMove = true;
    platform::Ref<platform::Collider> TriggerCollider;
    platform::Ref<platform::Collider> PhysicCollider;
};

// The player creature of the scripted possession path: steered by the joystick, it takes an enemy it
// sees within reach, flies into its middle spine and lives inside it as its host; it carries the
// player's health under one of three rules, dies, raises the lose signal and can be revived.
class Character final : public platform::Cloneable<Character, varnel::VizizozGameModeBehaviour>,
                        public platform::IContactHandler,
                        public CharacterAuthored {
  public:
    using InhaledEvent = platform::Event<Character*>;

    static constexpr float kSightLength = 500.0f;
    static constexpr float kGroundHeight = 0.12f;
    static constexpr float kArrival = 0.01f;
    // How fast the creature flies onto the spine once attached, units per second.
    static constexpr float kSpineApproachSpeed = 10.0f;
    static constexpr const char* kUnknownHealthRule = "Unknown health rule; rule 0 applies";

    Character() = default;
    Character(const Character& o) : Cloneable(o), CharacterAuthored(o) {}

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void RemapRefs(const platform::RefMap& map) override;

    void OccupyThisEnemy(platform::SceneObject* targetOccupy);
    void MovePlayer();
    void MovePlayerIntoTarget();
    void HurtPlayer(float dmgAmount);
    void AssignNewHealth(float newHealth);
    void HostKilled();
    void OnExhale();
    void HitEnemy();
    void RevivePlayer();
    void OnReviveRequest() { RevivePlayer(); }
    platform::Routine OnInhaleCo();
    platform::Routine SlowTime(float time);

    InhaledEvent& onPlayerInhaled() { return _onPlayerInhaled; }

    float health = 0.0f;
    platform::Ref<varnel::Joystick> joystick;
    platform::Ref<platform::CharacterController> cc;
    std::vector<platform::Ref<platform::SceneObject>> targetsInRange;
    platform::Ref<platform::SceneObject> targetToOccupy;
    bool powerChoosed = false;
    bool hitEnemy = false;
    bool InsideHost = false;
    bool CanInhale = true;
    bool died = false;
    bool CanTakeDamage = false;
    platform::Ref<platform::Camera> camera;
    int layer_mask = 0;

  protected:
    void OnStart() override;

  private:
    // The health rule in force; a value outside 0-2 is reported once and counts as 0.
    int HealthRule();
    bool BossLevel() const;
    bool BonusLevel() const;
    bool IsPlaying() const;
    // The search of one frame: the last candidate in reach and sight, or none.
    platform::SceneObject* FindCandidate() const;
    // Leaves a host that has died, so the creature roams again.
    void LeaveDeadHost();
    // The exhale effect at the creature, not pooled.
    void Exhale();
    void Die();
    platform::Routine HitEnemyCo();

    platform::InterfaceRef<varnel::IMainBehaviour> _levelFlowMain;
    LevelFlowDataSet* _levelFlowData = nullptr;
    bool _reportedHealthRule = false;
    InhaledEvent _onPlayerInhaled;
};

struct CharacterReviveRuleHandlerAuthored {
    // Whether a revive may still be offered in this game mode.
    varnel::VarField<varnel::boolCVK, bool> _canRevive;
    platform::Ref<varnel::EventSignalContainer> _reviveApplied;
};

// One revive per game mode: the allowance is set at each game-mode start and spent by the first revive.
class CharacterReviveRuleHandler final
    : public platform::Cloneable<CharacterReviveRuleHandler, varnel::VizizozGameModeBehaviour>,
      public CharacterReviveRuleHandlerAuthored {
  public:
    CharacterReviveRuleHandler() = default;
    CharacterReviveRuleHandler(const CharacterReviveRuleHandler& o)
        : Cloneable(o), CharacterReviveRuleHandlerAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;
    void OnReviveApplied();
};

}  // namespace qv
