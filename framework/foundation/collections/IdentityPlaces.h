#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace varnel {

// Places in a list, found by the stable identity of what they hold (the control block of a handle,
// which no later object shares while the list holds the handle). The entries of items that left
// serve the next ones, so a list whose items come and go allocates nothing here once it has held
// as many.
class IdentityPlaces {
  public:
    const size_t* Find(const void* id) const {
        auto it = _places.find(id);
        return it == _places.end() ? nullptr : &it->second;
    }
    void Set(const void* id, size_t place) {
        if (auto it = _places.find(id); it != _places.end()) {
            it->second = place;
            return;
        }
        if (_spare.empty()) {
            _places.emplace(id, place);
            return;
        }
        Places::node_type entry = std::move(_spare.back());
        _spare.pop_back();
        entry.key() = id;
        entry.mapped() = place;
        _places.insert(std::move(entry));
    }
    void Erase(const void* id) {
        if (auto it = _places.find(id); it != _places.end()) _spare.push_back(_places.extract(it));
    }
    void Clear() {
        while (!_places.empty()) _spare.push_back(_places.extract(_places.begin()));
    }

  private:
    using Places = std::unordered_map<const void*, size_t>;
    Places _places;
    std::vector<Places::node_type> _spare;
};

}  // namespace varnel
