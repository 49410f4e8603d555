#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/foundation/collections/IdentityPlaces.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"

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

// The membership of a group of mains: the members in order of joining, weakly held. A member that
// leaves leaves an empty place, closed up once no walk runs and half the places are empty, so
// joining, leaving and looking up take constant time and a walk is one pass.
template <class I>
class MemberGroupCore {
  public:
    // Live members. Members the group may not hear leave (see Insert) are looked over first.
    int Count() {
        if (_unheard > 0) Prune();
        return _live;
    }
    bool Contains(I& member) {
        const size_t* place = Place(Identity(member));
        return place && _members[*place];
    }
    // False when already a member. `heard`: the group hears the member go when it is destroyed
    // (it still may not, when it has not woken yet: then it is looked for like any other).
    bool Insert(I& member, bool heard) {
        platform::InterfaceRef<I> ref(&member);
        const void* id = ref.Identity();
        if (const size_t* place = Place(id)) {
            if (_members[*place]) return false;
            Vacate(*place);  // died unheard: its identity is taken by no later object while held
        }
        _index.Set(id, _members.size());
        _members.push_back(std::move(ref));
        _places.push_back(Placed{++_joins, heard});
        ++_live;
        if (!HeardNow(_members.back(), heard)) ++_unheard;
        ++_changes;
        return true;
    }
    // False when not a member.
    bool Erase(I& member) {
        const size_t* place = Place(Identity(member));
        if (!place || !_members[*place]) return false;
        Vacate(*place);
        Close();
        return true;
    }
    // Members that died without telling the group leave it.
    void Prune() {
        _unheard = 0;
        for (size_t at = 0; at < _members.size(); ++at) {
            if (!_members[at].Identity()) continue;
            if (!_members[at]) {
                Vacate(at);
            } else if (!HeardNow(_members[at], _places[at].heard)) {
                ++_unheard;
            }
        }
        Close();
    }
    // Calls `visit` on every live member in order, each once: those that join on the way are
    // reached too, one that leaves before its turn is not, one that leaves and joins again after its
    // turn is not reached again. The walk ends when `group`, the object holding this membership, is
    // destroyed on the way; false then.
    template <class F>
    bool ForEachOnce(const platform::Object& group, F&& visit) {
        const platform::Ref<const platform::Object> alive(&group);
        // Places stay put while a walk runs; once it ends they may close up, unless the group went.
        struct Walking {
            MemberGroupCore& core;
            const platform::Ref<const platform::Object>& alive;
            ~Walking() {
                if (!alive) return;
                --core._walks;
                core.Close();
            }
        } walking{*this, alive};
        ++_walks;
        const uint64_t joinedBefore = _joins;
        // Identities reached, looked through only for members that joined during the walk.
        std::vector<const void*> reached;
        for (size_t at = 0; at < _members.size(); ++at) {
            I* member = _members[at].Get();
            if (!member) continue;
            const void* id = _members[at].Identity();
            if (_places[at].joined > joinedBefore &&
                std::find(reached.begin(), reached.end(), id) != reached.end())
                continue;
            reached.push_back(id);
            visit(*member);
            if (!alive) return false;  // nothing of the group is read again
        }
        return true;
    }
    // The live members in order, rebuilt only after a change.
    const std::vector<I*>& View() {
        if (_unheard > 0) Prune();
        if (_viewChanges != _changes) {
            _view.clear();
            for (const platform::InterfaceRef<I>& ref : _members)
                if (I* member = ref.Get()) _view.push_back(member);
            _viewChanges = _changes;
        }
        return _view;
    }
    // In order of joining, with empty places where members left.
    const std::vector<platform::InterfaceRef<I>>& Members() const { return _members; }

  private:
    struct Placed {
        uint64_t joined;  // the join that made the place
        bool heard;
    };

    static const void* Identity(I& member) { return platform::InterfaceRef<I>::IdentityOf(&member); }
    // Heard while it is awake: a behaviour destroyed before it woke goes without a word.
    static bool HeardNow(const platform::InterfaceRef<I>& ref, bool heard) {
        if (!heard) return false;
        const auto* behaviour = platform::InterfaceCast<platform::Behaviour>(ref.Get());
        return behaviour && behaviour->IsActiveAndEnabled();
    }
    const size_t* Place(const void* id) const { return _index.Find(id); }
    void Vacate(size_t place) {
        _index.Erase(_members[place].Identity());
        _members[place] = nullptr;
        ++_vacant;
        --_live;
        ++_changes;
    }
    // Closes up the empty places once no walk reads them by position and half of them are empty.
    void Close() {
        if (_walks > 0 || _vacant * 2 <= _members.size()) return;
        size_t to = 0;
        for (size_t at = 0; at < _members.size(); ++at) {
            if (!_members[at].Identity()) continue;
            if (to != at) {
                _members[to] = std::move(_members[at]);
                _places[to] = _places[at];
            }
            _index.Set(_members[to].Identity(), to);
            ++to;
        }
        _members.resize(to);
        _places.resize(to);
        _vacant = 0;
    }

    std::vector<platform::InterfaceRef<I>> _members;
    std::vector<Placed> _places;
    IdentityPlaces _index;
    std::vector<I*> _view;
    size_t _vacant = 0;
    int _live = 0;
    // Live members whose going the group may not hear; Count looks them over while there are any.
    int _unheard = 0;
    int _walks = 0;
    uint64_t _joins = 0;
    // Counts joins and leaves, so the view knows when to be rebuilt.
    uint64_t _changes = 0;
    uint64_t _viewChanges = UINT64_MAX;
};

}  // namespace varnel
