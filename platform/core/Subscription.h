#pragma once

#include <utility>

#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/core/LifetimeToken.h"

namespace platform {

// A scoped registration with an event: the callback it made reads as gone from the moment the
// subscription is destroyed or reset, so an owner that keeps it as a member never hears from the
// event after it has died, whichever of the two goes first. The event drops the entry at its next
// change. Movable; the registration follows the handle.
class Subscription {
  public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept : _watch(std::exchange(other._watch, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _watch = std::exchange(other._watch, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Ends the registration now.
    void Reset() noexcept { detail::EndWatchBlock(_watch); }
    bool IsActive() const { return _watch != nullptr; }

    // A member of `owner`, called while the subscription lives. Engine objects are watched
    // already: add their members to the event directly.
    template <auto Method, class Owner, class... Args>
    [[nodiscard]] static Subscription To(Event<Args...>& event, Owner& owner) {
        static_assert(!std::is_base_of_v<Object, std::remove_cv_t<Owner>>,
                      "engine objects are watched already: add the member to the event directly");
        Subscription subscription(detail::NewWatchBlock());
        event.Add(Delegate<void(Args...)>::template BindWatching<Method>(owner, subscription._watch));
        return subscription;
    }
    // A callable, called while the subscription lives.
    template <class F, class... Args>
    [[nodiscard]] static Subscription To(Event<Args...>& event, F&& callable) {
        Subscription subscription(detail::NewWatchBlock());
        auto delegate = Delegate<void(Args...)>::KeyWatching(subscription._watch, {}, subscription._watch);
        delegate.StoreCallable(std::forward<F>(callable));
        event.Add(delegate);
        return subscription;
    }

  private:
    explicit Subscription(detail::RefControl* watch) : _watch(watch) {}

    detail::RefControl* _watch = nullptr;
};

// `auto s = Subscribe<&Owner::OnHit>(event, owner);` or `Subscribe(event, [this](int) {...})`.
template <auto Method, class Owner, class... Args>
[[nodiscard]] Subscription Subscribe(Event<Args...>& event, Owner& owner) {
    return Subscription::To<Method>(event, owner);
}
template <class F, class... Args>
[[nodiscard]] Subscription Subscribe(Event<Args...>& event, F&& callable) {
    return Subscription::To(event, std::forward<F>(callable));
}

}  // namespace platform
