// Per-frame cost of the touch joysticks beside their floors in the same binary: the floating mobile
// joystick tracking a pointer that circles past the rim (with a displayer listening) against the
// same vector arithmetic written out plainly, and the game's on-screen joystick dragged and read
// through its static axes against the platform stick's drag alone. The "allocations" counter
// reports heap allocations per frame once warm.
#include "framework/mains/input/Joystick.h"

#include <benchmark/benchmark.h>

#include <cmath>

#include "framework/mains/input/MobileJoystick.h"
#include "platform/debug/BuildInfo.h"
#include "platform/input/Input.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/testing/AllocationCount.h"
#include "platform/ui/PointerEvents.h"

namespace {

using platform::Vector2;

void ReportAllocations(benchmark::State& state, size_t before) {
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(platform::testing::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}

// A pointer circling 60 pixels around the origin, one step a frame.
Vector2 Circle(int frame) {
    const float angle = static_cast<float>(frame % 360) * 0.0174533f;
    return {60.0f * std::cos(angle), 60.0f * std::sin(angle)};
}

struct JoystickWorld {
    JoystickWorld() {
        world.MakeCurrent();
        world.SetPlaying(true);
        platform::BuildInfo::SetIsEditor(true);
        joystick = platform::SceneObject::Create("Stick")->AddComponent<varnel::MobileJoystick>();
        auto* displayer =
            platform::SceneObject::Create("Display")->AddComponent<varnel::MobileJoystickDisplayer>();
        displayer->displayedJoystick = joystick;
        displayer->anchorTransform = &platform::SceneObject::Create("Anchor")->GetTransform();
        displayer->stickTransform = &platform::SceneObject::Create("Tip")->GetTransform();
        platform::Input::SetMousePosition({0, 0, 0});
        platform::Input::PressMouseButton(0);
        world.Step(1.0f / 60.0f);
        world.Step(1.0f / 60.0f);
    }
    platform::World world;
    varnel::MobileJoystick* joystick = nullptr;
};

// One frame of a tracking mobile joystick: pointer read, deflection, outputs, base follow, report.
void MobileJoystickFrame(benchmark::State& state) {
    JoystickWorld stick;
    int frame = 0;
    for (int i = 0; i < 100; ++i) stick.joystick->Update();  // warm
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        const Vector2 p = Circle(++frame);
        platform::Input::SetMousePosition({p.x, p.y, 0.0f});
        stick.joystick->Update();
        benchmark::DoNotOptimize(stick.joystick->OutputVector());
    }
    ReportAllocations(state, before);
}
BENCHMARK(MobileJoystickFrame);

// Floor: the deflection and outputs of the tracking step as plain arithmetic.
void MobileJoystickFrameFloor(benchmark::State& state) {
    Vector2 anchor;
    Vector2 output;
    int frame = 0;
    for (auto _ : state) {
        const Vector2 p = Circle(++frame);
        const Vector2 raw = Vector2::ClampMagnitude(p - anchor, 40.0f);
        const Vector2 normalized = raw.Normalized();
        output = normalized * (raw.Magnitude() / 40.0f) * 2.0f;
        if (normalized.Magnitude() > 0.99f) anchor += (p - raw - anchor) * (1.0f / 6.0f);
        benchmark::DoNotOptimize(output);
        benchmark::DoNotOptimize(anchor);
    }
}
BENCHMARK(MobileJoystickFrameFloor);

// One frame of the game's joystick: a drag notification delivered to it, then both axes read.
void GameJoystickFrame(benchmark::State& state) {
    platform::World world;
    world.MakeCurrent();
    world.SetPlaying(true);
    platform::SceneObject* object = platform::SceneObject::Create("Joystick");
    object->AddComponent<varnel::Joystick>()->stick.snapX = true;
    world.Step(1.0f / 60.0f);
    platform::PointerEventData data;
    int frame = 0;
    platform::UIPointer::SendDrag(*object, data);  // warm
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        data.position = Circle(++frame);
        platform::UIPointer::SendDrag(*object, data);
        benchmark::DoNotOptimize(varnel::Joystick::Horizontal() + varnel::Joystick::Vertical());
    }
    ReportAllocations(state, before);
}
BENCHMARK(GameJoystickFrame);

// Floor: the platform stick dragged and read directly.
void GameJoystickFrameFloor(benchmark::State& state) {
    platform::OnScreenJoystick stick;
    stick.snapX = true;
    int frame = 0;
    for (auto _ : state) {
        stick.Drag(Circle(++frame), 1.0f);
        benchmark::DoNotOptimize(stick.Horizontal() + stick.Vertical());
    }
}
BENCHMARK(GameJoystickFrameFloor);

}  // namespace
