#pragma once

#include <string>
#include <tuple>
#include <type_traits>

#include "framework/events/KeyedEventTables.h"

namespace varnel {

namespace detail {

// R(Args...) from a type list whose last type is the result.
template <class Done, class... Rest>
struct ReturnSignatureOf;
template <class... Args, class R>
struct ReturnSignatureOf<std::tuple<Args...>, R> {
    static_assert(!std::is_void_v<R>, "a request answers a value; events without one use RodiEventRegistry");
    using type = R(Args...);
};
template <class... Args, class Next, class... Rest>
requires(sizeof...(Rest) > 0) struct ReturnSignatureOf<std::tuple<Args...>, Next, Rest...>
    : ReturnSignatureOf<std::tuple<Args..., Next>, Rest...> {
};

template <class... Ts>
using ReturnSignature = typename ReturnSignatureOf<std::tuple<>, Ts...>::type;

}  // namespace detail

// Keyed requests: handlers answer a TReturn, the last one called gives the answer; a missing or
// empty entry answers the default (the per-main Raise fails on a missing one, as for events). The type list
// ends with the result: RodiReturnEventRegistry<TReturn>, <TArg1, TReturn>, <TArg1, TArg2, TReturn>.
// Its tables are its own, apart from the event registries of the same arguments.
template <class... Ts>
requires(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 3) class RodiReturnEventRegistry
    : public detail::KeyedEventTables<detail::ReturnSignature<Ts...>> {
};

}  // namespace varnel
