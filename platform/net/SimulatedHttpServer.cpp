/*
 * Answers HTTP requests inside the process from a script. Send settles the outcome and due time at
 * once and queues the reply; a pump component then calls DeliverDue every frame to hand over what
 * is due. The queue and the pump live in one shared static, so the server object itself holds only
 * the script and the request log.
 */
#include "platform/net/SimulatedHttpServer.h"

#include <algorithm>
#include <deque>

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/World.h"

namespace platform {

namespace {
// The world and frame of the request are kept to tell later whether the reply may still be
// delivered; due is in unscaled seconds.
struct Pending {
    HttpResponse response;
    std::function<void(const HttpResponse&)> onReply;
    World* world;
    int frame;
    float due;
};

// Hands the due replies over once per frame, also while the time scale is 0.
class HttpReplyPump final : public Cloneable<HttpReplyPump> {
  public:
    void Update() override { Http::Simulated().DeliverDue(); }
};

struct Queue {
    std::deque<Pending> pending;
    Ref<HttpReplyPump> pump;
};
Queue& TheQueue() {
    static Queue queue;
    static StaticReset::Registration reset([] { queue = Queue{}; });
    return queue;
}
}  // namespace

void SimulatedHttpServer::Send(const HttpRequest& request, std::function<void(const HttpResponse&)> onReply) {
    _requests.push_back(request);
    Pending reply{{}, std::move(onReply), World::Current(), Time::FrameCount(), 0.0f};
    const float timeout = std::max(request.timeoutSeconds, 0.0f);
    // The time-out is tested first, so it also hides a scripted error. With a delay of 8 and a
    // time-out of 5 the request fails after 5 seconds; a delay equal to the time-out still gets
    // its reply.
    if (script.delaySeconds > timeout) {
        reply.response.error =
            "The request timed out after " + std::to_string(static_cast<int>(timeout)) + " s";
        reply.due = Time::UnscaledTime() + timeout;
    } else if (!script.error.empty()) {
        reply.response.error = script.error;
        reply.due = Time::UnscaledTime() + script.delaySeconds;
    } else {
        reply.response.status = script.status;
        if (!script.date.empty()) reply.response.headers["date"] = script.date;
        reply.due = Time::UnscaledTime() + script.delaySeconds;
    }
    Queue& queue = TheQueue();
    queue.pending.push_back(std::move(reply));
    // The pump is made on the first request that finds a world and then reused. It has to outlive
    // scene loads, or replies still waiting would have nothing to deliver them.
    if (!queue.pump && World::Current()) {
        SceneObject* object = SceneObject::Create("HttpReplies");
        DontDestroyOnLoad(object);
        queue.pump = object->AddComponent<HttpReplyPump>();
    }
}

size_t SimulatedHttpServer::PendingCount() const { return TheQueue().pending.size(); }

void SimulatedHttpServer::DeliverDue() {
    Queue& queue = TheQueue();
    World* world = World::Current();
    const int frame = Time::FrameCount();
    const float now = Time::UnscaledTime();
    // A reply handler may send again: what it sends waits for a later frame.
    std::deque<Pending> waiting;
    std::vector<Pending> due;
    for (Pending& reply : queue.pending) {
        // Such a reply is dropped without calling its handler.
        if (reply.world != world) continue;  // a request of a world that is gone
        // Both conditions matter: even with no delay, a request sent in frame 10 is answered in
        // frame 11 at the earliest.
        if (reply.frame < frame && reply.due <= now) {
            due.push_back(std::move(reply));
        } else {
            waiting.push_back(std::move(reply));
        }
    }
    // The queue is replaced before any handler runs; doing it afterwards would wipe out requests
    // that the handlers send.
    queue.pending = std::move(waiting);
    for (Pending& reply : due) {
        if (!reply.onReply) continue;
        try {
            reply.onReply(reply.response);
        } catch (const std::exception& error) {
            // Logging the exception here lets the remaining replies still reach their handlers.
            Log::Exception(error);
        }
    }
}

// Leaves the script and the pump as they are.
void SimulatedHttpServer::Reset() {
    _requests.clear();
    TheQueue().pending.clear();
}

}  // namespace platform
