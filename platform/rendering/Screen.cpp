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

struct State {
    int width = 1080;
    int height = 1920;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    IScreenCapturer* capturer = nullptr;
};
State& TheState() {
    static State state;
    static StaticReset::Registration reset([] { state = State(); });
    return state;
}

}  // namespace

int Screen::Width() { return TheState().width; }
int Screen::Height() { return TheState().height; }
void Screen::SetSize(int width, int height) {
    TheState().width = width;
    TheState().height = height;
}

int Screen::TargetFrameRate() { return TheState().targetFrameRate; }
void Screen::SetTargetFrameRate(int framesPerSecond) { TheState().targetFrameRate = framesPerSecond; }
int Screen::VSyncCount() { return TheState().vSyncCount; }
void Screen::SetVSyncCount(int count) { TheState().vSyncCount = count; }

IScreenCapturer& Screen::Capturer() {
    static HeadlessCapturer headless;
    IScreenCapturer* capturer = TheState().capturer;
    return capturer ? *capturer : headless;
}
void Screen::SetCapturer(IScreenCapturer* capturer) { TheState().capturer = capturer; }

}  // namespace platform
