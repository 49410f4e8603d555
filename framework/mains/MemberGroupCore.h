#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/InterfaceRef.h"

namespace varnel {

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
        return true;
    }
    // False when not a member.
    bool Erase(I& member) {
        const void* id = Identity(member);
        auto at = std::lower_bound(_ids.begin(), _ids.end(), id);
        if (at == _ids.end() || *at != id) return false;
        _ids.erase(at);
        std::erase_if(_members, [id](const platform::InterfaceRef<I>& ref) { return ref.Identity() == id; });
        return true;
    }
    // Members that died without telling the group leave it.
    void Prune() {
        std::erase_if(_members, [this](const platform::InterfaceRef<I>& ref) {
            if (ref) return false;
            auto at = std::lower_bound(_ids.begin(), _ids.end(), ref.Identity());
            if (at != _ids.end() && *at == ref.Identity()) _ids.erase(at);
            return true;
        });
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
};

}  // namespace varnel
