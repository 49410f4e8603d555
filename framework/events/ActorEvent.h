#pragma once

#include "platform/core/EngineEvent.h"

namespace platform {
class Behaviour;
}

namespace varnel {

class Actor;

// Serialisable events with one argument: listeners wired in authored content and added at run
// time, called in the order added. They are not signals and have no event asset.
class ActorEvent : public platform::EngineEvent<Actor*> {};
class BehaviourEvent : public platform::EngineEvent<platform::Behaviour*> {};
class IntegerEvent : public platform::EngineEvent<int> {};

}  // namespace varnel
