#pragma once

namespace platform {
class Rigidbody;
}

namespace qv {

class CharacterDataSet;

// The switch between an agent's animated body and its physics bones, shared by the ragdoll disable
// and the dying styles that let the bones fall.
namespace Ragdoll {

// The agent's own body goes kinematic and its collider off; the bones go dynamic and their
// colliders solid and on; the animator stops driving them.
void Enter(CharacterDataSet& character, platform::Rigidbody* ownBody);
// The reverse: bones kinematic, their colliders off and triggers; the own body, collider and
// animator back.
void Leave(CharacterDataSet& character, platform::Rigidbody* ownBody);

}  // namespace Ragdoll
}  // namespace qv
