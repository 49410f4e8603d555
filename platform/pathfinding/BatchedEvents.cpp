/*
 * Groups items by event kind and callback, so that one call serves a whole batch. Each item stores
 * a packed index naming its batch and place, which lets Remove find it without searching the
 * batch's items. Add also creates the runner object whose frame methods call Run. Batches are kept
 * when they become empty, so the batch numbers held in items stay valid until the static state is
 * reset.
 */
#include "platform/pathfinding/BatchedEvents.h"

#include <memory>

#include "platform/core/Ref.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Objects.h"

namespace platform {

namespace {

struct Batch {
    BatchedEvents::Event event;
    BatchedEvents::Callback callback;
    std::vector<IEntityIndex*> items;
    // The items of the batch being run; one removed meanwhile reads as null.
    std::vector<IEntityIndex*> running;
};

struct Service {
    // Held by pointer, so a batch stays where it is when a callback adds a new one and the vector
    // grows.
    std::vector<std::unique_ptr<Batch>> batches;
    Ref<BatchedEventsRunner> runner;
};

Service& State() {
    static Service service;
    static StaticReset::Registration reset([] { service = Service(); });
    return service;
}

// The entity index names the batch in its upper bits and the place in it below.
constexpr int kPlaceBits = 20;
constexpr int kPlaceMask = (1 << kPlaceBits) - 1;

}  // namespace

void BatchedEvents::Add(IEntityIndex& item, Event event, Callback callback) {
    Service& service = State();
    // Keeps an item in one batch at most; adding it again moves it to the end.
    Remove(item);
    size_t b = 0;
    while (b < service.batches.size() &&
           (service.batches[b]->event != event || service.batches[b]->callback != callback))
        ++b;
    if (b == service.batches.size())
        service.batches.push_back(std::make_unique<Batch>(Batch{event, callback, {}, {}}));
    Batch& batch = *service.batches[b];
    // Batch numbers start at one, so zero means "in no batch". The fourth item of the second batch
    // gets (2 << 20) | 3 = 2097155.
    item.SetEntityIndex(static_cast<int>(((b + 1) << kPlaceBits) | batch.items.size()));
    batch.items.push_back(&item);
    if (!service.runner.Get() && World::Current()) {
        SceneObject* object = SceneObject::Create("Batch Helper");
        DontDestroyOnLoad(object);
        service.runner = object->AddComponent<BatchedEventsRunner>();
    }
}

void BatchedEvents::Remove(IEntityIndex& item) {
    Service& service = State();
    const int index = item.EntityIndex();
    const size_t b = static_cast<size_t>(index >> kPlaceBits);
    const size_t place = static_cast<size_t>(index & kPlaceMask);
    if (b == 0 || b > service.batches.size()) return;
    Batch& batch = *service.batches[b - 1];
    std::vector<IEntityIndex*>& items = batch.items;
    // An index can be stale, for instance after a reset, so the place must really hold this item
    // before anything is changed.
    if (place >= items.size() || items[place] != &item) return;
    for (IEntityIndex*& running : batch.running)
        if (running == &item) running = nullptr;
    // The last item fills the gap, which avoids shifting the rest but changes their order. With A,
    // B, C, removing A leaves C, B, and C's index now names place 0.
    items[place] = items.back();
    items[place]->SetEntityIndex(static_cast<int>((b << kPlaceBits) | place));
    items.pop_back();
    // Must come last: when the item is itself the last one, the line that renumbers the moved item
    // has just written its old index back.
    item.SetEntityIndex(0);
}

size_t BatchedEvents::Count(Event event, Callback callback) {
    for (const std::unique_ptr<Batch>& batch : State().batches)
        if (batch->event == event && batch->callback == callback) return batch->items.size();
    return 0;
}

void BatchedEvents::Run(Event event) {
    Service& service = State();
    for (size_t b = 0; b < service.batches.size(); ++b) {
        Batch& batch = *service.batches[b];
        if (batch.event != event || batch.items.empty()) continue;
        // The callback may add or remove items; it works on the batch as it began.
        batch.running = batch.items;
        batch.callback(batch.running, event);
        batch.running.clear();
    }
}

}  // namespace platform
