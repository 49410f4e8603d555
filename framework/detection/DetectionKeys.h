/*
 * Gives each detection value type its own blackboard key class, so that evaluators such as
 * ActorEEE can name a variable and fetch it with its type known. The keys come first and the
 * instantiation declarations last. Those declarations stop every including file from compiling the
 * same templates again, and each needs its counterpart in exactly one of the two source files.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/detection/ActorDetector.h"
#include "framework/detection/DetectedActorDictionary.h"
#include "framework/detection/DetectionComponents.h"
#include "framework/detection/TagContainer.h"
#include "framework/detection/hits/DetectionRecords.h"
#include "framework/detection/perception/DetectionComponent.h"
#include "framework/detection/perception/VisualFieldOfView.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/KeyValueField.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/pathfinding/Seeker.h"

namespace varnel {

// Keys of detection's components and records. Detector components are held through handles, so
// destroyed ones read as absent; detection records are values.

class CollisionEventArgsCVK : public CustomVariableKey<CollisionEventArgs> {};
class GroundDetectionArgCVK : public CustomVariableKey<GroundDetectionArg> {};
// FieldKey takes the key class itself as its first argument, so a key copied from this one must
// name itself there, not the class it was copied from.
class EnterExitDetectedActorInfoCVK
    : public FieldKey<EnterExitDetectedActorInfoCVK, EnterExitDetectedActorInfo> {};
// The value is a shared pointer, so whoever copies it works on the same map. It may also be null,
// which ActorEEE treats as having nowhere to record.
class DetectedActorDictionaryCVK
    : public FieldKey<DetectedActorDictionaryCVK, std::shared_ptr<DetectedActorDictionary>> {};

// A main as the per-main dictionaries and lists hold it.
using MainRef = platform::InterfaceRef<IMainBehaviour>;

// These per-main dictionaries are shared through their pointers in the same way: a change made
// through one copy of the value is seen through the others.
class MainToFloatDictionaryCVK : public CustomVariableKey<std::shared_ptr<MainToFloatDictionary>> {};
class MainToIntDictionaryCVK : public CustomVariableKey<std::shared_ptr<MainToIntDictionary>> {};
class FieldOfViewDataDictionaryCVK : public CustomVariableKey<std::shared_ptr<FieldOfViewDataDictionary>> {};

class ActorDetectorCVK : public FieldKey<ActorDetectorCVK, platform::Ref<ActorDetector>> {};
class BaseTriggerDetectorCVK : public CustomVariableKey<platform::Ref<BaseTriggerDetector>> {};
class ColliderHandlerCVK : public FieldKey<ColliderHandlerCVK, platform::Ref<ColliderHandler>> {};
class CollisionDetectorCVK : public FieldKey<CollisionDetectorCVK, platform::Ref<CollisionDetector>> {};
class EnterExitDetectorStateCVK
    : public FieldKey<EnterExitDetectorStateCVK, platform::Ref<EnterExitDetectorState>> {};
class TriggerDetectorListCVK : public FieldKey<TriggerDetectorListCVK, platform::Ref<TriggerDetectorList>> {};

class DetectionComponentCVK : public FieldKey<DetectionComponentCVK, platform::Ref<DetectionComponent>> {};
class SeekerCVK : public FieldKey<SeekerCVK, platform::Ref<platform::Seeker>> {};
class TagContainerCVK : public FieldKey<TagContainerCVK, platform::Ref<TagContainer>> {};

class ListBaseTriggerDetectorCVK : public ListCustomVariableKey<platform::Ref<BaseTriggerDetector>> {};
// Field pairs the key with a plain vector of handles, whereas the list instantiations below also
// cover a shared pointer to such a vector.
class ListColliderHandlerCVK : public ListCustomVariableKey<platform::Ref<ColliderHandler>> {
  public:
    using Field = KeyValueField<ListColliderHandlerCVK, std::vector<platform::Ref<ColliderHandler>>>;
};
class ListCollisionDetectorCVK : public ListCustomVariableKey<platform::Ref<CollisionDetector>> {};
class ListEnterExitDetectedActorInfoCVK : public ListCustomVariableKey<EnterExitDetectedActorInfo> {
  public:
    using Field = KeyValueField<ListEnterExitDetectedActorInfoCVK, std::vector<EnterExitDetectedActorInfo>>;
};

// The key and variable classes of these value types are compiled once, in DetectionKeys.cpp and
// DetectionListKeys.cpp.
VARNEL_KEY_COMPILED_APART(CollisionEventArgs);
VARNEL_KEY_COMPILED_APART(GroundDetectionArg);
VARNEL_KEY_COMPILED_APART(EnterExitDetectedActorInfo);
VARNEL_KEY_COMPILED_APART(std::shared_ptr<DetectedActorDictionary>);
VARNEL_KEY_COMPILED_APART(std::shared_ptr<MainToFloatDictionary>);
VARNEL_KEY_COMPILED_APART(std::shared_ptr<MainToIntDictionary>);
VARNEL_KEY_COMPILED_APART(std::shared_ptr<FieldOfViewDataDictionary>);
VARNEL_KEY_COMPILED_APART(platform::Ref<ActorDetector>);
VARNEL_KEY_COMPILED_APART(platform::Ref<BaseTriggerDetector>);
VARNEL_KEY_COMPILED_APART(platform::Ref<ColliderHandler>);
VARNEL_KEY_COMPILED_APART(platform::Ref<CollisionDetector>);
// The definitions for this line and the ones after it are in DetectionListKeys.cpp; those above
// are in DetectionKeys.cpp. A declaration without its definition fails at link time.
VARNEL_KEY_COMPILED_APART(platform::Ref<EnterExitDetectorState>);
VARNEL_KEY_COMPILED_APART(platform::Ref<TriggerDetectorList>);
VARNEL_KEY_COMPILED_APART(platform::Ref<DetectionComponent>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::Seeker>);
VARNEL_KEY_COMPILED_APART(platform::Ref<TagContainer>);
// A list key takes two declarations: one for the list key template over the element, and one for
// the shared vector that is its value type. A new list key needs both here and both matching
// definitions in DetectionListKeys.cpp.
extern template class ListCustomVariableKey<platform::Ref<BaseTriggerDetector>>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Ref<BaseTriggerDetector>>>);
extern template class ListCustomVariableKey<platform::Ref<ColliderHandler>>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Ref<ColliderHandler>>>);
extern template class ListCustomVariableKey<platform::Ref<CollisionDetector>>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Ref<CollisionDetector>>>);
extern template class ListCustomVariableKey<EnterExitDetectedActorInfo>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<EnterExitDetectedActorInfo>>);

}  // namespace varnel
