#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace qv::HongbaoStarter {

// A window of the red-packet canvas: shown with the back handler of its showing and hidden with or
// without calling it. Every window's show and hide are announced on the shared events.
class HongbaoUI : public platform::Cloneable<HongbaoUI> {
  public:
    HongbaoUI() = default;
    HongbaoUI(const HongbaoUI& o) : Cloneable(o) {}

    static platform::Event<>& onShow();
    static platform::Event<>& onHide();

    virtual void Show(std::function<void()> handlerBack);
    virtual void Hide(bool invokeHandlerBack);

  protected:
    // The back handler of the current showing; empty when none.
    std::function<void()> handlerBack;
};

struct HongbaoWinAuthored {
    platform::Ref<platform::Text> txtAmount;
};

// The new-user red packet: claiming credits 8.88 and opens the withdrawal window.
class HongbaoWin : public platform::Cloneable<HongbaoWin, HongbaoUI>, public HongbaoWinAuthored {
  public:
    HongbaoWin() = default;
    HongbaoWin(const HongbaoWin& o) : Cloneable(o), HongbaoWinAuthored(o) {}

    // This window's own events, beside the shared ones.
    static platform::Event<>& onShow();
    static platform::Event<>& onHide();
    static bool isShowing();

    void Show(std::function<void()> handlerBack) override;
    void OnClick_ButtonClaim();
    void RemapRefs(const platform::RefMap& map) override;
};

struct TixianWinAuthored {
    platform::Ref<platform::Text> txtAmount;
    platform::Ref<platform::Text> txtUserId;
    platform::Ref<platform::Text> txtTixianJine;
    platform::Ref<platform::Text> txtDesc;
    // The amount choice.
    platform::Ref<platform::Toggle> btnJine;
};

// The withdrawal window: the balance, the user id and the fixed withdrawal amount.
class TixianWin : public platform::Cloneable<TixianWin, HongbaoUI>, public TixianWinAuthored {
  public:
    static constexpr const char* kRulesTitle = "提现说明";

    TixianWin() = default;
    TixianWin(const TixianWin& o) : Cloneable(o), TixianWinAuthored(o) {}

    void Show(std::function<void()> handlerBack) override;
    void OnClick_ButtonClose();
    void OnClick_ButtonSugg();
    void OnClick_ButtonDesc();
    // No payout exists: whatever the balance, the player hears that it is short of the amount.
    void OnClick_ButtonTixian();
    // The address of the withdrawal rules for the app id; empty while no web server is set.
    static std::string RulesUrl(const std::string& appId);
    void RemapRefs(const platform::RefMap& map) override;
};

}  // namespace qv::HongbaoStarter
