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

// The key and variable classes of these value types are compiled once, in CharacterKeys.cpp.
VARNEL_KEY_COMPILED_APART(platform::Ref<HumanoidBodyTransform>);
extern template class ListCustomVariableKey<platform::Ref<CharacterBodyPart>>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Ref<CharacterBodyPart>>>);

}  // namespace varnel
