#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SimulatedHttpServer;

// One HTTP request. Only what the game sends: a method without a body, its time-out and whether
// redirects are followed.
struct HttpRequest {
    std::string method = "HEAD";
    std::string url;
    // Real seconds after which the request fails with a time-out.
    float timeoutSeconds = 5.0f;
    bool followRedirects = false;
};

// The reply to a request: its status and headers, or the error that kept it from arriving.
struct HttpResponse {
    // 0 when no reply arrived.
    int status = 0;
    // Header names in lower case.
    std::map<std::string, std::string> headers;
    // Empty when a reply arrived (whatever its status).
    std::string error;

    bool Failed() const { return !error.empty(); }
    // The header's value, the name read without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

// Sends HTTP requests; the reply (or the failure) is handed to `onReply` on the main thread in a
// later frame, never inside Send.
class IHttpClient {
  public:
    virtual ~IHttpClient() = default;
    virtual void Send(const HttpRequest& request, std::function<void(const HttpResponse&)> onReply) = 0;
};

namespace Http {
// The client in use: the simulated server unless another one is installed.
IHttpClient& Current();
// Installs a client (not owned); nullptr restores the simulated server.
void Set(IHttpClient* client);
// The default client: an in-process server that tests script.
SimulatedHttpServer& Simulated();
}  // namespace Http

}  // namespace platform
