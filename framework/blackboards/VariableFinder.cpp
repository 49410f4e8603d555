/*
 * Asks a blackboard's finders, in list order, for a key and stops at the first one that answers.
 * The public overloads differ only in finder kind and forward to two templates, one for asking
 * whether a key can be found and one for fetching its variable. Both go through AskInOrder, which
 * records the lookup in a shared chain so that finders leading back to their starting point end in
 * an error instead of endless recursion.
 */
#include "framework/blackboards/VariableFinder.h"

#include "framework/blackboards/LookupChain.h"
#include "platform/core/Log.h"

namespace varnel::VariableFinders {

namespace {
// One chain serves CanFind and Find for both finder kinds, so a Find that comes back as a CanFind
// for the same blackboard and key is cut too.
LookupChain& Lookups() {
    // Empty whenever no lookup is under way, so nothing carries over between tests.
    static LookupChain chain;
    return chain;
}

// Runs `ask` on each live finder in order until one answers true.
template <class Finder, class Ask>
bool AskInOrder(IVariableBlackboard& blackboard, const std::vector<platform::Ref<Finder>>& finders,
                const IVariableKeyProvider<>& key, Ask ask) {
    if (finders.empty()) return false;
    // The scope spans the whole loop below, as a finder may start a nested lookup. With A asking B
    // and B asking A for key K, the entries are A/K, B/K, then A/K again, which is refused.
    LookupChain::Scope scope(Lookups(), &blackboard, &key, blackboard.Name());
    if (!scope.Entered()) {
        platform::Log::Error("Variable finders loop for key " + key.VariableID() + ": " +
                             Lookups().LoopText(&blackboard, &key));
        return false;
    }
    for (const platform::Ref<Finder>& finder : finders) {
        // A destroyed or unset finder is passed over. An answer of true ends the search even if
        // the finder produced no variable.
        if (Finder* live = finder.Get(); live && ask(*live)) return true;
    }
    return false;
}

template <class Finder>
bool CanFindWith(IVariableBlackboard& blackboard, const std::vector<platform::Ref<Finder>>& finders,
                 const IVariableKeyProvider<>& key) {
    return AskInOrder(blackboard, finders, key,
                      [&](Finder& finder) { return finder.CanFindVariable(blackboard, key); });
}

template <class Finder>
bool FindWith(IVariableBlackboard& blackboard, const std::vector<platform::Ref<Finder>>& finders,
              const IVariableKeyProvider<>& key, IVariable<>*& variable) {
    variable = nullptr;
    return AskInOrder(blackboard, finders, key, [&](Finder& finder) {
        // Held in a local so that whatever a finder writes before answering false never reaches
        // the caller.
        IVariable<>* found = nullptr;
        if (!finder.FindVariableBoxed(blackboard, key, found)) return false;
        variable = found;
        return true;
    });
}
}  // namespace

bool CanFind(IVariableBlackboard& blackboard, const std::vector<platform::Ref<VariableFinder>>& finders,
             const IVariableKeyProvider<>& key) {
    return CanFindWith(blackboard, finders, key);
}
bool CanFind(IVariableBlackboard& blackboard, const std::vector<platform::Ref<SOVariableFinder>>& finders,
             const IVariableKeyProvider<>& key) {
    return CanFindWith(blackboard, finders, key);
}
bool Find(IVariableBlackboard& blackboard, const std::vector<platform::Ref<VariableFinder>>& finders,
          const IVariableKeyProvider<>& key, IVariable<>*& variable) {
    return FindWith(blackboard, finders, key, variable);
}
bool Find(IVariableBlackboard& blackboard, const std::vector<platform::Ref<SOVariableFinder>>& finders,
          const IVariableKeyProvider<>& key, IVariable<>*& variable) {
    return FindWith(blackboard, finders, key, variable);
}

}  // namespace varnel::VariableFinders
