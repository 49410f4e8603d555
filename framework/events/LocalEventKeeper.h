#pragma once

#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "framework/events/EventSignalContainer.h"
#include "framework/events/EventSignalContainerOf.h"
#include "platform/core/Delegate.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Common root of both keeper kinds, so a field can hold either.
class BaseLocalEventKeeper : public platform::Behaviour {};

namespace detail {

// Callback lists keyed by an event asset, by the asset's stable identity (an asset's address may
// be reused after it is gone). Entries are made on first registration and never removed.
template <class TAsset, class... Args>
class AssetEventTable {
  public:
    using Action = platform::Delegate<void(Args...)>;

    // A null asset is the table's null-key failure.
    void Register(TAsset* key, const Action& action) { Entry(key, true)->list.Add(action); }
    void Unregister(TAsset* key, const Action& action) {
        if (auto* entry = Entry(key, false)) entry->list.Remove(action);
    }
    bool Contains(TAsset* key) const {
        return key && _entries.contains(platform::Ref<TAsset>(key).Identity());
    }
    void Invoke(TAsset* key, const Args&... args) {
        if (auto* entry = Entry(key, false)) entry->list.Raise(args...);
    }

  private:
    struct Row {
        platform::Ref<TAsset> key;
        platform::Event<Args...> list;
    };
    Row* Entry(TAsset* key, bool create) {
        if (!key) throw platform::ArgumentError("Value cannot be null. (Parameter 'key')");
        platform::Ref<TAsset> ref(key);
        auto found = _entries.find(ref.Identity());
        if (found != _entries.end()) return &found->second;
        if (!create) return nullptr;
        const void* identity = ref.Identity();
        return &_entries.emplace(identity, Row{std::move(ref), {}}).first->second;
    }

    std::unordered_map<const void*, Row> _entries;
};

template <class... Args>
class StringEventTable {
  public:
    using Action = platform::Delegate<void(Args...)>;

    void Register(const std::string& key, const Action& action) { _entries[key].Add(action); }
    void Unregister(const std::string& key, const Action& action) {
        if (auto found = _entries.find(key); found != _entries.end()) found->second.Remove(action);
    }
    bool Contains(const std::string& key) const { return _entries.contains(key); }
    void Invoke(const std::string& key, const Args&... args) {
        if (auto found = _entries.find(key); found != _entries.end()) found->second.Raise(args...);
    }

  private:
    std::unordered_map<std::string, platform::Event<Args...>> _entries;
};

}  // namespace detail

// The local events of one object: the same event assets that name global events, heard only by
// the callbacks registered with this keeper. Argument-less events live in the keeper; events with
// an argument live in process-wide tables per argument type, keyed by keeper, whose rows go when
// the keeper is destroyed. Nothing is logged.
class LocalEventKeeper : public platform::Cloneable<LocalEventKeeper, BaseLocalEventKeeper> {
  public:
    using KeeperEvent = platform::Event<LocalEventKeeper&>;

    LocalEventKeeper() = default;
    // A copy starts with no registrations.
    LocalEventKeeper(const LocalEventKeeper& other) : Cloneable(other) {}

    // A null asset is an ArgumentError; the entry stays when its last callback leaves.
    void Register(EventSignalContainer* key, const EventAction& action) {
        _eventDictionary.Register(key, action);
    }
    void Unregister(EventSignalContainer* key, const EventAction& action) {
        _eventDictionary.Unregister(key, action);
    }
    // Only the local callbacks; nothing for a null or destroyed asset.
    void Raise(EventSignalContainer* key);
    // Nothing at all when the keeper has no entry for the asset; else the local callbacks, then
    // the asset's global raise.
    void RaiseAll(EventSignalContainer* key);

    template <class TEventSignalContainer, class TEventSignal, class TArg>
    class PerType;
    template <class TArg>
    class PerTypeEasy;
    template <class TArg>
    class PerTypeString;

    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void Register(TEventSignalContainer* container, const platform::Delegate<void(TArg)>& action) {
        PerType<TEventSignalContainer, TEventSignal, TArg>::Register(*this, container, action);
    }
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void Unregister(TEventSignalContainer* container, const platform::Delegate<void(TArg)>& action) {
        PerType<TEventSignalContainer, TEventSignal, TArg>::Unregister(*this, container, action);
    }
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void Raise(TEventSignalContainer* container, const TArg& arg) {
        if (!Present(container)) return;
        PerType<TEventSignalContainer, TEventSignal, TArg>::InvokeEvent(*this, container, arg);
    }
    // The local callbacks, then always the asset's own (overridable) raise.
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void RaiseAll(TEventSignalContainer* eventSignalContainer, const TArg& arg) {
        if (!Present(eventSignalContainer)) return;
        PerType<TEventSignalContainer, TEventSignal, TArg>::InvokeEvent(*this, eventSignalContainer, arg);
        eventSignalContainer->Raise(arg);
    }

    template <class TArg>
    void RegisterEasyArg(EventSignalContainer* container, const platform::Delegate<void(TArg)>& action) {
        PerTypeEasy<TArg>::Register(*this, container, action);
    }
    template <class TArg>
    void UnregisterEasyArg(EventSignalContainer* container, const platform::Delegate<void(TArg)>& action) {
        PerTypeEasy<TArg>::Unregister(*this, container, action);
    }
    template <class TArg>
    void RaiseEasyArg(EventSignalContainer* container, const TArg& arg) {
        PerTypeEasy<TArg>::InvokeEvent(*this, container, arg);
    }

