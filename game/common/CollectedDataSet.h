#pragma once

#include <vector>

#include "framework/events/NamedEventSignals.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"

namespace qv {

struct CollectedDataSetAuthored {
    // Raised with the key object when a key is picked up.
    platform::Ref<varnel::GameObjectEventSignalContainer> KeyCollectedEvent;
};

// The gate keys collected in the level, in collection order; none is removed during the level.
class CollectedDataSet : public varnel::MBDataSet<CollectedDataSet>, public CollectedDataSetAuthored {
  public:
    CollectedDataSet() = default;
    CollectedDataSet(const CollectedDataSet& o) : MBDataSet(o), CollectedDataSetAuthored(o) {}

    std::vector<platform::Ref<platform::SceneObject>>& CollectedGateKeys() { return _collectedGateKeys; }
    void SetCollectedGateKeys(std::vector<platform::Ref<platform::SceneObject>> keys) {
        _collectedGateKeys = std::move(keys);
    }

  private:
    std::vector<platform::Ref<platform::SceneObject>> _collectedGateKeys;
};

}  // namespace qv
