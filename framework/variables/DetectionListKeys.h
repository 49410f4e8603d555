#pragma once

#include <vector>

#include "framework/detection/DetectionComponents.h"
#include "framework/detection/DetectionRecords.h"
#include "framework/variables/KeyValueField.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/objects/Ref.h"

namespace varnel {

// List keys over detection: detector components are held through handles, so destroyed ones read
// as absent; detected-actor records are values.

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
