#pragma once

#include <tuple>

namespace varnel::detail {

// Last(Rest...) from a type list: the result or signal class that ends a list of arguments.
template <class Done, class... Rest>
struct LastAsResultOf;
template <class... Args, class Last>
struct LastAsResultOf<std::tuple<Args...>, Last> {
    using type = Last(Args...);
};
template <class... Args, class Next, class... Rest>
requires(sizeof...(Rest) > 0) struct LastAsResultOf<std::tuple<Args...>, Next, Rest...>
    : LastAsResultOf<std::tuple<Args..., Next>, Rest...> {
};

template <class... Ts>
using LastAsResult = typename LastAsResultOf<std::tuple<>, Ts...>::type;

}  // namespace varnel::detail
