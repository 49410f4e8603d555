#pragma once

#include "framework/character/CharacterBodyPart.h"
#include "framework/character/HumanoidBodyTransform.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Ref.h"

namespace varnel {

// Keys of a character's parts: its humanoid body transform and the blackboard list of its body parts.
class HumanoidBodyTransformCVK : public CustomVariableKey<platform::Ref<HumanoidBodyTransform>> {};
class ListCharacterBodyPartCVK : public ListCustomVariableKey<platform::Ref<CharacterBodyPart>> {};

}  // namespace varnel
