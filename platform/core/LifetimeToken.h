#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

namespace platform {

namespace detail {

// The watch blocks of plain owners are the engine objects' blocks without an object: a delegate
// tells them apart from nothing, so its watch stays one load and a compare.
inline RefControl* NewWatchBlock() { return new RefControl(); }
inline void EndWatchBlock(RefControl*& control) noexcept {
    if (!control) return;
    control->objectAlive = false;
    if (control->handles == 0) delete control;
    control = nullptr;
}

// Weak watch on an owner's lifetime (an engine object's or a token's): keeps the watch block (not
// the owner) alive, so a delegate can tell that its owner has gone. Empty for unwatched owners.
class OwnerWatch {
  public:
    OwnerWatch() = default;
    explicit OwnerWatch(RefControl* control) : _control(control) {
        if (_control) ++_control->handles;
    }
    OwnerWatch(const OwnerWatch& other) : _control(other._control) {
        if (_control) ++_control->handles;
    }
    OwnerWatch(OwnerWatch&& other) noexcept : _control(std::exchange(other._control, nullptr)) {}
    OwnerWatch& operator=(const OwnerWatch& other) {
        OwnerWatch copy(other);
        std::swap(_control, copy._control);
        return *this;
    }
    OwnerWatch& operator=(OwnerWatch&& other) noexcept {
        std::swap(_control, other._control);
        return *this;
    }
    ~OwnerWatch() {
        if (_control) DropHandle(_control);
    }

    bool Alive() const { return !_control || _control->objectAlive; }
    const RefControl* Control() const { return _control; }

  private:
    RefControl* _control = nullptr;
};

}  // namespace detail

// The lifetime of a plain owner, as delegates see it. A class whose members are bound to events
// or callback slots derives from it (or holds one and returns it from `Lifetime()`); a delegate
// bound to such an owner reads as gone from the moment the token is destroyed, so no call reaches
// freed memory. Copying or moving an owner gives the copy a lifetime of its own.
class LifetimeToken {
  public:
    // The watch block is made with the token, so binding to its owner never allocates.
    LifetimeToken() : _control(detail::NewWatchBlock()) {}
    LifetimeToken(const LifetimeToken&) : LifetimeToken() {}
    LifetimeToken& operator=(const LifetimeToken&) noexcept { return *this; }
    ~LifetimeToken() { detail::EndWatchBlock(_control); }

    // The block delegates watch.
    detail::RefControl* WatchBlock() const { return _control; }

  private:
    detail::RefControl* _control;
};

// The one escape from the lifetime check: binds an owner whose lifetime nobody watches. Only for
// owners that provably outlive every event and slot they are bound to (a process-wide static, an
// object that owns the event it listens to).
template <class Owner>
struct OutlivesCallee {
    explicit OutlivesCallee(Owner& owner) : owner(&owner) {}
    Owner* owner;
};

namespace detail {

template <class Owner>
concept EmbedsLifetime = requires(const Owner& owner) {
    { owner.Lifetime() } -> std::same_as<const LifetimeToken&>;
};

// Owners whose death a delegate can see: engine objects and holders of a lifetime token.
template <class Owner>
concept WatchableOwner = std::is_base_of_v<Object, std::remove_cv_t<Owner>> ||
    std::is_base_of_v<LifetimeToken, std::remove_cv_t<Owner>> || EmbedsLifetime<std::remove_cv_t<Owner>>;

// The watch block of an owner; nullptr for the owners of the escape and for no owner.
template <class Owner>
RefControl* WatchBlockOf(const Owner* owner) {
    if (!owner) return nullptr;
    if constexpr (std::is_base_of_v<Object, Owner>) {
        return static_cast<const Object*>(owner)->RefControlBlock();
    } else if constexpr (std::is_base_of_v<LifetimeToken, Owner>) {
        return static_cast<const LifetimeToken*>(owner)->WatchBlock();
    } else if constexpr (EmbedsLifetime<Owner>) {
        return owner->Lifetime().WatchBlock();
    } else {
        return nullptr;
    }
}

}  // namespace detail

}  // namespace platform
