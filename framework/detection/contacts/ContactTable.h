#pragma once

#include <algorithm>
#include <vector>

namespace varnel {

// Contacts counted per owner across detectors: each owner holds, per detector, the identities of
// its contacts there (duplicates allowed), in order of first contact. An owner is present exactly
// while it holds a contact.
template <class Owner, class Detector, class Identity>
class ContactTable {
  public:
    struct DetectorContacts {
        Detector detector;
        std::vector<Identity> identities;
    };
    struct Row {
        Owner owner;
        std::vector<DetectorContacts> detectors;
    };
    enum class Removal { Ignored, Kept, Left };

    // True when the owner was new.
    template <class O>
    bool Add(const O& owner, const Detector& detector, const Identity& identity) {
        Row* row = Find(owner);
        const bool added = !row;
        if (!row) row = &_rows.emplace_back(Row{Owner(owner), {}});
        auto it = std::find_if(row->detectors.begin(), row->detectors.end(),
                               [&](const DetectorContacts& d) { return d.detector == detector; });
        if (it == row->detectors.end()) {
            row->detectors.push_back({detector, {identity}});
        } else {
            it->identities.push_back(identity);
        }
        return added;
    }
    // Left when the owner's last contact went.
    template <class O>
    Removal Remove(const O& owner, const Detector& detector, const Identity& identity) {
        Row* row = Find(owner);
        if (!row) return Removal::Ignored;
        auto it = std::find_if(row->detectors.begin(), row->detectors.end(),
                               [&](const DetectorContacts& d) { return d.detector == detector; });
        if (it == row->detectors.end()) return Removal::Ignored;
        auto id = std::find(it->identities.begin(), it->identities.end(), identity);
        if (id == it->identities.end()) return Removal::Ignored;
        it->identities.erase(id);
        if (it->identities.empty()) row->detectors.erase(it);
        if (!row->detectors.empty()) return Removal::Kept;
        Erase(owner);
        return Removal::Left;
    }
    // As Remove, from the given detector's contacts when it holds the identity, else from the
    // first detector that does.
    template <class O>
    Removal RemoveFromAny(const O& owner, const Detector& preferred, const Identity& identity) {
        const Removal removal = Remove(owner, preferred, identity);
        if (removal != Removal::Ignored) return removal;
        Row* row = Find(owner);
        if (!row) return Removal::Ignored;
        for (const DetectorContacts& contacts : row->detectors)
            if (std::find(contacts.identities.begin(), contacts.identities.end(), identity) !=
                contacts.identities.end())
                return Remove(owner, Detector(contacts.detector), identity);
        return Removal::Ignored;
    }
    template <class O>
    bool Erase(const O& owner) {
        return std::erase_if(_rows, [&](const Row& r) { return r.owner == owner; }) > 0;
    }
    template <class O>
    bool Contains(const O& owner) const {
        return std::any_of(_rows.begin(), _rows.end(), [&](const Row& r) { return r.owner == owner; });
    }
    void Clear() { _rows.clear(); }
    int Count() const { return static_cast<int>(_rows.size()); }
    bool Empty() const { return _rows.empty(); }
    const std::vector<Row>& Rows() const { return _rows; }

  private:
    template <class O>
    Row* Find(const O& owner) {
        for (Row& row : _rows)
            if (row.owner == owner) return &row;
        return nullptr;
    }

    std::vector<Row> _rows;
};

}  // namespace varnel
