#include "game/services/DebugPanelOptions.h"

#include "platform/core/StaticReset.h"

namespace qv {

namespace {
bool& NoAds_() {
    static bool noAds = false;
    static platform::StaticReset::Registration reset([] { noAds = false; });
    return noAds;
}
}  // namespace

bool DebugPanelOptions::NoAds() { return NoAds_(); }
void DebugPanelOptions::SetNoAds(bool value) { NoAds_() = value; }

}  // namespace qv
