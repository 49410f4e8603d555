#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/InterfaceRef.h"

namespace varnel {

namespace detail {

// Calls `visit` on every live member of `members` in order, each once, members that join on the way
// included; one that leaves before its turn is not reached. `changes` counts the joins and leaves of
// the list, so a call may add, remove or destroy members: the walk reads the list afresh after it,
// never one the call rebuilt. `stands()`, asked after every call, says whether the holder of the
// list is still there; when it is not the walk ends without reading the list again, false then.
template <class I, class Stands, class F>
bool ForEachMemberOnce(const std::vector<platform::InterfaceRef<I>>& members, const uint64_t& changes,
                       Stands&& stands, F&& visit) {
    std::vector<const void*> reached;  // sorted
    uint64_t seen = changes;
    for (size_t at = 0;;) {
        // After a change the members not yet reached are looked for from the front again.
        if (changes != seen) {
            seen = changes;
            at = 0;
        }
        while (at < members.size() &&
               (!members[at] || std::binary_search(reached.begin(), reached.end(), members[at].Identity())))
            ++at;
        if (at >= members.size()) return true;
        I* member = members[at].Get();
        const void* id = members[at].Identity();
        reached.insert(std::lower_bound(reached.begin(), reached.end(), id), id);
        ++at;
        visit(*member);
        if (!stands()) return false;
    }
}

}  // namespace detail

// The membership of a group of mains: the members in order of joining, weakly held, and their
// sorted identities for look-ups that neither hash nor allocate once the group has held as many.
template <class I>
class MemberGroupCore {
  public:
    int Count() {
        Prune();
        return static_cast<int>(_members.size());
    }
    bool Contains(I& member) const { return Has(Identity(member)); }
    // False when already a member.
    bool Insert(I& member) {
        platform::InterfaceRef<I> ref(&member);
        const void* id = ref.Identity();
        auto at = std::lower_bound(_ids.begin(), _ids.end(), id);
        if (at != _ids.end() && *at == id) return false;
        _ids.insert(at, id);
        _members.push_back(ref);
        ++_changes;
        return true;
    }
    // False when not a member.
    bool Erase(I& member) {
        const void* id = Identity(member);
        auto at = std::lower_bound(_ids.begin(), _ids.end(), id);
        if (at == _ids.end() || *at != id) return false;
        _ids.erase(at);
        std::erase_if(_members, [id](const platform::InterfaceRef<I>& ref) { return ref.Identity() == id; });
        ++_changes;
        return true;
    }
    // Members that died without telling the group leave it.
    void Prune() {
        std::erase_if(_members, [this](const platform::InterfaceRef<I>& ref) {
            if (ref) return false;
            auto at = std::lower_bound(_ids.begin(), _ids.end(), ref.Identity());
            if (at != _ids.end() && *at == ref.Identity()) _ids.erase(at);
            ++_changes;
            return true;
        });
    }
    // Calls `visit` on every live member in order, each once (detail::ForEachMemberOnce). The walk
    // ends when `group`, the object holding this membership, is destroyed on the way; false then.
    template <class F>
    bool ForEachOnce(const platform::Object& group, F&& visit) {
        const platform::Ref<const platform::Object> alive(&group);
        return detail::ForEachMemberOnce(
            _members, _changes, [&alive] { return static_cast<bool>(alive); }, visit);
    }
    // The live members in order.
    const std::vector<I*>& View() {
        Prune();
        _view.clear();
        for (const platform::InterfaceRef<I>& ref : _members) _view.push_back(ref.Get());
        return _view;
    }
    const std::vector<platform::InterfaceRef<I>>& Members() const { return _members; }

  private:
    static const void* Identity(I& member) { return platform::InterfaceRef<I>(&member).Identity(); }
    bool Has(const void* id) const { return std::binary_search(_ids.begin(), _ids.end(), id); }

    std::vector<platform::InterfaceRef<I>> _members;
    std::vector<const void*> _ids;
    std::vector<I*> _view;
    // Counts joins and leaves, so a walk knows when a call it made changed the membership.
    uint64_t _changes = 0;
};

}  // namespace varnel
