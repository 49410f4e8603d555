#pragma once

#include "framework/events/RodiEventField.h"
#include "framework/events/RodiReturnEventRegistry.h"

namespace varnel {

// A keyed request addressed like RodiEventField; the type list ends with the result:
// RodiReturnEventField<TReturn>, <TArg1, TReturn>, <TArg1, TArg2, TReturn>. It has no intent: a
// per-main request at a main without the entry always fails, a global one answers the default.
template <class... Ts>
requires(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 3) struct RodiReturnEventField
    : detail::RodiKeyedField<detail::ReturnSignature<Ts...>, detail::RodiNoIntent> {
};

}  // namespace varnel
