#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Event.h"

namespace platform {

// A serialisable engine event: listeners wired in authored content (persistent) and listeners added
// at run time. Invoking calls the persistent listeners first, then the runtime ones, with the
// multicast rules of Event. A copy keeps the persistent listeners only. Code that registers with an
// event and must unregister later holds a Handle, which reads as absent once the event is gone and
// follows it when it moves.
template <class... Args>
class EngineEvent {
  public:
    using DelegateType = Delegate<void(Args...)>;

    // A weak reference to an event.
    class Handle {
      public:
        Handle() = default;
        EngineEvent* Get() const {
            auto self = _self.lock();
            return self ? *self : nullptr;
        }
        explicit operator bool() const { return Get() != nullptr; }

      private:
        friend class EngineEvent;
        explicit Handle(std::weak_ptr<EngineEvent*> self) : _self(std::move(self)) {}
        std::weak_ptr<EngineEvent*> _self;
    };

    EngineEvent() = default;
    EngineEvent(const EngineEvent& other) : _persistent(other._persistent) {}
    EngineEvent& operator=(const EngineEvent& other) {
        _persistent = other._persistent;
        return *this;
    }
    EngineEvent(EngineEvent&& other) noexcept
        : _persistent(std::move(other._persistent)),
          _runtime(std::move(other._runtime)),
          _self(std::move(other._self)) {
        if (_self) *_self = this;
    }
    EngineEvent& operator=(EngineEvent&& other) noexcept {
        if (this != &other) {
            _persistent = std::move(other._persistent);
            _runtime = std::move(other._runtime);
            _self = std::move(other._self);
            if (_self) *_self = this;
        }
        return *this;
    }
    ~EngineEvent() {
        if (_self) *_self = nullptr;
    }

    // Authored wiring.
    void AddPersistentListener(const DelegateType& listener) {
        if (listener) _persistent.push_back(listener);
    }
    int PersistentListenerCount() const { return static_cast<int>(_persistent.size()); }

    void AddListener(const DelegateType& listener) { _runtime.Add(listener); }
    // Removes the last equal runtime listener.
    bool RemoveListener(const DelegateType& listener) { return _runtime.Remove(listener); }
    void RemoveAllListeners() { _runtime.Clear(); }
    int RuntimeListenerCount() const { return _runtime.Count(); }

    template <class... A>
    void Invoke(A&&... args) {
        for (size_t i = 0; i < _persistent.size(); ++i) {
            const DelegateType listener = _persistent[i];  // a listener may rewire the event
            if (listener.IsAlive()) listener.Invoke(args...);
        }
        _runtime.Raise(args...);
    }

    Handle GetHandle() {
        if (!_self) _self = std::make_shared<EngineEvent*>(this);
        return Handle(_self);
    }

  private:
    std::vector<DelegateType> _persistent;
    Event<Args...> _runtime;
    std::shared_ptr<EngineEvent*> _self;
};

}  // namespace platform
