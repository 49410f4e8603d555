/*
 * Queues named messages and hands them to scene objects in a later frame. Post stores each message
 * with the current world and frame number and makes sure a pump exists; the pump's Update calls
 * DeliverDue, which passes the due messages to Send. Send can also be called directly, which skips
 * the queue and the wait.
 */
#include "platform/bridge/NativeMessages.h"

#include <deque>

#include "platform/core/InterfaceCast.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/ComponentSnapshot.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/World.h"

namespace platform {

namespace {
struct Message {
    std::string target;
    std::string method;
    std::string text;
    // Only compared with the current world and never followed, so a message may outlast its world.
    World* world;
    int frame;
};

// Hands the due messages over once per frame, also while the time scale is 0.
class NativeMessagePump final : public Cloneable<NativeMessagePump> {
  public:
    void Update() override { NativeMessages::DeliverDue(); }
};

struct Queue {
    std::deque<Message> messages;
    Ref<NativeMessagePump> pump;
};
Queue& TheQueue() {
    static Queue queue;
    static StaticReset::Registration reset([] { queue = Queue{}; });
    return queue;
}

void EnsurePump(Queue& queue) {
    // With no current world there is nowhere to create the pump; the message stays queued and a
    // later post tries again.
    if (queue.pump || !World::Current()) return;
    SceneObject* object = SceneObject::Create(NativeMessages::kPumpName);
    DontDestroyOnLoad(object);
    queue.pump = object->AddComponent<NativeMessagePump>();
}
}  // namespace

void NativeMessages::Post(std::string target, std::string method, std::string text) {
    Queue& queue = TheQueue();
    queue.messages.push_back(
        {std::move(target), std::move(method), std::move(text), World::Current(), Time::FrameCount()});
    EnsurePump(queue);
}

bool NativeMessages::Send(std::string_view target, std::string_view method, const std::string& text) {
    bool taken = false;
    if (SceneObject* object = SceneObject::Find(target)) {
        // A receiver may destroy another, or their object: what goes keeps its memory until they
        // have all been asked, and takes nothing.
        detail::EngineScope scope;
        const ComponentSnapshot components(*object);
        for (Component* component : components) {
            if (component->IsDestroyed()) continue;
            // The receiver's call stands before the "or", so it still runs when an earlier
            // component has already taken the message.
            if (auto* receiver = InterfaceCast<INativeMessageReceiver>(component))
                taken = receiver->OnNativeMessage(method, text) || taken;
        }
    }
    if (!taken) {
        Log::Warning("Native message " + std::string(method) + " has no receiver named " +
                     std::string(target));
    }
    return taken;
}

void NativeMessages::DeliverDue() {
    Queue& queue = TheQueue();
    World* world = World::Current();
    const int frame = Time::FrameCount();
    // Only what was queued before this frame; what a delivery posts waits for the next one.
    size_t due = 0;
    while (due < queue.messages.size() && queue.messages[due].frame < frame) ++due;
    // The count is fixed before anything is sent: with messages from frames 4, 4 and 5 in frame 5,
    // due is 2. The check for an empty queue covers a delivery that itself empties it, such as a
    // nested DeliverDue.
    for (size_t i = 0; i < due && !queue.messages.empty(); ++i) {
        // Taken out of the queue before sending, as a receiver may post and so change the queue
        // during the call.
        Message message = std::move(queue.messages.front());
        queue.messages.pop_front();
        // A message posted under another world is dropped, since its target name could match an
        // unrelated object in this one.
        if (message.world != world) continue;
        Send(message.target, message.method, message.text);
    }
}

size_t NativeMessages::PendingCount() { return TheQueue().messages.size(); }

}  // namespace platform
