#pragma once

#include <string>
#include <vector>

#include "framework/blackboards/IVariableBlackboard.h"
#include "game/common/InitializeProcess.h"
#include "platform/testing/WorldFixture.h"

namespace qv::testing {

// A step that finishes inside Process when told to, else only when Finish is called.
class HeldStep : public InitializeProcess {
  public:
    bool finishesAtOnce = true;
    int runs = 0;
    varnel::IVariableBlackboard* seenBlackboard = nullptr;
    void Finish() { TryNotifyFinished(); }

  protected:
    void OnProcess() override;
};

// Start-up steps registered as built-in resources, and the start-up's lines.
class StartupFixture : public platform::testing::WorldFixture {
  protected:
    HeldStep* Step(const std::string& name, int priority, bool finishesAtOnce = true, float timeOut = 15.0f);
    // The lines after the Initialize lines.
    std::vector<std::string> StepLines() const;
    void Frames(int frames) { WorldFixture::Step(frames, 1.0f / 60.0f); }
};

}  // namespace qv::testing
