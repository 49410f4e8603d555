#pragma once

#include <string>
#include <vector>

#include "companion/conditions/EndingCondition.h"
#include "companion/core/GameEvent.h"
#include "companion/core/PhysicsInteraction.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace tavik {

struct EC_TimerAuthored {
    float Duration = 1.0f;
};

// Complete once Duration seconds of engine time have passed since its last activation.
class EC_Timer final : public platform::Cloneable<EC_Timer, EndingCondition>, public EC_TimerAuthored {
  public:
    EC_Timer() = default;
    EC_Timer(const EC_Timer& o) : Cloneable(o), EC_TimerAuthored(o) {}

    bool CheckEnded() override;
    float GetPercentage() override;
    // Every activation restarts the timer.
    void SetActive(bool active) override;
    float RemainingTime() const { return GetRemainingTime(); }
    float GetRemainingTime() const;

  private:
    float startTime = 0.0f;
};

struct EC_EventCountAuthored {
    int Target = 1;
    platform::Ref<GameEvent> Event;
    platform::Ref<GameEvent> DecreaseEvent;
};

// Counts raises of its event (down with its decrease event, never below 0) up to Target.
class EC_EventCount final : public platform::Cloneable<EC_EventCount, EndingCondition>,
                            public EC_EventCountAuthored {
  public:
    EC_EventCount() = default;
    EC_EventCount(const EC_EventCount& o) : Cloneable(o), EC_EventCountAuthored(o) {}

    bool CheckEnded() override { return current >= Target; }
    float GetPercentage() override {
        return Fraction(static_cast<float>(current), static_cast<float>(Target));
    }
    void OnEnable() override;
    // Stops listening and stays registered with the manager.
    void OnDisable() override;
    void OnIncrease(platform::Object* ignored);
    void OnDecrase(platform::Object* ignored);
    int Current() const { return current; }

  private:
    int current = 0;
};

struct EC_SpawnableAuthored {
    int treshHold = 5;
    bool SpesificPoolable = false;
    std::string PoolableName;
};

// Complete once enough pooled objects have left the pool: one pool below the threshold, or all pools
// together at or below it.
class EC_Spawnable final : public platform::Cloneable<EC_Spawnable, EndingCondition>,
                           public EC_SpawnableAuthored {
  public:
    EC_Spawnable() = default;
    EC_Spawnable(const EC_Spawnable& o) : Cloneable(o), EC_SpawnableAuthored(o) {}

    void Start() override;
    bool CheckEnded() override;
    float GetPercentage() override;
    int InitialCount() const { return initialCount; }

  private:
    int IdleCount() const;
    int initialCount = 0;
};

struct EC_TriggerAuthored {
    std::vector<platform::Ref<PhysicsInteractionFilter>> Triggers;
};

// Complete once every one of its contact filters has been triggered.
class EC_Trigger final : public platform::Cloneable<EC_Trigger, EndingCondition>, public EC_TriggerAuthored {
  public:
    EC_Trigger() = default;
    EC_Trigger(const EC_Trigger& o) : Cloneable(o), EC_TriggerAuthored(o) {}

    bool CheckEnded() override;
    float GetPercentage() override;

  private:
    int TriggeredCount() const;
};

}  // namespace tavik
