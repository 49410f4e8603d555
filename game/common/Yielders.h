#pragma once

#include "platform/routines/Routine.h"

namespace qv {

// Shared wait objects for routines, one per distinct duration for the whole process, so that
// routines waiting the same durations again and again make no new wait per wait.
namespace Yielders {

// The same object for every caller asking the same duration (exact equality).
const platform::detail::TimedWait& Get(float seconds);
const platform::detail::TimedWait& EndOfFrame();
const platform::detail::TimedWait& FixedUpdate();

}  // namespace Yielders
}  // namespace qv
