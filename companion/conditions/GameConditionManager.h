#pragma once

#include <functional>
#include <vector>

#include "companion/conditions/EndingCondition.h"
#include "companion/core/GameEvent.h"
#include "companion/core/SingletonBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace tavik {

struct GameConditionManagerAuthored {
    platform::Ref<GameEvent> CompleteEvent;
    platform::Ref<GameEvent> FailEvent;
    bool AutoActivate = true;
};

// The scene's judge: each frame it tests the success conditions, then the fail conditions, each at
// most once per its cool-down, and decides once: won when every success condition (or an important
// one) is complete, else lost when every fail condition is.
class GameConditionManager
    : public platform::Cloneable<GameConditionManager, SingletonBehaviour<GameConditionManager>>,
      public GameConditionManagerAuthored {
  public:
    // A condition and the engine time before which it is not tested again.
    struct EndingConditionTimer {
        platform::Ref<tavik::EndingCondition> EndingCondition;
        float LastCheckedTime = 0.0f;
        // Seen complete (and whether it was important), kept for when the condition's object is gone.
        bool Completed = false;
        bool Important = false;
        // Removed while its list was walked; the entry goes when the walk ends.
        bool Removed = false;
    };

    GameConditionManager() = default;
    GameConditionManager(const GameConditionManager& o) : Cloneable(o), GameConditionManagerAuthored(o) {}

    void Initialize() override;
    void Update() override;

    void AssignCondition(EndingCondition& condition);
    // Removes the latest entry of the condition (at the end of a walk of its list, when one runs).
    void RemoveCondition(EndingCondition& condition);
    // Tells every condition, success list first.
    void SetActive(bool active);

    std::vector<EndingConditionTimer> SuccessConditions;
    std::vector<EndingConditionTimer> FailConditions;
    std::function<void()> OnComplete;
    std::function<void()> OnFail;
    float SuccessPercantage = 0.0f;
    float FailPercantage = 0.0f;
    bool IsCompleted = false;
    bool IsFailed = false;
    bool IsEnded = false;
    bool IsActive = false;

  private:
    // The verdict on one list and its progress. A condition whose object went counts as finished
    // when it had completed and is no longer waited for when it had not.
    bool CheckFinished(std::vector<EndingConditionTimer>& list, float& percentage);
    // Drops the entries removed during a walk and those of conditions gone before completing.
    static void DropGone(std::vector<EndingConditionTimer>& list);
    void End(const std::function<void()>& callback, const platform::Ref<GameEvent>& event);

    int _walks = 0;  // walks of a list under way; a listener may remove conditions meanwhile
};

}  // namespace tavik
