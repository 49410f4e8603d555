/*
 * Runs callbacks after a delay, once or repeatedly, as routines on a given behaviour, whose
 * handles can be used to stop them.
 */
#include "companion/extensions/BehaviourExtensions.h"

namespace tavik::BehaviourExtensions {

namespace {
// The function is taken by value so that the routine owns it across the wait, after SetTimeout has
// returned.
platform::Routine Timeout(std::function<void()> function, float delay) {
    co_await platform::Seconds(delay);
    if (function) function();
}

platform::Routine Interval(std::function<void()> function, float delay) {
    // An empty function ends the routine at once; otherwise the first call comes after one full
    // delay.
    while (function) {
        co_await platform::Seconds(delay);
        function();
    }
}
}  // namespace

void StopIfNotNull(platform::Behaviour& mb, const platform::RoutineHandle& handle) {
    if (handle) mb.StopRoutine(handle);
}

void StartCleanCoroutine(platform::Behaviour& mb, const std::function<platform::Routine()>& function,
                         platform::RoutineHandle& handle) {
    // Stopped before the handle is overwritten, or the earlier routine would run on with nothing
    // here to stop it.
    StopIfNotNull(mb, handle);
    handle = mb.StartRoutine(function());
}

platform::RoutineHandle SetTimeout(platform::Behaviour& mb, std::function<void()> function, float delay) {
    return mb.StartRoutine(Timeout(std::move(function), delay));
}

platform::RoutineHandle SetInterval(platform::Behaviour& mb, std::function<void()> function, float delay) {
    return mb.StartRoutine(Interval(std::move(function), delay));
}

void ClearInterval(platform::Behaviour& mb, platform::RoutineHandle handle) { mb.StopRoutine(handle); }

}  // namespace tavik::BehaviourExtensions
