#pragma once

#include "framework/character/CharacterBodyPart.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/objects/Ref.h"

namespace varnel {

// Names a blackboard list of a character's body parts.
class ListCharacterBodyPartCVK : public ListCustomVariableKey<platform::Ref<CharacterBodyPart>> {};

}  // namespace varnel
