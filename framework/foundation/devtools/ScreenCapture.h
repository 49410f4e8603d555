#pragma once

#include <string>

#include "platform/objects/Behaviour.h"
#include "platform/routines/Routine.h"

namespace varnel {

// Developer component: N freezes and unfreezes game time, space writes a screenshot file.
class ScreenCapture : public platform::Behaviour {
  public:
    // Starts the capture routine (for a button or another trigger).
    void Screenshot();
    platform::Routine CaptureScreen();
    // The data folder with every "/Assets" removed, then "/Screenshots/" and
    // "screen_{width}x{height}_{frame}_TR.png". The folder is not created here.
    static std::string GetFilename(int width, int height);

    void LateUpdate() override;

  private:
    bool _stoppedTime = false;
    float _prevTimeScale = 1.0f;
};

}  // namespace varnel
