/*
 * Runs an action later on a component by starting a routine there that waits, for one frame or for
 * a delay, and then calls the action. The public functions just choose the routine and move the
 * action into it.
 */
#include "game/common/BehaviourExt.h"

#include <utility>

#include "platform/core/Errors.h"
#include "platform/objects/Behaviour.h"
#include "platform/routines/Routine.h"

namespace qv {

namespace {
// The action is taken by value so that it lives in the coroutine's frame; a reference would dangle
// once the starting function has returned.
platform::Routine AfterFrame(std::function<void()> action) {
    co_await platform::NextFrame();
    if (!action) throw platform::NullReferenceError("A delayed call has no action");
    action();
}
platform::Routine After(float delay, bool realtime, std::function<void()> action) {
    if (realtime) {
        co_await platform::RealSeconds(delay);
    } else {
        co_await platform::Seconds(delay);
    }
    // Checked after the wait, so an empty action throws when the call falls due, not where it was
    // requested.
    if (!action) throw platform::NullReferenceError("A delayed call has no action");
    action();
}
}  // namespace

void BehaviourExt::InvokeAfter(platform::Behaviour& component, float delay, std::function<void()> action) {
    component.StartRoutine(After(delay, false, std::move(action)));
}

void BehaviourExt::InvokeAfterRealtime(platform::Behaviour& component, float delay,
                                       std::function<void()> action) {
    component.StartRoutine(After(delay, true, std::move(action)));
}

void BehaviourExt::InvokeNextFrame(platform::Behaviour& component, std::function<void()> action) {
    component.StartRoutine(AfterFrame(std::move(action)));
}

}  // namespace qv
