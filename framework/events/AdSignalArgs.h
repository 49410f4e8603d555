#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace varnel {

// A request to show or hide an ad. A record with every field empty or false is a valid request.
struct AdRequestArgs {
    // The request names its own ad unit instead of the handler's configured one.
    bool OverrideAdUnit = false;
    std::string OverridingAdUnitID;
    // The answering ad events report it.
    std::string Placement;
    // Chosen by the requester; the answering events carry the same tag, compared as text.
    std::string RequestTag;
    // Extra parameters of the show request; shared between the copies of a record, may be absent.
    std::shared_ptr<std::map<std::string, std::string>> ParameterDictionary;
};

// An ad's outcome: attempt, displayed, clicked, hidden, failed to display, reward received.
struct AdEventArgs {
    std::string AdUnitID;
    std::string Placement;
    std::string RequestTag;
    // The error of a failure; 0 in the attempt event.
    int ErrorCode = 0;
    // Absent in the attempt event.
    std::optional<std::string> Network;
};

// Declared with the ad records; no event kind carries it.
struct AdCommandArgs {
    std::string AdUnitID;
};

// Where an ad event is sent; declared with the ad records, nothing reads it.
enum class AdEventSendFlags : int32_t { Varnel = 0, QuenAnalytics = 1 };

}  // namespace varnel
