#pragma once

#include "framework/variables/GenericKey.h"

namespace varnel {

// Names a keyed event: its ID addresses the event's tables in the keyed registries.
class RodiEventKey : public GenericKey {};

}  // namespace varnel
