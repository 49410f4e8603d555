#pragma once

#include "framework/detection/hits/HitDetectionState.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Ref.h"

namespace varnel {

// Names a blackboard list of hit-detection states, such as those an applier listens to.
class ListHitDetectionStateCVK : public ListCustomVariableKey<platform::Ref<HitDetectionState>> {};

// The key and variable classes of this value type are compiled once, in HitDetectionKeys.cpp.
extern template class ListCustomVariableKey<platform::Ref<HitDetectionState>>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Ref<HitDetectionState>>>);

}  // namespace varnel
