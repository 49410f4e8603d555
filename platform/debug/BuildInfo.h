#pragma once

namespace platform {

// What kind of build runs: the editor, a development build or a release build, and on which
// device. Tests and the runner set it; the default is a development build for a phone, outside the
// editor.
class BuildInfo {
  public:
    enum class Device { Phone, WindowsDesktop, OtherDesktop };

    static bool IsEditor();
    static void SetIsEditor(bool editor);
    static bool IsDevelopmentBuild();
    static void SetIsDevelopmentBuild(bool development);
    // The device the player build runs on (the editor runs on a desktop whatever this says).
    static Device TargetDevice();
    static void SetTargetDevice(Device device);
    // The editor or a Windows desktop player: where the keyboard stands in for the touch screen.
    static bool IsEditorOrWindowsPlayer() { return IsEditor() || TargetDevice() == Device::WindowsDesktop; }
    // A player build on a phone: the pointer is the first touch.
    static bool IsTouchDevice() { return !IsEditor() && TargetDevice() == Device::Phone; }
};

}  // namespace platform
