#pragma once

#include "framework/states/MonoStateComponent.h"

namespace varnel {

// The base of the states that sweep an attack's hits while they are entered.
class HitDetectionState : public MonoStateComponent {};

}  // namespace varnel
