#pragma once

#include <string>

namespace platform {

// Writes the picture of the screen to an image file.
class IScreenCapturer {
  public:
    virtual ~IScreenCapturer() = default;
    virtual void CaptureScreenshot(const std::string& path) = 0;
};

// The device screen: its size in pixels, the frame rate asked of it and how its picture is captured. The
// headless platform has no frame buffer; its capturer warns and writes nothing until another one is
// installed.
class Screen {
  public:
    static constexpr const char* kNoFrameBufferWarning =
        "Screen capture is not available: the headless platform has no frame buffer; no file written to ";

    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // The frame rate the application asks the device for; -1 (the default) leaves it to the device.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Vertical blanks per frame: 0 (vertical sync off) lets TargetFrameRate pace frames; the default is 1.
    static int VSyncCount();
    static void SetVSyncCount(int count);

    // The capturer in use; nullptr restores the headless one. Not owned.
    static IScreenCapturer& Capturer();
    static void SetCapturer(IScreenCapturer* capturer);
    static void CaptureScreenshot(const std::string& path) { Capturer().CaptureScreenshot(path); }
};

}  // namespace platform
