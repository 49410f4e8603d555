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

// The key and variable classes of these value types are compiled once, in CharacterKeys.cpp.
VARNEL_KEY_COMPILED_APART(platform::Ref<HumanoidBodyTransform>);
extern template class ListCustomVariableKey<platform::Ref<CharacterBodyPart>>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Ref<CharacterBodyPart>>>);

}  // namespace varnel
