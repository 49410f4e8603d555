#include "platform/objects/ComponentSnapshot.h"

#include <memory>
#include <vector>

#include "platform/objects/SceneObject.h"

namespace platform {

namespace {

// One list per nesting of snapshots too large for the stack (a callback of a walk may take another).
struct SpillLevels {
    std::vector<std::unique_ptr<std::vector<Component*>>> lists;
    size_t depth = 0;
};

SpillLevels& Spill() {
    static SpillLevels levels;
    return levels;
}

}  // namespace

ComponentSnapshot::ComponentSnapshot(const SceneObject& object) : _count(object.ComponentCount()) {
    if (_count <= kInline) {
        for (size_t i = 0; i < _count; ++i) _inline[i] = object.ComponentAt(i);
        return;
    }
    SpillLevels& spill = Spill();
    if (spill.lists.size() <= spill.depth) spill.lists.push_back(std::make_unique<std::vector<Component*>>());
    std::vector<Component*>& list = *spill.lists[spill.depth++];
    list.clear();
    for (size_t i = 0; i < _count; ++i) list.push_back(object.ComponentAt(i));
    _items = list.data();
    _spilled = true;
}

ComponentSnapshot::~ComponentSnapshot() {
    if (_spilled) --Spill().depth;
}

}  // namespace platform
