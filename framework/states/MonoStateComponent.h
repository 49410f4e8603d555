#pragma once

#include "platform/objects/Behaviour.h"

namespace varnel {

// A state that lives as a component on a scene object; the state classes of every subsystem derive
// from it and override its hooks.
class MonoStateComponent : public platform::Behaviour {};

}  // namespace varnel
