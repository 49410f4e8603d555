/*
 * Holds the single compiled copy of the key templates for the detection records, the shared
 * dictionaries and four of the component handles; the remaining types declared in DetectionKeys.h
 * are instantiated in DetectionListKeys.cpp.
 */
#include "framework/detection/DetectionKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(CollisionEventArgs);
VARNEL_KEY_COMPILED_HERE(GroundDetectionArg);
VARNEL_KEY_COMPILED_HERE(EnterExitDetectedActorInfo);
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<DetectedActorDictionary>);
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<MainToFloatDictionary>);
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<MainToIntDictionary>);
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<FieldOfViewDataDictionary>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<ActorDetector>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<BaseTriggerDetector>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<ColliderHandler>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<CollisionDetector>);

}  // namespace varnel
