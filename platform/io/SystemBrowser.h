#pragma once

#include <string>
#include <vector>

namespace platform {

// Opens web links in the device's browser. The headless platform has none: it records each link
// asked for, in order, so the game logic can be checked.
class SystemBrowser {
  public:
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs();
};

}  // namespace platform
