#pragma once

#include <span>
#include <vector>

#include "platform/objects/Cloneable.h"

namespace platform {

// An item of the batched-event service; the service keeps its place in the batch in it.
class IEntityIndex {
  public:
    virtual ~IEntityIndex() = default;
    virtual int EntityIndex() const = 0;
    virtual void SetEntityIndex(int index) = 0;
};

// Calls one static callback per event kind and callback for all its items at once, instead of one
// callback per item. The callback gets the items as they stood when the batch began; one removed
// during the batch reads as null.
class BatchedEvents {
  public:
    enum class Event { Update, FixedUpdate };
    using Callback = void (*)(std::span<IEntityIndex* const> items, Event event);

    static void Add(IEntityIndex& item, Event event, Callback callback);
    // The item leaves whichever batch holds it; one not added is ignored.
    static void Remove(IEntityIndex& item);
    static size_t Count(Event event, Callback callback);

    // Run by the service's own object in the current world.
    static void Run(Event event);
};

// The object that carries the batches through the frame.
class BatchedEventsRunner final : public Cloneable<BatchedEventsRunner> {
  public:
    void FixedUpdate() override { BatchedEvents::Run(BatchedEvents::Event::FixedUpdate); }
    void Update() override { BatchedEvents::Run(BatchedEvents::Event::Update); }
};

}  // namespace platform
