#pragma once

#include <functional>

#include "platform/bridge/SimulatedDevice.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace qv::HongbaoStarter::testing {

// The red-packet module on the "opposd" channel of a simulated device, with the canvas and the
// floating-tip templates registered as the app's resources.
class HongbaoWorld : public platform::testing::WorldFixture {
  protected:
    HongbaoWorld();

    // Runs the check with the remote "hbsh" value and waits for the answer; the back handler
    // counts its calls in `backs`.
    void Check(const char* hbsh);
    std::function<void()> Back() {
        return [this] { ++backs; };
    }
    // Real seconds at 50 frames a second.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 50.0f + 0.5f), 0.02f); }

    platform::SimulatedDevice& device;
    platform::Template* canvasTemplate;
    platform::Template* tipTemplate;
    int backs = 0;
};

}  // namespace qv::HongbaoStarter::testing
