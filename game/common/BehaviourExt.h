#pragma once

#include <functional>

namespace platform {
class Behaviour;
}

namespace qv::BehaviourExt {

// Runs `action` on the component after `delay` seconds of scaled game time; the wait ends with the
// component.
void InvokeAfter(platform::Behaviour& component, float delay, std::function<void()> action);
// The same in unscaled real time, so it runs while the time scale is 0.
void InvokeAfterRealtime(platform::Behaviour& component, float delay, std::function<void()> action);
void InvokeNextFrame(platform::Behaviour& component, std::function<void()> action);

}  // namespace qv::BehaviourExt
