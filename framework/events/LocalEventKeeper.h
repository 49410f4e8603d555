#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "framework/events/EventSignal.h"
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"

namespace varnel {

class EventSignalContainer;

// A per-object table of local events keyed by event asset or by text. Raising one reaches only
// the callbacks registered with this keeper, never the asset's global event. The typed tables
// belong to the keeper and go with it.
class LocalEventKeeper {
  public:
    LocalEventKeeper() = default;
    // A copy starts with no registrations: they belong to the keeper that took them.
    LocalEventKeeper(const LocalEventKeeper&) {}
    LocalEventKeeper& operator=(const LocalEventKeeper&) { return *this; }

    void Register(const EventSignalContainer* key, const EventAction& action) {
        if (key) _events[key].Add(action);
    }
    void Unregister(const EventSignalContainer* key, const EventAction& action) {
        auto found = _events.find(key);
        if (found != _events.end()) found->second.Remove(action);
    }
    void Raise(const EventSignalContainer* key) {
        if (!key) return;
        auto found = _events.find(key);
        if (found != _events.end()) found->second.Raise();
    }

    // Typed events keyed by an event asset of TContainer carrying TArg.
    template <class TContainer, class TSignal, class TArg>
    void Register(const TContainer* key, const platform::Delegate<void(TArg)>& action) {
        if (key) Table<const void*, TArg>()[key].Add(action);
    }
    template <class TContainer, class TSignal, class TArg>
    void Unregister(const TContainer* key, const platform::Delegate<void(TArg)>& action) {
        if (auto* events = FindTable<const void*, TArg>())
            Remove(*events, static_cast<const void*>(key), action);
    }
    template <class TContainer, class TSignal, class TArg>
    void Raise(const TContainer* key, TArg arg) {
        if (!key) return;
        if (auto* events = FindTable<const void*, TArg>())
            RaiseIn(*events, static_cast<const void*>(key), arg);
    }

    template <class TArg>
    void RegisterString(const std::string& id, const platform::Delegate<void(TArg)>& action) {
        Table<std::string, TArg>()[id].Add(action);
    }
    template <class TArg>
    void UnregisterString(const std::string& id, const platform::Delegate<void(TArg)>& action) {
        if (auto* events = FindTable<std::string, TArg>()) Remove(*events, id, action);
    }
    template <class TArg>
    void RaiseString(const std::string& id, TArg arg) {
        if (auto* events = FindTable<std::string, TArg>()) RaiseIn(*events, id, arg);
    }

  private:
    struct TableBase {
        virtual ~TableBase() = default;
    };
    template <class Key, class TArg>
    struct TypedTable : TableBase {
        std::unordered_map<Key, platform::Event<TArg>> events;
    };

    template <class Key, class TArg>
    std::unordered_map<Key, platform::Event<TArg>>& Table() {
        auto& slot = _typed[std::type_index(typeid(TypedTable<Key, TArg>))];
        if (!slot) slot = std::make_unique<TypedTable<Key, TArg>>();
        return static_cast<TypedTable<Key, TArg>&>(*slot).events;
    }
    template <class Key, class TArg>
    std::unordered_map<Key, platform::Event<TArg>>* FindTable() {
        auto found = _typed.find(std::type_index(typeid(TypedTable<Key, TArg>)));
        return found == _typed.end() ? nullptr : &static_cast<TypedTable<Key, TArg>&>(*found->second).events;
    }
    template <class Map, class Key, class Action>
    static void Remove(Map& events, const Key& key, const Action& action) {
        auto found = events.find(key);
        if (found != events.end()) found->second.Remove(action);
    }
    template <class Map, class Key, class TArg>
    static void RaiseIn(Map& events, const Key& key, TArg& arg) {
        auto found = events.find(key);
        if (found != events.end()) found->second.Raise(arg);
    }

    std::unordered_map<const EventSignalContainer*, platform::Event<>> _events;
    std::unordered_map<std::type_index, std::unique_ptr<TableBase>> _typed;
};

}  // namespace varnel
