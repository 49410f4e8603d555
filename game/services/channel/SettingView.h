#pragma once

#include <vector>

#include "framework/events/PanelSignalContainers.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/UIPanelKey.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct SettingViewAuthored {
    platform::Ref<platform::Button> privacyBtn;
    platform::Ref<platform::Button> userBtn;
    platform::Ref<platform::Button> closeBtn1;
    platform::Ref<platform::Button> closeBtn2;
    std::vector<platform::Ref<platform::Button>> openBtns;
};

// The settings view's buttons: the re-publisher's policy pages, and the native ads stepping aside
// while the view covers them. Showing and hiding the view itself is the panel's.
class SettingView : public platform::Cloneable<SettingView>, public SettingViewAuthored {
  public:
    SettingView() = default;
    SettingView(const SettingView& o) : Cloneable(o), SettingViewAuthored(o) {}

    void Start() override;
    void Show();
    void Hide();
    void Privacy();
    void User();
    void RemapRefs(const platform::RefMap& map) override;
};

struct SettingsButtonScriptAuthored {
    platform::Ref<varnel::PanelRequestSignalContainer> _openPanelRequest;
    platform::Ref<varnel::UIPanelKey> _settingPanelKey;
};

// The settings button: opens the settings panel while a game mode runs.
class SettingsButtonScript
    : public platform::Cloneable<SettingsButtonScript, varnel::VizizozGameModeBehaviour>,
      public SettingsButtonScriptAuthored {
  public:
    SettingsButtonScript() = default;
    SettingsButtonScript(const SettingsButtonScript& o) : Cloneable(o), SettingsButtonScriptAuthored(o) {}

    void OnGameModeInitialize(bool wasInitialized) override;
    void OnGameModeFinalize(bool wasFinalized) override;
    void onClick();

  private:
    platform::Ref<platform::Button> _button;
};

// Opens the native ad of the settings views (and hides the push item) over the current screen.
void ShowSettingsAds();

}  // namespace qv
