#pragma once

#include <vector>

#include "companion/core/SingletonBehaviour.h"
#include "platform/objects/Cloneable.h"

namespace tavik {

class ITimedDestroyable;

// Destroys the scene object of a collector nobody listens to once its delay has passed, with
// everything else on that object.
class CollectorManager : public platform::Cloneable<CollectorManager, SingletonBehaviour<CollectorManager>> {
  public:
    void AssignTimedDestroyable(ITimedDestroyable* destroyable);
    void UpdateTimedDestroyable(ITimedDestroyable* destroyable);
    void RemoveTimedDestroyable(ITimedDestroyable* destroyable);
    bool IsScheduled(const ITimedDestroyable* destroyable) const;

    void Update() override;

  private:
    struct Entry {
        ITimedDestroyable* destroyable;
        platform::Ref<platform::Component> component;  // reads absent once the collector is gone
        float deadline;
    };
    Entry* Find(const ITimedDestroyable* destroyable);

    // In scheduling order; walked every frame.
    std::vector<Entry> _destroyList;
    std::vector<platform::SceneObject*> _due;  // kept so a frame allocates nothing
};

}  // namespace tavik
