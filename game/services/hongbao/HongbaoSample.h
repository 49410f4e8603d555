#pragma once

#include "platform/objects/Cloneable.h"

namespace qv::HongbaoStarter {

// The driver of the red-packet test scene: checks the module at start, logs the withdrawal entry's
// events and offers buttons for the check, the withdrawal window and the floating tip.
class Test : public platform::Cloneable<Test> {
  public:
    static constexpr const char* kTipMessages[] = {"测试提示1", "金额不足30元", "测试提示3"};

    Test() = default;
    Test(const Test& o) : Cloneable(o) {}

    void Start() override;
    void OnClick_Check();
    void OnClick_Tixian();
    void OnClick_Tip();

  private:
    void OnShowTixianWin();
    void OnBackFromTixianWin();

    int tipIndex = 0;
};

}  // namespace qv::HongbaoStarter
