#pragma once

#include "platform/core/EngineEvent.h"

namespace varnel {

class Actor;

// A serialisable event with one actor argument: listeners wired in authored content and added at
// run time, called in the order added.
class ActorEvent : public platform::EngineEvent<Actor*> {};

}  // namespace varnel
