#include <gtest/gtest.h>

#include "framework/blackboards/BlackboardKeys.h"
#include "framework/character/CharacterKeys.h"
#include "framework/detection/DetectionKeys.h"
#include "framework/detection/hits/HitDetectionKeys.h"
#include "framework/events/EventKeys.h"
#include "framework/fields/FieldKeys.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/mains/keys/MainListKeys.h"
#include "framework/states/StateKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The keys of the blackboards, fields, events, states, mains, detection and character.
using Catalogue = platform::TypeList<
    IVariableBlackboardCVK, HumanoidBodyTransformCVK, ListCharacterBodyPartCVK, CollisionEventArgsCVK,
    EnterExitDetectedActorInfoCVK, DetectedActorDictionaryCVK, ActorDetectorCVK, BaseTriggerDetectorCVK,
    ColliderHandlerCVK, CollisionDetectorCVK, EnterExitDetectorStateCVK, TriggerDetectorListCVK,
    ListBaseTriggerDetectorCVK, ListColliderHandlerCVK, ListCollisionDetectorCVK,
    ListEnterExitDetectedActorInfoCVK, ListHitDetectionStateCVK, ActorEventCVK, PanelEventSignalContainerCVK,
    FloatVariableOperatorComponentCVK, ActorCVK, IMainBehaviourCVK, MainBehaviourCVK, ActorGroupCVK,
    MainBehaviourGroupCVK, GameObjectGroupCVK, AnimatorMotionCVK, MobileJoystickCVK, SwipeInputCVK,
    ActionKeyListenerCVK, ListActorCVK, ListHashSetIActorStateCVK, SignalingListIActorCVK,
    SignalingListIMainBehaviourCVK, AudioPlayerStateCVK, IConditionCVK, StateMachineComponentCVK,
    SignalingListIEffectStateCVK>;

TEST_F(KeyVariableClassTest, SubsystemKeysMakeTheVariableClassOfTheirValueType) { CheckAll(Catalogue{}); }

}  // namespace
}  // namespace varnel::keycheck
