#pragma once

#include <vector>

#include "platform/core/InterfaceRef.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace tavik {

enum class ConditionType { Success = 0, Fail = 1 };
enum class ConditionImportance { Normal = 0, Important = 1 };

// Told when a watched ending condition completes.
class IECCallbackReciever {
  public:
    virtual ~IECCallbackReciever() = default;
    virtual void OnCompleted(bool completed) = 0;
};

struct EndingConditionAuthored {
    bool AutoActivate = true;
    ConditionType Type = ConditionType::Success;
    ConditionImportance Importance = ConditionImportance::Normal;
    // Least seconds between two tests by the manager.
    float CheckCooldown = 0.1f;
};

// One way a level can end: registers with the condition manager when it starts and completes, once
// and for good, when its own test passes while it and the manager are active.
class EndingCondition : public platform::Behaviour, public EndingConditionAuthored {
  public:
    virtual bool CheckEnded() = 0;
    // Tests the condition when active and not yet complete; completing tells the listeners.
    virtual bool IsEnded();
    void Start() override;
    virtual void SetActive(bool active);
    // Re-applies the condition's own activation after the manager's changed.
    virtual void GameConditionManagerActivationChanged() { SetActive(SelfActive); }
    virtual float GetPercentage() = 0;
    void OnDisable() override;

    void InvokeListeners(bool completed);
    // A listener is added once.
    void AssignListener(IECCallbackReciever& listener);

    bool IsActive() const;
    bool SelfActive = false;
    bool IsCompleted = false;

  protected:
    EndingCondition() = default;
    EndingCondition(const EndingCondition& o) : platform::Behaviour(o), EndingConditionAuthored(o) {}

    // A progress fraction whose divisor is zero reads as none.
    static float Fraction(float part, float whole) { return whole == 0.0f ? 0.0f : part / whole; }

  private:
    std::vector<platform::InterfaceRef<IECCallbackReciever>> listeners;
};

}  // namespace tavik
