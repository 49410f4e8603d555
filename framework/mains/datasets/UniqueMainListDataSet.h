#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/mains/MemberGroupCore.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"

namespace varnel {

class IMainBehaviour;

// A unique, ordered list of mains under a list ID: the named global groups of mains ("Existing"
// and the groups of the mains' group keys) are kept as global keyed data sets of this type.
class UniqueMainListDataSet : public MBDataSet<UniqueMainListDataSet> {
  public:
    using ListEvent = platform::Event<UniqueMainListDataSet&, IMainBehaviour&>;

    explicit UniqueMainListDataSet(std::string listID) : _listID(std::move(listID)) {}

    const std::string& ListID() const { return _listID; }
    // The live members in order of addition, as they stand now: a walk that calls out on them walks
    // with ForEachMain instead.
    std::vector<IMainBehaviour*> MainList() const;
    // Every live member in order, each once: those that join on the way are reached too, those that
    // leave or are destroyed before their turn are not. The list lives for the whole process.
    template <class F>
    void ForEachMain(F&& visit) const {
        detail::ForEachMemberOnce(
            _mainList, _changes, [] { return true; }, visit);
    }
    // The first live member, or nullptr; allocates nothing, so per-frame lookups can use it.
    IMainBehaviour* First() const;
    // Of the live members: one destroyed without leaving is no member.
    int Count() const;
    bool Contains(const IMainBehaviour& main) const {
        return _mainSet.contains(platform::InterfaceRef<IMainBehaviour>::IdentityOf(&main));
    }
    // A member already present is logged as an error and changes nothing.
    void Add(IMainBehaviour& main);
    // An absent member is logged as an error and changes nothing.
    void Remove(IMainBehaviour& main);

    ListEvent& onAdded() { return _onAdded; }
    ListEvent& onRemoved() { return _onRemoved; }
    platform::Event<UniqueMainListDataSet&>& onChanged() { return _onChanged; }

  private:
    // Drops the members destroyed without leaving, once the list has doubled since the last time,
    // so joins stay cheap and a long play keeps no dead entries.
    void PruneIfGrown();

    std::string _listID;
    // Weak, so a main destroyed without leaving never dangles here.
    std::vector<platform::InterfaceRef<IMainBehaviour>> _mainList;
    // The members' handle identities, which no later main at the same address shares.
    std::unordered_set<const void*> _mainSet;
    size_t _pruneAt = 16;
    // Counts joins and leaves, so a walk knows when a call it made changed the list.
    uint64_t _changes = 0;
    ListEvent _onAdded;
    ListEvent _onRemoved;
    platform::Event<UniqueMainListDataSet&> _onChanged;
};

}  // namespace varnel
