#pragma once

#include <memory>
#include <vector>

#include "framework/detection/ActorDetector.h"
#include "framework/detection/DetectedActorDictionary.h"
#include "framework/detection/DetectionComponents.h"
#include "framework/detection/DetectionRecords.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/KeyValueField.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Ref.h"

namespace varnel {

// Keys of detection's components and records. Detector components are held through handles, so
// destroyed ones read as absent; detection records are values.

class CollisionEventArgsCVK : public CustomVariableKey<CollisionEventArgs> {};
class GroundDetectionArgCVK : public CustomVariableKey<GroundDetectionArg> {};
class EnterExitDetectedActorInfoCVK
    : public FieldKey<EnterExitDetectedActorInfoCVK, EnterExitDetectedActorInfo> {};
class DetectedActorDictionaryCVK
    : public FieldKey<DetectedActorDictionaryCVK, std::shared_ptr<DetectedActorDictionary>> {};

class MainToFloatDictionaryCVK : public CustomVariableKey<std::shared_ptr<MainToFloatDictionary>> {};
class MainToIntDictionaryCVK : public CustomVariableKey<std::shared_ptr<MainToIntDictionary>> {};

class ActorDetectorCVK : public FieldKey<ActorDetectorCVK, platform::Ref<ActorDetector>> {};
class BaseTriggerDetectorCVK : public CustomVariableKey<platform::Ref<BaseTriggerDetector>> {};
class ColliderHandlerCVK : public FieldKey<ColliderHandlerCVK, platform::Ref<ColliderHandler>> {};
class CollisionDetectorCVK : public FieldKey<CollisionDetectorCVK, platform::Ref<CollisionDetector>> {};
class EnterExitDetectorStateCVK
    : public FieldKey<EnterExitDetectorStateCVK, platform::Ref<EnterExitDetectorState>> {};
class TriggerDetectorListCVK : public FieldKey<TriggerDetectorListCVK, platform::Ref<TriggerDetectorList>> {};

class ListBaseTriggerDetectorCVK : public ListCustomVariableKey<platform::Ref<BaseTriggerDetector>> {};
class ListColliderHandlerCVK : public ListCustomVariableKey<platform::Ref<ColliderHandler>> {
  public:
    using Field = KeyValueField<ListColliderHandlerCVK, std::vector<platform::Ref<ColliderHandler>>>;
};
class ListCollisionDetectorCVK : public ListCustomVariableKey<platform::Ref<CollisionDetector>> {};
class ListEnterExitDetectedActorInfoCVK : public ListCustomVariableKey<EnterExitDetectedActorInfo> {
  public:
    using Field = KeyValueField<ListEnterExitDetectedActorInfoCVK, std::vector<EnterExitDetectedActorInfo>>;
};

}  // namespace varnel
