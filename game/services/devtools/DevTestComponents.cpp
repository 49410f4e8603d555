/*
 * Holds small developer components that log, take screenshots, launch a test object or end the
 * game, with their debugging actions gated on the debug panel being enabled. Some act from engine
 * callbacks, others when a button or event calls them. Those tied to a game mode call the base
 * callback first, then start their own work. Two classes also keep a static reference to one
 * instance, emptied by a registered reset.
 */
#include "game/services/devtools/DevTestComponents.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/mains/IMainBehaviour.h"
#include "game/common/QVMainGroups.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/input/Input.h"
#include "platform/io/DataFolder.h"
#include "platform/math/MathText.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/rendering/Screen.h"

namespace qv {

namespace {
bool Debugging() { return platform::DebugPanel::IsEnabled(); }
}  // namespace

void QVTaker::Update() {
    if (!Debugging() || !platform::Input::GetKeyDown(platform::KeyCode::P)) return;
    // Only a plain file name of ours, always inside the data folder.
    const std::optional<std::filesystem::path> file =
        platform::DataFolder::FileIn("Screenshot" + std::to_string(_shotIndex) + ".png");
    if (!file) return;
    platform::Screen::CaptureScreenshot(file->string());
    // Advanced only after a capture was requested, so a refused path does not use up a number.
    ++_shotIndex;
    platform::Log::Message(kTakenLine);
}

void QVCollisionTest::OnCollisionEnter(const platform::Collision&) {
    if (Debugging()) platform::Log::Message("CollidedWith", this);
}

void Test::Awake() {
    if (Debugging()) StartRoutine(Scale());
}

platform::Routine Test::Scale() {
    platform::Transform& transform = GetSceneObject()->GetTransform();
    const platform::Vector3 scale = transform.LocalScale();
    if (scale.x <= 4.0f) {
        transform.SetLocalScale(platform::Vector3::Slerp(scale, platform::Vector3(4.0f, scale.y, 4.0f),
                                                         4.0f * platform::Time::DeltaTime()));
        platform::Log::Message("sis");
        co_await platform::NextFrame();
    }
}

void Test::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    // A repeated start while already following must not add the handler twice, or OnUpdate would
    // run twice per update.
    if (!Debugging() || _following) return;
    varnel::StaticUpdater::onUpdate.Add<&Test::OnUpdate>(*this);
    _following = true;
}

void Test::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    // Tests the flag and not the debug setting: if the setting was turned off during the game, the
    // handler must still be removed.
    if (!_following) return;
    varnel::StaticUpdater::onUpdate.Remove<&Test::OnUpdate>(*this);
    _following = false;
}

void Test::Func() {
    if (Debugging()) platform::Log::Message("ButtonPressed");
}

void TestMBGroups::Test() {
    if (!Debugging()) return;
    if (varnel::IMainBehaviour* player = QVMainGroups::Player()) platform::Log::Message(player->Name(), this);
}

void Dummy::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    if (!Debugging()) return;
    StartRoutine(EndGameAfter());
    // Both references are needed for the lookup; if either is unset, _isGameModeRunning keeps its
    // value.
    if (_blackboardKey && _isGameModeRunningCVK)
        _isGameModeRunning = _isGameModeRunningCVK->GetGlobal(*_blackboardKey);
}

platform::Routine Dummy::EndGameAfter() {
    co_await platform::Seconds(3.0f);
    // The signal is looked up after the three seconds, so one that is gone by then is simply not
    // raised.
    if (varnel::EventSignalContainer* signal = _endGameEvent.Get()) signal->Raise();
}

// The one place that holds the instance: Start writes it and instance() reads it. The reset
// empties it, so that no launcher carries over.
platform::Ref<GrenadeLauncherTest>& GrenadeLauncherTest::Slot() {
    static platform::Ref<GrenadeLauncherTest> held;
    static platform::StaticReset::Registration reset([] { held = nullptr; });
    return held;
}

GrenadeLauncherTest* GrenadeLauncherTest::instance() { return Slot().Get(); }

// The last launcher to start wins, and instance() gives null until one has.
void GrenadeLauncherTest::Start() { Slot() = this; }

platform::SceneObject* GrenadeLauncherTest::LaunchGrenade() {
    // Callers get null when debugging is off or no grenade is assigned, so the result needs a
    // check.
    if (!Debugging() || !_grenade) return nullptr;
    return platform::Instantiate(_grenade.Get(), GetSceneObject()->GetTransform().Position(),
                                 platform::Quaternion::identity);
}

void RodiEventTesting::Raise(const std::string& id) {
    if (!Debugging()) return;
    const float answer = _floatEvent.Raise(nullptr, id);
    // The %g format drops trailing zeros: an answer of 2.50 is logged as 2.5.
    platform::Log::Message(platform::detail::FormatFloats("%g", answer), this);
}

// Returned by reference, so a caller can assign the canvas as well as read it. It is empty at
// first and again after a static reset.
platform::Ref<FadeCanvas>& FadeCanvas::Instance() {
    static platform::Ref<FadeCanvas> held;
    static platform::StaticReset::Registration reset([] { held = nullptr; });
    return held;
}

}  // namespace qv
