#pragma once

#include "platform/objects/Behaviour.h"

namespace varnel {

// A part of a character's rig on its ragdoll colliders: it tells detection which main owns a hit
// collider and switches those colliders on and off.
class CharacterBodyPart : public platform::Behaviour {};

}  // namespace varnel
