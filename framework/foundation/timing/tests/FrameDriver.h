#pragma once

#include <functional>
#include <utility>

#include "platform/objects/Behaviour.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"

namespace varnel::testing {

// Runs a callback in every per-frame call, where the frame's delta times are those of the step.
class FrameHook final : public platform::Behaviour {
  public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// A world stepped by hand with one callback per frame.
class FrameDriver {
  public:
    FrameDriver() : _hook(platform::SceneObject::Create("Frame Driver")->AddComponent<FrameHook>()) {}

    // Steps one frame of dt seconds, running `perFrame` inside it.
    void Step(float dt, std::function<void()> perFrame) {
        _hook->onUpdate = std::move(perFrame);
        world.Step(dt);
        _hook->onUpdate = nullptr;
    }

    platform::World world;

  private:
    FrameHook* _hook;
};

}  // namespace varnel::testing
