#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"

namespace qv::HongbaoStarter {

// The entry button of the withdrawal window: shown (at its own scale) only while the red-packet
// module is enabled.
class ButtonTixian : public platform::Cloneable<ButtonTixian> {
  public:
    ButtonTixian() = default;
    ButtonTixian(const ButtonTixian& o) : Cloneable(o) {}

    platform::Event<>& onShowTixianWin() { return _onShowTixianWin; }
    platform::Event<>& onBackFromTixianWin() { return _onBackFromTixianWin; }

    void Start() override;
    void Update() override;
    void OnClickButton();

  private:
    platform::Vector3 initScale = platform::Vector3::one;
    platform::Event<> _onShowTixianWin;
    platform::Event<> _onBackFromTixianWin;
};

struct HongBaoTiXianButtonAuthored {
    // Authored with the holder; nothing reads it.
    platform::Ref<ButtonTixian> buttonTixian;
};

// Holds the withdrawal entry on the "opposd" channel (and removes itself elsewhere): the push item
// steps aside while a red-packet window shows, and the holder hides when a game mode starts.
class HongBaoTiXianButton : public platform::Cloneable<HongBaoTiXianButton>,
                            public HongBaoTiXianButtonAuthored {
  public:
    HongBaoTiXianButton() = default;
    HongBaoTiXianButton(const HongBaoTiXianButton& o) : Cloneable(o), HongBaoTiXianButtonAuthored(o) {}

    void Show();
    void Hide();

    void Awake() override;
    void OnDestroy() override;
    void RemapRefs(const platform::RefMap& map) override;

  private:
    void OnShowHongbaoUI();
    void OnHideHongbaoUI();

    bool subscribed = false;
    // Windows shown whose push-item hide is not given back yet.
    int pushItemHides = 0;
};

}  // namespace qv::HongbaoStarter