    // IDs are compared exactly.
    template <class TArg>
    void RegisterString(const std::string& container, const platform::Delegate<void(TArg)>& action) {
        PerTypeString<TArg>::Register(*this, container, action);
    }
    template <class TArg>
    void UnregisterString(const std::string& container, const platform::Delegate<void(TArg)>& action) {
        PerTypeString<TArg>::Unregister(*this, container, action);
    }
    template <class TArg>
    void RaiseString(const std::string& container, const TArg& arg) {
        PerTypeString<TArg>::InvokeEvent(*this, container, arg);
    }

    // Raised with the keeper when it goes, woken or not; the per-type tables drop its rows here.
    KeeperEvent& onDestroy() { return _onDestroy; }
    void OnRelease() override;

  private:
    template <class TAsset>
    static bool Present(const TAsset* asset) {
        return asset && !asset->IsDestroyed();
    }

    detail::AssetEventTable<EventSignalContainer> _eventDictionary;
    KeeperEvent _onDestroy;
};

namespace detail {

// One process-wide table per argument type: keeper (by its stable identity) to an inner table.
// A keeper's row is made with its destruction subscription, once, and dropped at its destruction;
// a keeper already destroyed gets no row.
template <class Tag, class InnerTable>
class KeeperTables {
  public:
    template <class Key, class Action>
    static void Register(LocalEventKeeper& keeper, const Key& key, const Action& action) {
        InnerTable* inner = Row(keeper, true);
        if (inner) inner->Register(key, action);
    }
    template <class Key, class Action>
    static void Unregister(LocalEventKeeper& keeper, const Key& key, const Action& action) {
        if (InnerTable* inner = Row(keeper, false)) inner->Unregister(key, action);
    }
    template <class Key, class Arg>
    static void InvokeEvent(LocalEventKeeper& keeper, const Key& key, const Arg& arg) {
        if (InnerTable* inner = Row(keeper, false)) inner->Invoke(key, arg);
    }
    template <class Key>
    static bool Exists(LocalEventKeeper& keeper, const Key& key) {
        InnerTable* inner = Row(keeper, false);
        return inner && inner->Contains(key);
    }
    static bool HasRow(LocalEventKeeper& keeper) { return Row(keeper, false) != nullptr; }
    static int RowCount() { return static_cast<int>(Store().size()); }
    static void OnKeeperDestroyed(LocalEventKeeper& keeper) {
        Store().erase(platform::Ref<LocalEventKeeper>(&keeper).Identity());
    }

  private:
    struct Entry {
        platform::Ref<LocalEventKeeper> keeper;
        InnerTable table;
    };
    static std::unordered_map<const void*, Entry>& Store() {
        static std::unordered_map<const void*, Entry> store;
        static platform::StaticReset::Registration reset([] { store.clear(); });
        return store;
    }
    static platform::DelegateKey DestroyKey() {
        static const char tag = 0;
        return platform::DelegateKey(&tag);
    }
    static InnerTable* Row(LocalEventKeeper& keeper, bool create) {
        platform::Ref<LocalEventKeeper> ref(&keeper);
        auto found = Store().find(ref.Identity());
        if (found != Store().end()) return &found->second.table;
        if (!create || keeper.IsDestroyed()) return nullptr;
        keeper.onDestroy().Add(&Store(), DestroyKey(),
                               [](LocalEventKeeper& gone) { OnKeeperDestroyed(gone); });
        const void* identity = ref.Identity();
        return &Store().emplace(identity, Entry{std::move(ref), {}}).first->second.table;
    }
};

}  // namespace detail

template <class TEventSignalContainer, class TEventSignal, class TArg>
class LocalEventKeeper::PerType
    : public detail::KeeperTables<PerType<TEventSignalContainer, TEventSignal, TArg>,
                                  detail::AssetEventTable<TEventSignalContainer, TArg>> {
    static_assert(std::is_base_of_v<EventSignalContainerOf<TArg, TEventSignal>, TEventSignalContainer>,
                  "the asset is a typed event asset of the argument and signal");
};

template <class TArg>
class LocalEventKeeper::PerTypeEasy
    : public detail::KeeperTables<PerTypeEasy<TArg>, detail::AssetEventTable<EventSignalContainer, TArg>> {};

template <class TArg>
class LocalEventKeeper::PerTypeString
    : public detail::KeeperTables<PerTypeString<TArg>, detail::StringEventTable<TArg>> {};

// A keeper of typed local events of one argument type, kept in the keeper itself.
template <class TValue, class TEventSignal, class TContainer>
class LocalEventKeeperOf : public BaseLocalEventKeeper {
  public:
    using Action = platform::Delegate<void(TValue)>;

    void Register(TContainer* key, const Action& action) { _eventDictionary.Register(key, action); }
    void Unregister(TContainer* key, const Action& action) { _eventDictionary.Unregister(key, action); }
    void Raise(TContainer* key, const TValue& value) {
        if (key && !key->IsDestroyed()) _eventDictionary.Invoke(key, value);
    }
    // Like the plain keeper's: nothing without an entry for the asset.
    void RaiseAll(TContainer* key, const TValue& value) {
        if (!key || key->IsDestroyed() || !_eventDictionary.Contains(key)) return;
        _eventDictionary.Invoke(key, value);
        key->Raise(value);
    }

  protected:
    LocalEventKeeperOf() = default;
    LocalEventKeeperOf(const LocalEventKeeperOf& other) : BaseLocalEventKeeper(other) {}

  private:
    detail::AssetEventTable<TContainer, TValue> _eventDictionary;
};

}  // namespace varnel
