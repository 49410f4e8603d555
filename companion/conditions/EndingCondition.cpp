/*
 * Takes a condition from registration to completion. Start enters it in the manager's list and
 * applies its own activation, IsEnded runs the subclass's test while condition and manager are
 * both active, and OnDisable takes the entry out again. IsCompleted latches the result, so later
 * calls return early without testing or telling listeners again.
 */
#include "companion/conditions/EndingCondition.h"

#include <algorithm>

#include "companion/conditions/GameConditionManager.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace tavik {

bool EndingCondition::IsActive() const {
    GameConditionManager* manager = GameConditionManager::Instance();
    return SelfActive && manager && manager->IsActive;
}

bool EndingCondition::IsEnded() {
    if (!IsActive()) return false;
    if (IsCompleted) return true;
    if (!CheckEnded()) return false;
    // Listeners run while IsCompleted is still false; one that reads the flag from OnCompleted
    // sees the old value.
    InvokeListeners(true);
    IsCompleted = true;
    return true;
}

void EndingCondition::Start() {
    GameConditionManager* manager = GameConditionManager::Instance();
    if (!manager)
        throw platform::NullReferenceError("An ending condition started without a condition manager");
    // The manager files the condition by Type and reads CheckCooldown here, so both must be set
    // before Start.
    manager->AssignCondition(*this);
    SetActive(AutoActivate);
}

void EndingCondition::SetActive(bool active) { SelfActive = active; }

void EndingCondition::OnDisable() {
    if (GameConditionManager* manager = GameConditionManager::Instance()) manager->RemoveCondition(*this);
}

void EndingCondition::InvokeListeners(bool completed) {
    platform::Log::Message("Listeners Invoked");
    // A copy: a listener may assign others while it hears.
    const auto current = listeners;
    for (const auto& listener : current) {
        if (IECCallbackReciever* alive = listener.Get()) alive->OnCompleted(completed);
    }
}

void EndingCondition::AssignListener(IECCallbackReciever& listener) {
    const bool known = std::any_of(listeners.begin(), listeners.end(),
                                   [&](const auto& assigned) { return assigned.Get() == &listener; });
    if (!known) listeners.emplace_back(&listener);
}

}  // namespace tavik
