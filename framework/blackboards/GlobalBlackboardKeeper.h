#pragma once

#include <string>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/variables/BlackboardKey.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

namespace varnel {

// Process-wide registry of the global blackboards, by key asset (identity) and by the key's
// blackboard ID. It does not own the blackboards; each removes itself when it goes away.
class GlobalBlackboardKeeper {
  public:
    using KeyEvent = platform::Event<BlackboardKey&>;
    using KeyMap = platform::OrderedMap<const BlackboardKey*, IVariableBlackboard*>;

    GlobalBlackboardKeeper() = delete;

    // The key map itself.
    static const KeyMap& AllBlackboards();
    static KeyEvent& onBlackboardAdded();
    static KeyEvent& onBlackboardRemoved();

    // Registers under the key and under its current ID, replacing earlier registrations.
    static void Add(BlackboardKey& key, IVariableBlackboard& blackboard);
    static bool Contains(const BlackboardKey& key);
    static bool Contains(const std::string& key);
    // Removes both entries (each a no-op when absent) and always raises onBlackboardRemoved.
    static void Remove(BlackboardKey& key);
    // A blackboard going away: every entry that holds it goes, under whatever key or ID it was
    // registered (the key may be gone already, or renamed since), and never the registration of
    // another one. onBlackboardRemoved is raised with `key` while the key lives.
    static void Remove(BlackboardKey* key, const IVariableBlackboard& blackboard);
    // An unregistered key or ID is a key-not-found failure.
    static IVariableBlackboard& Get(const BlackboardKey& key);
    static IVariableBlackboard& Get(const std::string& key);

    template <class T>
    static IVariable<T>* GetVariable(const BlackboardKey& keyBB, const IVariableKeyProvider<T>& keyVar) {
        return Get(keyBB).Get<T>(keyVar, false);
    }
    template <class T>
    static IVariable<T>* GetVariable(const std::string& keyBB, const IVariableKeyProvider<T>& keyVar) {
        return Get(keyBB).Get<T>(keyVar, false);
    }
    static IVariable<>& GetVariableBoxed(const BlackboardKey& keyBB, const IVariableKeyProvider<>& keyVar) {
        return Get(keyBB).GetBoxed(keyVar);
    }
    static IVariable<>& GetVariableBoxed(const std::string& keyBB, const IVariableKeyProvider<>& keyVar) {
        return Get(keyBB).GetBoxed(keyVar);
    }
};

}  // namespace varnel
