/*
 * Raises a list of callbacks and then an optional game event when an animator state is entered,
 * updated or left. Each of the three handlers compares its own moment with the configured one and
 * goes on to the shared raising step only on a match, so one behaviour serves one moment.
 */
#pragma once

#include "companion/core/GameEvent.h"
#include "companion/core/animator/SetParameterAnimator.h"
#include "platform/animation/Animator.h"
#include "platform/core/EngineEvent.h"
#include "platform/core/Ref.h"

namespace tavik {

struct EventAnimatorAuthored {
    platform::EngineEvent<> UEvent;
    platform::Ref<GameEvent> GEvent;
    // The type is written with its namespace because the field has the same name and hides it
    // inside the struct.
    tavik::UpdateTime UpdateTime = tavik::UpdateTime::OnStateEnter;
};

// A state behaviour that raises its callbacks and its game event at one moment of its state.
class EventAnimator final : public platform::ClonedStateBehaviour<EventAnimator>,
                            public EventAnimatorAuthored {
  public:
    EventAnimator() = default;
    EventAnimator(const EventAnimator& o) : ClonedStateBehaviour(o), EventAnimatorAuthored(o) {}

    void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&, int) override {
        if (UpdateTime == tavik::UpdateTime::OnStateEnter) RaiseEvents();
    }
    void OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo&, int) override {
        if (UpdateTime == tavik::UpdateTime::OnStateUpdate) RaiseEvents();
    }
    void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) override {
        if (UpdateTime == tavik::UpdateTime::OnStateExit) RaiseEvents();
    }

  private:
    void RaiseEvents() {
        UEvent.Invoke();
        // The callbacks have already run, so if one of them changes GEvent, the new one is raised;
        // an empty one is skipped.
        if (GameEvent* event = GEvent.Get()) event->Raise(nullptr);
    }
};

}  // namespace tavik
