/*
 * Keeps the screen settings in one process-wide record that the static accessors read and write;
 * capture requests go to the installed capturer, or to a headless one that logs a warning with the
 * path.
 */
#include "platform/rendering/Screen.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

namespace platform {

namespace {

class HeadlessCapturer final : public IScreenCapturer {
  public:
    void CaptureScreenshot(const std::string& path) override {
        Log::Warning(std::string(Screen::kNoFrameBufferWarning) + path);
    }
};

struct ScreenState {
    int width = 1080;
    int height = 1920;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    IScreenCapturer* capturer = nullptr;
};
ScreenState& TheScreen() {
    static ScreenState state;
    // Registered once, on first use of the state; the callback assigns a fresh record, so the size
    // returns to 1080 by 1920 and an installed capturer is dropped.
    static StaticReset::Registration reset([] { state = ScreenState(); });
    return state;
}

}  // namespace

int Screen::Width() { return TheScreen().width; }
int Screen::Height() { return TheScreen().height; }
void Screen::SetSize(int width, int height) {
    TheScreen().width = width;
    TheScreen().height = height;
}

int Screen::TargetFrameRate() { return TheScreen().targetFrameRate; }
void Screen::SetTargetFrameRate(int framesPerSecond) { TheScreen().targetFrameRate = framesPerSecond; }
int Screen::VSyncCount() { return TheScreen().vSyncCount; }
void Screen::SetVSyncCount(int count) { TheScreen().vSyncCount = count; }

IScreenCapturer& Screen::Capturer() {
    static HeadlessCapturer headless;
    // Null means none is installed, so the caller still gets a valid reference.
    IScreenCapturer* capturer = TheScreen().capturer;
    return capturer ? *capturer : headless;
}
void Screen::SetCapturer(IScreenCapturer* capturer) { TheScreen().capturer = capturer; }

}  // namespace platform
