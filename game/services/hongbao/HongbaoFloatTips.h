#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIComponents.h"

namespace qv::HongbaoStarter {

struct HongbaoFloatTipsAuthored {
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::Canvas> mask;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::CanvasGroup> canvasGroupMask;
    platform::Ref<platform::Text> txtMsg;
};

// A short message drawn above every canvas: it stays for a while of real time, then rises and
// fades out in half a second and is gone.
class HongbaoFloatTips : public platform::Cloneable<HongbaoFloatTips>, public HongbaoFloatTipsAuthored {
  public:
    static constexpr const char* kTemplate = "HongbaoStarterFloatTipCanvas";
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kRise = 100.0f;

    HongbaoFloatTips() = default;
    HongbaoFloatTips(const HongbaoFloatTips& o) : Cloneable(o), HongbaoFloatTipsAuthored(o) {}

    // Makes a tip from its template and shows the message; nullptr (with an error) when the
    // template is missing.
    static HongbaoFloatTips* Show(const std::string& msg, float delayHideSeconds);
    void ShowMsg(const std::string& msg, float delayHideSeconds);

    void Awake() override;
    void RemapRefs(const platform::RefMap& map) override;

  private:
    platform::Routine HideAfter(float delayHideSeconds);
};

}  // namespace qv::HongbaoStarter
