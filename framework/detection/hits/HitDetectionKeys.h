#pragma once

#include "framework/detection/hits/HitDetectionState.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Ref.h"

namespace varnel {

// Names a blackboard list of hit-detection states, such as those an applier listens to.
class ListHitDetectionStateCVK : public ListCustomVariableKey<platform::Ref<HitDetectionState>> {};

}  // namespace varnel
