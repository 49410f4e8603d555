#pragma once

#include <memory>
#include <utility>

#include "platform/objects/Behaviour.h"

namespace platform {

// Gives a component or data asset class its Clone from its copy constructor:
//   class Mover : public Cloneable<Mover> { ... };                // a Behaviour
//   class Body : public Cloneable<Body, Component> { ... };       // another component base
//   class Settings : public Cloneable<Settings, DataAsset> { ... };
template <class Derived, class Base = Behaviour>
class Cloneable : public Base {
  public:
    using Base::Base;
    auto Clone() const -> decltype(std::declval<const Base&>().Clone()) override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace platform
