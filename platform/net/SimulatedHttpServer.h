#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace platform {

// The default HTTP client: a server in the process that answers every request from its script,
// since this machine reaches no outside service. A reply is handed over on the main thread once
// its delay of real (unscaled) time has passed, at the earliest in the frame after the request;
// a delay past the request's time-out fails the request when the time-out passes.
class SimulatedHttpServer final : public IHttpClient {
  public:
    struct Script {
        int status = 200;
        // The reply's Date header; no header when empty.
        std::string date;
        // A transport failure instead of a reply (no connection, a refused certificate).
        std::string error;
        // Real seconds before the reply arrives.
        float delaySeconds = 0.0f;
    };

    Script script;

    void Send(const HttpRequest& request, std::function<void(const HttpResponse&)> onReply) override;

    // Every request so far, oldest first.
    const std::vector<HttpRequest>& Requests() const { return _requests; }
    // Requests whose reply has not been handed over yet.
    size_t PendingCount() const;
    // Hands over the replies that are due; called once a frame by the server's pump.
    void DeliverDue();
    // Forgets requests and pending replies (a test's fresh start).
    void Reset();

  private:
    std::vector<HttpRequest> _requests;
};

}  // namespace platform
