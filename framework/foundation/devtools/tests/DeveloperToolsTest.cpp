/*
 * Runs the development helpers against a simulated platform: the gate of informational log lines,
 * the panel signal switch, the screenshot component and the mouse-to-touch conversion. Tests set
 * up input, screen or build flags first and then log or advance a frame with Step, which is when
 * the helpers act on that state. Much of it is static, so a setting lasts until it is replaced or
 * reset.
 */
#include <gtest/gtest.h>

#include "framework/foundation/devtools/ScreenCapture.h"
#include "framework/foundation/devtools/TouchSimulator.h"
#include "framework/foundation/devtools/VDebug.h"
#include "platform/core/StaticReset.h"
#include "platform/debug/BuildInfo.h"
#include "platform/input/Input.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/rendering/Screen.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::testing::LogCapture;

// Has to run before the first log call of a run, because the settings asset is looked up once.
DebugSettings* RegisterSettings(bool enabled) {
    auto* settings = platform::DataAsset::Create<DebugSettings>(
        "DebugSettings", [enabled](DebugSettings& s) { s.SetNormalLogsEnabled(enabled); });
    platform::Resources::Register(DebugSettings::kResourcePath, settings);
    return settings;
}

TEST(VDebugTest, GateByAssetAndBuild) {
    struct Case {
        bool asset;
        bool enabled;
        bool development;
        bool editor;
        bool written;
    };
    const Case cases[] = {
        {true, true, true, false, true},    // development build
        {true, true, false, true, true},    // editor
        {true, true, false, false, false},  // release build
        {true, false, true, true, false},   // switched off in the asset
        {false, true, true, true, false},   // no asset at all
    };
    for (const Case& c : cases) {
        // Forgets the previous row's lookup and registered asset; without it the first row would
        // decide the rest, and the row without an asset would still find one.
        platform::StaticReset::ResetAll();
        if (c.asset) RegisterSettings(c.enabled);
        platform::BuildInfo::SetIsDevelopmentBuild(c.development);
        platform::BuildInfo::SetIsEditor(c.editor);
        LogCapture log;
        VDebug::Log("hello");
        EXPECT_EQ(log.Messages().size(), c.written ? 1u : 0u);
        EXPECT_EQ(VDebug::LogsEnabled(), c.written);
    }
}

TEST(VDebugTest, AssetIsLookedUpOnlyOnce) {
    LogCapture log;
    VDebug::Log("before");
    RegisterSettings(true);  // too late: the first lookup found nothing
    VDebug::Log("after");
    EXPECT_TRUE(log.Entries().empty());
}

TEST(VDebugTest, ContextReachesTheLine) {
    auto* settings = RegisterSettings(true);
    LogCapture log;
    VDebug::Log("with context", settings);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "with context");
    EXPECT_EQ(log.Entries()[0].contextText, settings->ToString());
}

TEST(DebugOptionsTest, PanelSignalSwitchStartsOff) {
    EXPECT_FALSE(DebugOptions::CanPanelSignalsDebug());
    DebugOptions::SetCanPanelSignalsDebug(true);
    EXPECT_TRUE(DebugOptions::CanPanelSignalsDebug());
}

// Records calls in place of writing images. Entry i of paths and of frames belongs to the same
// call.
class RecordingCapturer final : public platform::IScreenCapturer {
  public:
    void CaptureScreenshot(const std::string& path) override {
        paths.push_back(path);
        frames.push_back(platform::Time::FrameCount());
    }
    std::vector<std::string> paths;
    std::vector<int> frames;
};

class ScreenCaptureTest : public platform::testing::WorldFixture {
  protected:
    ScreenCaptureTest() {
        // Two Assets folders in the path show that both are dropped: /game/Assets/data/Assets
        // becomes /game/data.
        platform::DataFolder::SetPath("/game/Assets/data/Assets");
        auto* object = platform::SceneObject::Create("Capture");
        capture = object->AddComponent<ScreenCapture>();
    }
    // The capturer is a local of the test body and is gone by now, so the global pointer to it has
    // to be cleared.
    ~ScreenCaptureTest() override { platform::Screen::SetCapturer(nullptr); }
    // Presses before the Step so that this one frame sees the key, and releases after it. A tap
    // thus advances the frame count by one.
    void Tap(platform::KeyCode key) {
        platform::Input::PressKey(key);
        Step();
        platform::Input::ReleaseKey(key);
    }
    ScreenCapture* capture = nullptr;
};

