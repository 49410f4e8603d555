#pragma once

namespace qv {

// The game's page of the debug console. Its options are read in every build.
class DebugPanelOptions {
  public:
    // All ads off: rewarded videos answer as watched, interstitials as closed, the banner stays
    // closed. Kept in memory only, so a restart turns it off again.
    static bool NoAds();
    static void SetNoAds(bool value);
};

}  // namespace qv
