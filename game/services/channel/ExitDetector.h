#pragma once

#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct ExitViewAuthored {
    platform::Ref<platform::Button> exitBtn;
    platform::Ref<platform::Button> cancelBtn;
    // Optional.
    platform::Ref<platform::Button> closeBtn;
};

// The game's own exit dialog: it pauses the game while open and leaves the application on exit.
class ExitView : public platform::Cloneable<ExitView>, public ExitViewAuthored {
  public:
    ExitView() = default;
    ExitView(const ExitView& o) : Cloneable(o), ExitViewAuthored(o) {}

    static bool IsShowing();

    void Start() override;
    void OnApplicationQuit() override;
    void Show();
    void Close();
    void OnExitBtnClick();
    void OnCanelBtnClick();
    void RemapRefs(const platform::RefMap& map) override;

  private:
    // The game was already paused when the view opened.
    bool isStopGame = false;
};

struct ExitDetectorAuthored {
    platform::Ref<ExitView> exitPopup;
};

// Turns the device's back key into the channel's exit dialog or the game's own exit view.
class ExitDetector : public platform::Cloneable<ExitDetector>, public ExitDetectorAuthored {
  public:
    ExitDetector() = default;
    ExitDetector(const ExitDetector& o) : Cloneable(o), ExitDetectorAuthored(o) {}

    void Update() override;
    void RemapRefs(const platform::RefMap& map) override;
};

}  // namespace qv
