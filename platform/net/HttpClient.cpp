/*
 * Decides which HTTP client callers get: an installed one, held by bare pointer, or else a
 * simulated server built on first use. Both are function-local statics that register their own
 * reset.
 */
#include "platform/net/HttpClient.h"

#include <cctype>

#include "platform/core/StaticReset.h"
#include "platform/net/SimulatedHttpServer.h"

namespace platform {

namespace {
// Returns a reference to the pointer, so Set can assign through it.
IHttpClient*& Installed() {
    static IHttpClient* installed = nullptr;
    static StaticReset::Registration reset([] { installed = nullptr; });
    return installed;
}
}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    std::string lower(name);
    // Stored names are lower case, so only the argument is folded; tolower needs the unsigned cast
    // for bytes above 127.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto found = headers.find(lower);
    if (found == headers.end()) return std::nullopt;
    return found->second;
}

IHttpClient& Http::Current() {
    IHttpClient* installed = Installed();
    return installed ? *installed : Simulated();
}

void Http::Set(IHttpClient* client) { Installed() = client; }

SimulatedHttpServer& Http::Simulated() {
    static SimulatedHttpServer server;
    static StaticReset::Registration reset([] {
        server.Reset();
        // Reset leaves the script alone, so it is cleared separately.
        server.script = {};
    });
    return server;
}

}  // namespace platform
