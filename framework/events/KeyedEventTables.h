#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/mains/IMainBehaviour.h"
#include "platform/core/Delegate.h"
#include "platform/core/Errors.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/StaticReset.h"

namespace varnel::detail {

// The keyed registry of one signature (the event registries have a void result): a global table and one table
// per main, each from key ID to a handler list. Lists are values (a change stores a new list), so a running
// raise keeps calling the list it read. A main's tables are keyed by its stable identity, never by its
// address, and go as a whole when the main asks for its data to be removed.
template <class Signature>
class KeyedEventTables;

template <class R, class... Args>
class KeyedEventTables<R(Args...)> {
  public:
    using Handler = platform::Delegate<R(Args...)>;
    using Action = Handler;
    using MainRef = platform::InterfaceRef<IMainBehaviour>;

    static void Install(const std::string& key) {
        auto& global = Store().global;
        if (!global.contains(key)) global.emplace(key, EmptyList());
    }
    static void Remove(const std::string& key) { Store().global.erase(key); }
    static void Register(const std::string& key, const Handler& action) {
        Install(key);
        Append(Store().global[key], action);
    }
    static void Unregister(const std::string& key, const Handler& action) {
        auto& global = Store().global;
        auto found = global.find(key);
        if (found != global.end()) RemoveLast(found->second, action);
    }
    static bool ContainsEvent(const std::string& key) { return Store().global.contains(key); }

    // A main that is already gone gets no table: its removal request will never come.
    static void Install(const MainRef& main, const std::string& key) {
        Table* table = TableOf(main, true);
        if (table && !table->contains(key)) table->emplace(key, EmptyList());
    }
    static void Register(const MainRef& main, const std::string& key, const Handler& action) {
        Install(main, key);
        if (List* list = Find(main, key)) Append(*list, action);
    }
    static void Unregister(const MainRef& main, const std::string& key, const Handler& action) {
        if (List* list = Find(main, key)) RemoveLast(*list, action);
    }
    static bool ContainsEvent(const MainRef& main, const std::string& key) {
        return Find(main, key) != nullptr;
    }

    // Global raise: a missing or empty entry answers the default (nothing for a void result).
    static R Raise(const std::string& key, Args... args) {
        auto& global = Store().global;
        auto found = global.find(key);
        if (found == global.end()) return Default();
        return Call(found->second, args...);
    }
    // Strict: a main without a table or without the entry is a KeyNotFoundError.
    static R Raise(const MainRef& main, const std::string& key, Args... args) {
        List* list = Find(main, key);
        if (!list) throw platform::KeyNotFoundError("The given key was not present in the dictionary");
        return Call(*list, args...);
    }
    static R TryRaise(const MainRef& main, const std::string& key, Args... args) {
        List* list = Find(main, key);
        if (!list) return Default();
        return Call(*list, args...);
    }

    // Mains that hold a table in this signature.
    static int MainTableCount() { return static_cast<int>(Store().mains.size()); }

  private:
    using List = std::shared_ptr<const std::vector<Handler>>;
    using Table = std::unordered_map<std::string, List>;
    struct MainTable {
        MainRef main;
        Table events;
    };
    struct Tables {
        std::unordered_map<const void*, MainTable> mains;
        Table global;
    };

    static Tables& Store() {
        static Tables tables;
        static platform::StaticReset::Registration reset([] { tables = Tables(); });
        return tables;
    }
    // The owner and key of this signature's subscription to a main's removal request.
    static platform::DelegateKey RemovalKey() {
        static const char tag = 0;
        return platform::DelegateKey(&tag);
    }

    static const MainRef& Checked(const MainRef& main) {
        if (main.Identity() == nullptr)
            throw platform::ArgumentError("Value cannot be null. (Parameter 'main')");
        return main;
    }
    static Table* TableOf(const MainRef& main, bool create) {
        auto& mains = Store().mains;
        auto found = mains.find(Checked(main).Identity());
        if (found != mains.end()) return &found->second.events;
        if (!create || Gone(main)) return nullptr;
        const void* identity = main.Identity();
        main->requestRemoveData().Add(&Store(), RemovalKey(), [identity](IMainBehaviour& removed) {
            OnRequestRemoveData(removed, identity);
        });
        return &mains.emplace(identity, MainTable{main, {}}).first->second.events;
    }
    static bool Gone(const MainRef& main) {
        IMainBehaviour* item = main.Get();
        const auto* object = dynamic_cast<const platform::Object*>(item);
        return !item || (object && object->IsDestroyed());
    }
    static List* Find(const MainRef& main, const std::string& key) {
        Table* table = TableOf(main, false);
        if (!table) return nullptr;
        auto found = table->find(key);
        return found == table->end() ? nullptr : &found->second;
    }
    static void OnRequestRemoveData(IMainBehaviour& removed, const void* identity) {
        Store().mains.erase(identity);
        removed.requestRemoveData().Remove(&Store(), RemovalKey());
    }

    static List EmptyList() { return std::make_shared<const std::vector<Handler>>(); }
    // A null handler adds nothing.
    static void Append(List& list, const Handler& action) {
        if (!action) return;
        auto next = std::make_shared<std::vector<Handler>>(*list);
        next->push_back(action);
        list = std::move(next);
    }
    static void RemoveLast(List& list, const Handler& action) {
        if (!action) return;
        for (auto i = list->size(); i-- > 0;) {
            if ((*list)[i] == action) {
                auto next = std::make_shared<std::vector<Handler>>(*list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list = std::move(next);
                return;
            }
        }
    }

    static R Default() {
        if constexpr (!std::is_void_v<R>) return R{};
    }
    // The last handler called gives the answer; handlers whose owner is gone are skipped.
    static R Call(const List& current, Args... args) {
        List held = current;  // the list as it stood when the raise began
        if constexpr (std::is_void_v<R>) {
            for (const Handler& handler : *held) {
                if (handler.IsAlive()) handler.Invoke(args...);
            }
        } else {
            R answer{};
            for (const Handler& handler : *held) {
                if (handler.IsAlive()) answer = handler.Invoke(args...);
            }
            return answer;
        }
    }
};

}  // namespace varnel::detail
