#pragma once

#include <optional>

#include "companion/core/GameEvent.h"
#include "companion/core/PhysicsInteraction.h"
#include "companion/core/combat/Team.h"
#include "companion/extensions/Vector3Extensions.h"
#include "platform/core/EngineEvent.h"
#include "platform/core/Ref.h"
#include "platform/haptics/Haptics.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"

namespace tavik {

// Destroys the other object of each collision.
class C_Destroy final : public platform::Cloneable<C_Destroy, BaseCollisionResponse> {
  public:
    void OnResponse(const platform::Collision& collision) override;
};

struct C_GameEventAuthored {
    platform::Ref<tavik::GameEvent> GameEvent;
};

// Raises its game event, with no argument, on each collision.
class C_GameEvent final : public platform::Cloneable<C_GameEvent, BaseCollisionResponse>,
                          public C_GameEventAuthored {
  public:
    C_GameEvent() = default;
    C_GameEvent(const C_GameEvent& o) : Cloneable(o), C_GameEventAuthored(o) {}
    void OnResponse(const platform::Collision& collision) override;
};

struct C_EngineEventAuthored {
    platform::EngineEvent<> Event;
};

class C_EngineEvent final : public platform::Cloneable<C_EngineEvent, BaseCollisionResponse>,
                            public C_EngineEventAuthored {
  public:
    C_EngineEvent() = default;
    C_EngineEvent(const C_EngineEvent& o) : Cloneable(o), C_EngineEventAuthored(o) {}
    void OnResponse(const platform::Collision& collision) override;
};

// Destroys the object of each collider that enters.
class T_Destroy final : public platform::Cloneable<T_Destroy, BaseTriggerResponse> {
  public:
    void OnResponse(platform::Collider* other) override;
};

struct T_GameEventAuthored {
    platform::Ref<GameEvent> Event;
};

class T_GameEvent final : public platform::Cloneable<T_GameEvent, BaseTriggerResponse>,
                          public T_GameEventAuthored {
  public:
    T_GameEvent() = default;
    T_GameEvent(const T_GameEvent& o) : Cloneable(o), T_GameEventAuthored(o) {}
    void OnResponse(platform::Collider* other) override;
};

struct T_EngineEventAuthored {
    platform::EngineEvent<platform::Collider*> Event;
};

// Invokes its event with the collider.
class T_EngineEvent final : public platform::Cloneable<T_EngineEvent, BaseTriggerResponse>,
                            public T_EngineEventAuthored {
  public:
    T_EngineEvent() = default;
    T_EngineEvent(const T_EngineEvent& o) : Cloneable(o), T_EngineEventAuthored(o) {}
    void OnResponse(platform::Collider* other) override;
};

// Plays the pattern as haptics only: no fallback vibration, no controller rumble. None plays nothing.
using HapticPattern = std::optional<platform::HapticKind>;
void PlayHaptic(HapticPattern pattern);

struct T_VibrateAuthored {
    HapticPattern Haptic = platform::HapticKind::Selection;
};

class T_Vibrate final : public platform::Cloneable<T_Vibrate, BaseTriggerResponse>, public T_VibrateAuthored {
  public:
    T_Vibrate() = default;
    T_Vibrate(const T_Vibrate& o) : Cloneable(o), T_VibrateAuthored(o) {}
    void OnResponse(platform::Collider* other) override;
};

struct T_DamageAuthored {
    tavik::Team Team = tavik::Team::Ally;
    float Damage = 100.0f;
};

// Damages what enters through its damage handler, unless it is of the response's team.
class T_Damage final : public platform::Cloneable<T_Damage, BaseTriggerResponse>, public T_DamageAuthored {
  public:
    T_Damage() = default;
    T_Damage(const T_Damage& o) : Cloneable(o), T_DamageAuthored(o) {}
    void OnResponse(platform::Collider* other) override;
};

struct T_SetPositionAuthored {
    platform::Vector3 TeleportPosition;
    V3AxisCombination AxisCombination = V3AxisCombination::XYZ;
    bool OffetPosition = false;
    platform::Vector3 OffsetVector;
};

// Moves what enters: by an offset, or onto the teleport position along the chosen axes.
class T_SetPosition final : public platform::Cloneable<T_SetPosition, BaseTriggerResponse>,
                            public T_SetPositionAuthored {
  public:
    T_SetPosition() = default;
    T_SetPosition(const T_SetPosition& o) : Cloneable(o), T_SetPositionAuthored(o) {}
    void OnResponse(platform::Collider* other) override;
};

struct T_SlowDownAuthored {
    float SlowingEffect = 0.1f;
    float TargetSpeed = 0.1f;
};

// Damps a body faster than the target speed a little at each contact (each physics step with a
// stay collector).
class T_SlowDown final : public platform::Cloneable<T_SlowDown, BaseTriggerResponse>,
                         public T_SlowDownAuthored {
  public:
    T_SlowDown() = default;
    T_SlowDown(const T_SlowDown& o) : Cloneable(o), T_SlowDownAuthored(o) {}
    void Initialize() override;
    void OnResponse(platform::Collider* other) override;

  private:
    float targetSpeedSquared = 0.0f;
};

}  // namespace tavik
