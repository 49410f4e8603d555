/*
 * Holds the compiled copy of the key templates for the remaining component handles and for the
 * list keys, completing the set that DetectionKeys.cpp begins.
 */
#include "framework/detection/DetectionKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(platform::Ref<EnterExitDetectorState>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<TagContainer>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<TriggerDetectorList>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<DetectionComponent>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::Seeker>);
// Each list element type has a pair of definitions, the list key and its shared vector, matching
// the extern pair in the header one for one.
template class ListCustomVariableKey<platform::Ref<BaseTriggerDetector>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<platform::Ref<BaseTriggerDetector>>>);
template class ListCustomVariableKey<platform::Ref<ColliderHandler>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<platform::Ref<ColliderHandler>>>);
template class ListCustomVariableKey<platform::Ref<CollisionDetector>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<platform::Ref<CollisionDetector>>>);
template class ListCustomVariableKey<EnterExitDetectedActorInfo>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<EnterExitDetectedActorInfo>>);

}  // namespace varnel
