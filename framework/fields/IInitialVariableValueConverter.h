#pragma once

#include <concepts>

namespace varnel {

// Turns an authored initial value into the value a created variable starts with. Converters are
// stateless and made fresh by the create field that names them.
template <class TIn, class TOut>
class IInitialVariableValueConverter {
  public:
    virtual ~IInitialVariableValueConverter() = default;
    virtual TOut GetInitialValue(const TIn& initialValue) const = 0;
};

// What a create field asks of its converter type: a default constructor and the conversion.
template <class C, class TIn, class TOut>
concept InitialVariableValueConverter = std::default_initializable<C> && requires(const C& c, const TIn& in) {
    { c.GetInitialValue(in) } -> std::convertible_to<TOut>;
};

}  // namespace varnel
