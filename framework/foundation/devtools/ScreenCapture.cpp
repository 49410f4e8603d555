#include "framework/foundation/devtools/ScreenCapture.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/io/DataFolder.h"
#include "platform/objects/Time.h"
#include "platform/rendering/Screen.h"

namespace varnel {

void ScreenCapture::LateUpdate() {
    if (platform::Input::GetKeyDown(platform::KeyCode::N)) {
        if (_stoppedTime) {
            platform::Time::SetTimeScale(_prevTimeScale);
            _stoppedTime = false;
        } else {
            _prevTimeScale = platform::Time::TimeScale();
            platform::Time::SetTimeScale(0.0f);
            _stoppedTime = true;
        }
    }
    if (platform::Input::GetKeyDown(platform::KeyCode::Space)) Screenshot();
}

void ScreenCapture::Screenshot() { StartRoutine(CaptureScreen()); }

platform::Routine ScreenCapture::CaptureScreen() {
    co_await platform::EndOfFrame();
    std::string path = GetFilename(platform::Screen::Width(), platform::Screen::Height());
    platform::Screen::CaptureScreenshot(path);
    platform::Log::Message(path);
}

std::string ScreenCapture::GetFilename(int width, int height) {
    std::string folder = platform::DataFolder::Path().generic_string();
    static constexpr std::string_view kAssets = "/Assets";
    for (size_t at = folder.find(kAssets); at != std::string::npos; at = folder.find(kAssets, at)) {
        folder.erase(at, kAssets.size());
    }
    return folder + "/Screenshots/" + "screen_" + std::to_string(width) + "x" + std::to_string(height) + "_" +
           std::to_string(platform::Time::FrameCount()) + "_" + "TR" + ".png";
}

}  // namespace varnel
