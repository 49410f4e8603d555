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
    list.push_back({&condition, platform::Time::Time() + condition.CheckCooldown});
}

void GameConditionManager::RemoveCondition(EndingCondition& condition) {
    auto& list = condition.Type == ConditionType::Fail ? FailConditions : SuccessConditions;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->EndingCondition.Get() == &condition) {
            list.erase(std::next(it).base());
            return;
        }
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
    bool important = false;
    const float now = platform::Time::Time();
    // The list is read again after every entry: a condition may leave it as it is tested.
    for (size_t i = 0; i < list.size(); ++i) {
        EndingCondition* condition = list[i].EndingCondition.Get();
        if (!condition) continue;
        const bool isImportant = condition->Importance == ConditionImportance::Important;
        if (condition->IsCompleted) {
            ++count;
            important = important || isImportant;
        } else if (now > list[i].LastCheckedTime) {
            list[i].LastCheckedTime = now + condition->CheckCooldown;
            if (condition->IsEnded()) {
                ++count;
                important = important || isImportant;
            }
        }
        percentage += condition->GetPercentage();
    }
    if (important) {
        percentage = 1.0f;
        return true;
    }
    percentage = list.empty() ? 0.0f : percentage / static_cast<float>(list.size());
    return count == list.size();
}

void GameConditionManager::End(const std::function<void()>& callback, const platform::Ref<GameEvent>& event) {
    if (callback) callback();
    if (!event) throw platform::NullReferenceError("The condition manager has no end event");
    event->Raise(nullptr);
    IsEnded = true;
}

void GameConditionManager::Update() {
    if (IsEnded || !IsActive || SuccessConditions.empty()) return;
    IsCompleted = CheckFinished(SuccessConditions, SuccessPercantage);
    if (IsCompleted) {
        End(OnComplete, CompleteEvent);
        return;
    }
    FailPercantage = 0.0f;
    if (FailConditions.empty()) return;
    IsFailed = CheckFinished(FailConditions, FailPercantage);
    if (IsFailed) End(OnFail, FailEvent);
}

}  // namespace tavik
