#pragma once

#include <string>
#include <tuple>
#include <type_traits>

#include "framework/events/KeyedEventTables.h"
#include "framework/events/TypeListSplit.h"

namespace varnel {

namespace detail {

template <class... Ts>
requires(!std::is_void_v<std::tuple_element_t<sizeof...(Ts) - 1, std::tuple<Ts...>>>) using ReturnSignature =
    LastAsResult<Ts...>;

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
