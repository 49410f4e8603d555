#pragma once

#include "framework/character/CharacterBodyPart.h"
#include "framework/character/HumanoidBodyTransform.h"
#include "framework/character/IKBehaviour.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Ref.h"

namespace varnel {

// Keys of a character's parts: a body part, the blackboard list of them, its humanoid body transform and
// an IK behaviour.
class HumanoidBodyTransformCVK : public CustomVariableKey<platform::Ref<HumanoidBodyTransform>> {};
class CharacterBodyPartCVK : public CustomVariableKey<platform::Ref<CharacterBodyPart>> {};
class IKBehaviourCVK : public CustomVariableKey<platform::Ref<IKBehaviour>> {};
class ListCharacterBodyPartCVK : public ListCustomVariableKey<platform::Ref<CharacterBodyPart>> {};

}  // namespace varnel
