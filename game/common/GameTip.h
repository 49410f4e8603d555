#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/tweening/Tween.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct GameTipAuthored {
    platform::Ref<platform::Text> infoText;
    platform::Ref<platform::Image> bg;
};

// The toast of the meta-game and the ad facade: the message shows at full opacity and fades out.
class GameTip : public platform::Cloneable<GameTip>, public GameTipAuthored {
  public:
    GameTip() = default;
    GameTip(const GameTip& o) : Cloneable(o), GameTipAuthored(o) {}

    // The last one created.
    static GameTip* instance();
    // Shows the message on the current toast; nothing without one.
    static void ShowTip(const std::string& info);

    void Awake() override;
    void Start() override;

  private:
    void Play(const std::string& info);

    platform::Tween _textFade;
    platform::Tween _bgFade;
};

}  // namespace qv
