#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/objects/World.h"
#include "platform/testing/LogCapture.h"

namespace platform::testing {

// A fresh world per test, current and playing, stepped by hand with a fixed delta; the log is
// captured for exact-text checks.
class WorldFixture : public ::testing::Test {
  protected:
    WorldFixture() : world(std::make_unique<World>()) {
        world->MakeCurrent();
        world->SetPlaying(true);
    }

    // Runs `frames` frames of `dt` seconds each.
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) world->Step(dt);
    }

    LogCapture log;
    std::unique_ptr<World> world;
};

}  // namespace platform::testing
