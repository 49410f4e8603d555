/*
 * Decides a level's outcome by polling two lists of conditions. AssignCondition enters a condition
 * with the time its first test may follow; Update walks the success list and, while that gives no
 * verdict, the fail list, and End reports the result and stops the polling. Listeners run inside
 * those walks, so a removal meanwhile just marks its entry, and DropGone erases it once the walk
 * is over.
 */
#include "companion/conditions/GameConditionManager.h"

#include "platform/core/Errors.h"
#include "platform/objects/Time.h"

namespace tavik {

void GameConditionManager::Initialize() {
    SingletonBehaviour::Initialize();
    IsActive = AutoActivate;
}

void GameConditionManager::AssignCondition(EndingCondition& condition) {
    auto& list = condition.Type == ConditionType::Fail ? FailConditions : SuccessConditions;
    // A full cool-down passes before the first test: registered at 2.0 s with a cool-down of 0.1,
    // the condition is tested once the time is past 2.1 s.
    list.push_back({&condition, platform::Time::Time() + condition.CheckCooldown});
}

void GameConditionManager::RemoveCondition(EndingCondition& condition) {
    // Type picks the list to search, so it must still be what it was at registration.
    auto& list = condition.Type == ConditionType::Fail ? FailConditions : SuccessConditions;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->EndingCondition.Get() != &condition) continue;
        if (_walks > 0) {
            // The walk indexes the list: the entry is only marked until it ends.
            it->Removed = true;
            it->EndingCondition = nullptr;
        } else {
            // The base() of a reverse iterator lies one element past the entry it refers to, hence
            // the step forward first.
            list.erase(std::next(it).base());
        }
        return;
    }
}

void GameConditionManager::SetActive(bool active) {
    IsActive = active;
    for (auto* list : {&SuccessConditions, &FailConditions}) {
        for (size_t i = 0; i < list->size(); ++i) {
            if (EndingCondition* condition = (*list)[i].EndingCondition.Get()) {
                condition->GameConditionManagerActivationChanged();
            }
        }
    }
}

bool GameConditionManager::CheckFinished(std::vector<EndingConditionTimer>& list, float& percentage) {
    percentage = 0.0f;
    size_t count = 0;
    size_t waited = 0;
    bool important = false;
    const float now = platform::Time::Time();
    ++_walks;
    // The list is read again after every entry: a condition's listeners may add conditions, remove
    // them or destroy their objects as it completes.
    for (size_t i = 0; i < list.size(); ++i) {
        if (EndingCondition* condition = list[i].EndingCondition.Get()) {
            // Read before the test, because a listener may destroy the condition during IsEnded.
            const bool isImportant = condition->Importance == ConditionImportance::Important;
            bool completed = condition->IsCompleted;
            if (!completed && now > list[i].LastCheckedTime) {
                list[i].LastCheckedTime = now + condition->CheckCooldown;
                completed = condition->IsEnded();
            }
            if (completed) {
                list[i].Completed = true;
                list[i].Important = isImportant;
            }
        }
        // Taken after the test: a reference held across IsEnded would dangle if a listener
        // registered a condition and the vector grew.
        const EndingConditionTimer& entry = list[i];
        if (entry.Removed || (!entry.Completed && !entry.EndingCondition)) continue;
        ++waited;
        if (entry.Completed) {
            ++count;
            important = important || entry.Important;
        }
        EndingCondition* alive = entry.EndingCondition.Get();
        // An entry without its object gets this far only if it had completed, so it adds a full
        // share: with a live condition at 0.25 the progress is 1.25 / 2 = 0.625.
        percentage += alive ? alive->GetPercentage() : 1.0f;
    }
    if (--_walks == 0) DropGone(list);
    if (important) {
        percentage = 1.0f;
        return true;
    }
    percentage = waited == 0 ? 0.0f : percentage / static_cast<float>(waited);
    return waited > 0 && count == waited;
}

void GameConditionManager::DropGone(std::vector<EndingConditionTimer>& list) {
    std::erase_if(list, [](const EndingConditionTimer& entry) {
        return entry.Removed || (!entry.Completed && !entry.EndingCondition);
    });
}

void GameConditionManager::End(const std::function<void()>& callback, const platform::Ref<GameEvent>& event) {
    if (callback) callback();
    if (!event) throw platform::NullReferenceError("The condition manager has no end event");
    event->Raise(nullptr);
    IsEnded = true;
}

void GameConditionManager::Update() {
    if (IsEnded || !IsActive) return;
    DropGone(SuccessConditions);
    // With no success conditions left the fail list is not tested either.
    if (SuccessConditions.empty()) return;
    IsCompleted = CheckFinished(SuccessConditions, SuccessPercantage);
    if (IsCompleted) {
        End(OnComplete, CompleteEvent);
        return;
    }
    FailPercantage = 0.0f;
    DropGone(FailConditions);
    if (FailConditions.empty()) return;
    IsFailed = CheckFinished(FailConditions, FailPercantage);
    if (IsFailed) End(OnFail, FailEvent);
}

}  // namespace tavik
