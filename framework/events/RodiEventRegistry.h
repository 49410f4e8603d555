#pragma once

#include "framework/events/KeyedEventTables.h"

namespace varnel {

// Keyed events without a result, met by ID in a global table or in a table per main. One pair of
// tables per argument list: RodiEventRegistry<>, RodiEventRegistry<TArg1>, RodiEventRegistry<TArg1,
// TArg2>. The global raise tolerates a missing entry; the per-main Raise is strict (a missing table
// or entry is a KeyNotFoundError) and TryRaise is not. A null main is an ArgumentError. A main's
// tables go when it raises requestRemoveData. Nothing is caught or logged.
template <class... TArgs>
class RodiEventRegistry : public detail::KeyedEventTables<void(TArgs...)> {};

}  // namespace varnel