TEST_F(ScreenCaptureTest, FileNameDropsAssetsFoldersAndCarriesFrame) {
    Step(3);
    EXPECT_EQ(ScreenCapture::GetFilename(1080, 1920), "/game/data/Screenshots/screen_1080x1920_3_TR.png");
}

TEST_F(ScreenCaptureTest, NTogglesFrozenTimeBackToThePreviousScale) {
    // A scale other than 1 shows that the earlier value is restored and not a fixed default.
    platform::Time::SetTimeScale(0.5f);
    Tap(platform::KeyCode::N);
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    Step();
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);  // held state survives frames
    Tap(platform::KeyCode::N);
    EXPECT_EQ(platform::Time::TimeScale(), 0.5f);
}

TEST_F(ScreenCaptureTest, SpaceCapturesAtTheEndOfTheFrameAndLogsThePath) {
    RecordingCapturer capturer;
    platform::Screen::SetCapturer(&capturer);
    platform::Screen::SetSize(1080, 1920);
    // The tap runs frame 1, so the 1 in the file name and the recorded frame agree: name and
    // picture come from the same frame.
    Tap(platform::KeyCode::Space);
    ASSERT_EQ(capturer.paths.size(), 1u);
    EXPECT_EQ(capturer.paths[0], "/game/data/Screenshots/screen_1080x1920_1_TR.png");
    EXPECT_EQ(capturer.frames[0], 1);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{capturer.paths[0]});
    Step();
    EXPECT_EQ(capturer.paths.size(), 1u);
}

TEST_F(ScreenCaptureTest, HeadlessScreenWarnsAndWritesNothing) {
    platform::DataFolder::SetPath(::testing::TempDir() + "/capture");
    capture->Screenshot();
    Step();
    // Built after the single Step and before another, since the name carries the frame count and
    // must match the one in the warning.
    std::string path = ScreenCapture::GetFilename(platform::Screen::Width(), platform::Screen::Height());
    std::string expected = std::string(platform::Screen::kNoFrameBufferWarning) + path;
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{expected});
    EXPECT_FALSE(std::filesystem::exists(path));
}

class TouchSimulatorTest : public platform::testing::WorldFixture {};

TEST_F(TouchSimulatorTest, MouseClickBecomesOneTouchThenDisappears) {
    platform::Touch device;
    // An id other than 0 tells the device touch from the simulated one, which is appended after it
    // with id 0.
    device.fingerId = 3;
    platform::Input::SetTouches({device});
    platform::Input::SetMousePosition({10, 20, 0});

    platform::Input::PressMouseButton(0);
    Step();
    auto touches = TouchSimulator::GetTouches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].fingerId, 3);
    EXPECT_EQ(touches[1].phase, platform::TouchPhase::Began);
    EXPECT_EQ(touches[1].position, platform::Vector2(10, 20));
    EXPECT_EQ(touches[1].fingerId, 0);

    // While the button is held the phase is Stationary even though the position follows the mouse.
    platform::Input::SetMousePosition({15, 25, 0});
    Step();
    touches = TouchSimulator::GetTouches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[1].phase, platform::TouchPhase::Stationary);
    EXPECT_EQ(touches[1].position, platform::Vector2(15, 25));

    platform::Input::ReleaseMouseButton(0);
    Step();
    touches = TouchSimulator::GetTouches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[1].phase, platform::TouchPhase::Ended);

    // The Ended touch lasts one frame; after this Step only the device touch is left.
    Step();
    EXPECT_EQ(TouchSimulator::GetTouches().size(), 1u);
    EXPECT_EQ(TouchSimulator::lastFakeTouch(), nullptr);
}

}  // namespace
}  // namespace varnel
