/*
 * Implements ending conditions based on elapsed time, event counts, pool levels and triggered
 * contact filters. Each reports completion through CheckEnded and progress through GetPercentage,
 * mostly by way of the shared Fraction helper. The timer and pool conditions measure against a
 * baseline taken on activation or at start.
 */
#include "companion/conditions/Conditions.h"

#include <algorithm>

#include "companion/core/PoolManager.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/objects/Time.h"

namespace tavik {

// The comparison is strict, so a timer at exactly Duration has not ended yet.
bool EC_Timer::CheckEnded() { return platform::Time::Time() - startTime > Duration; }

float EC_Timer::GetPercentage() {
    return IsCompleted ? 1.0f : Fraction(platform::Time::Time() - startTime, Duration);
}

// IsActive() is asked after SelfActive changes; a call that leaves the condition inactive keeps
// the old start time.
void EC_Timer::SetActive(bool active) {
    SelfActive = active;
    if (IsActive()) startTime = platform::Time::Time();
}

// With a Duration of 5, this gives 3 after 2 seconds and 0 after 6. An inactive timer reports the
// full Duration.
float EC_Timer::GetRemainingTime() const {
    if (!IsActive()) return Duration;
    const float elapsed = platform::Time::Time() - startTime;
    return elapsed > Duration ? 0.0f : Duration - elapsed;
}

namespace {
using Listener = ObjectEvent::DelegateType;
}

void EC_EventCount::OnEnable() {
    if (!Event) throw platform::NullReferenceError("EC_EventCount has no event");
    Event->AddInstantListener(Listener::Bind<&EC_EventCount::OnIncrease>(*this));
    if (DecreaseEvent) DecreaseEvent->AddInstantListener(Listener::Bind<&EC_EventCount::OnDecrase>(*this));
}

// The count survives disabling, so counting resumes from the same value.
void EC_EventCount::OnDisable() {
    if (Event) Event->RemoveInstantListener(Listener::Bind<&EC_EventCount::OnIncrease>(*this));
    if (DecreaseEvent) DecreaseEvent->RemoveInstantListener(Listener::Bind<&EC_EventCount::OnDecrase>(*this));
}

void EC_EventCount::OnIncrease(platform::Object*) { ++current; }

// A decrease at 0 is dropped and not owed: a decrease followed by an increase gives 1.
void EC_EventCount::OnDecrase(platform::Object*) { current = std::max(0, current - 1); }

int EC_Spawnable::IdleCount() const {
    PoolManager* pool = PoolManager::Instance();
    if (!pool) throw platform::NullReferenceError("EC_Spawnable needs a pool manager");
    return SpesificPoolable ? pool->GetPoolableCount(PoolableName) : pool->GetAllPoolableCount();
}

void EC_Spawnable::Start() {
    EndingCondition::Start();
    initialCount = IdleCount();
    platform::Log::Message("initial count : " + std::to_string(initialCount));
}

// With a threshold of 5, a single pool ends at 4 idle objects, while all pools together end at 5.
bool EC_Spawnable::CheckEnded() {
    return SpesificPoolable ? IdleCount() < treshHold : IdleCount() <= treshHold;
}

// Starting with 20 idle objects and having 15 now passes 5 of 20 to Fraction.
float EC_Spawnable::GetPercentage() {
    return Fraction(static_cast<float>(initialCount - IdleCount()), static_cast<float>(initialCount));
}

int EC_Trigger::TriggeredCount() const {
    return static_cast<int>(std::count_if(Triggers.begin(), Triggers.end(), [](const auto& trigger) {
        if (!trigger) throw platform::NullReferenceError("EC_Trigger has an empty trigger slot");
        return trigger->IsTriggered();
    }));
}

// An empty trigger list counts as complete, since 0 equals 0.
bool EC_Trigger::CheckEnded() { return TriggeredCount() == static_cast<int>(Triggers.size()); }

float EC_Trigger::GetPercentage() {
    return Fraction(static_cast<float>(TriggeredCount()), static_cast<float>(Triggers.size()));
}

}  // namespace tavik
