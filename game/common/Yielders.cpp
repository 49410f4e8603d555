/*
 * Builds each wait on its first request and hands out a reference to the stored one from then on.
 */
#include "game/common/Yielders.h"

#include <unordered_map>

namespace qv::Yielders {

namespace {
// Entries live for the process; the map's nodes keep their addresses as it grows.
std::unordered_map<float, platform::detail::TimedWait>& TimeInterval() {
    static std::unordered_map<float, platform::detail::TimedWait> waits = [] {
        std::unordered_map<float, platform::detail::TimedWait> made;
        // Makes room for 100 durations up front; more still fit, at the price of a rehash.
        made.reserve(100);
        return made;
    }();
    return waits;
}
}  // namespace

const platform::detail::TimedWait& Get(float seconds) {
    auto& waits = TimeInterval();
    auto found = waits.find(seconds);
    // Nothing is evicted, so durations computed afresh each time, such as random ones, add an
    // entry apiece.
    if (found == waits.end()) found = waits.emplace(seconds, platform::Seconds(seconds)).first;
    return found->second;
}

const platform::detail::TimedWait& EndOfFrame() {
    static const platform::detail::TimedWait wait = platform::EndOfFrame();
    return wait;
}

const platform::detail::TimedWait& FixedUpdate() {
    static const platform::detail::TimedWait wait = platform::FixedStep();
    return wait;
}

}  // namespace qv::Yielders
