/*
 * Links collect in one process-wide list, repeats included, until a static reset clears it;
 * OpenedURLs returns a live reference, not a snapshot.
 */
#include "platform/io/SystemBrowser.h"

#include "platform/core/StaticReset.h"

namespace platform {

namespace {
std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    static StaticReset::Registration reset([] { opened.clear(); });
    return opened;
}
}  // namespace

void SystemBrowser::OpenURL(const std::string& url) { Opened().push_back(url); }
const std::vector<std::string>& SystemBrowser::OpenedURLs() { return Opened(); }

}  // namespace platform
