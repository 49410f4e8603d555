#pragma once

#include <functional>

#include "companion/extensions/GameObjectExtensions.h"
#include "platform/objects/Behaviour.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"

namespace tavik {

// Helpers on behaviours and their routines: restartable routines and delayed or repeated calls in
// scaled game time. Handles are never cleared by these helpers.
namespace BehaviourExtensions {

template <class T>
T* GetOrAddComponent(platform::Behaviour& mb) {
    return GameObjectExtensions::GetOrAddComponent<T>(*mb.GetSceneObject());
}

// Stops the routine in the handle when it is set; the handle stays as it was.
void StopIfNotNull(platform::Behaviour& mb, const platform::RoutineHandle& handle);
// Stops the routine in the handle when set, then starts a new one from `function` and keeps its handle.
void StartCleanCoroutine(platform::Behaviour& mb, const std::function<platform::Routine()>& function,
                         platform::RoutineHandle& handle);
// Calls `function` once after `delay` seconds (at least one wait step, even for 0).
platform::RoutineHandle SetTimeout(platform::Behaviour& mb, std::function<void()> function, float delay);
// Calls `function` every `delay` seconds until stopped; an empty function ends at once.
platform::RoutineHandle SetInterval(platform::Behaviour& mb, std::function<void()> function, float delay);
void ClearInterval(platform::Behaviour& mb, platform::RoutineHandle handle);

}  // namespace BehaviourExtensions

}  // namespace tavik
