#pragma once

#include <memory>

#include "framework/events/EventSignal.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// Root of every event asset, so code that only clears can take any of them.
class BaseEventSignalContainer : public platform::DataAsset {
  public:
    virtual void ClearAllListeners() = 0;
};

// A global event: a data asset shared by reference that owns one signal. Everyone who registers
// on it unregisters an equal callback when leaving, since the asset outlives scenes.
class EventSignalContainer : public BaseEventSignalContainer {
  public:
    EventSignalContainer() : _eventSignal(std::make_shared<EventSignal>()) {}

    void Register(const EventAction& action) {
        if (_eventSignal) _eventSignal->Register(action);
    }
    void Unregister(const EventAction& action) {
        if (_eventSignal) _eventSignal->Unregister(action);
    }
    template <auto Method, class Owner>
    void Register(Owner& owner) {
        Register(EventAction::Bind<Method>(owner));
    }
    template <auto Method, class Owner>
    void Unregister(Owner& owner) {
        Unregister(EventAction::Bind<Method>(owner));
    }

    void Raise() {
        if (_eventSignal) _eventSignal->Raise();
    }
    void ClearAllListeners() override {
        if (_eventSignal) _eventSignal->ClearAllListeners();
    }
    void ClearForced() {
        if (_eventSignal) _eventSignal->ClearForced();
    }
    // Drops everything registered on the held signal, then holds the given one.
    void SetEventSignal(std::shared_ptr<EventSignal> signal) {
        if (_eventSignal) _eventSignal->ClearForced();
        _eventSignal = std::move(signal);
    }
    EventSignal* Signal() const { return _eventSignal.get(); }

  private:
    std::shared_ptr<EventSignal> _eventSignal;
};

}  // namespace varnel
