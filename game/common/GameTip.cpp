/*
 * Shows a short message at full opacity and fades its text and background out over three seconds.
 * Awake registers the object as the current toast, Start makes it transparent, and the static
 * ShowTip plays on whichever object registered last.
 */
#include "game/common/GameTip.h"

#include "platform/core/StaticReset.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

namespace {
platform::Ref<GameTip>& TheGameTip() {
    static platform::Ref<GameTip> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}
constexpr float kFadeSeconds = 3.0f;
}  // namespace

GameTip* GameTip::instance() { return TheGameTip().Get(); }

void GameTip::Awake() { TheGameTip() = this; }

void GameTip::Start() {
    if (infoText) infoText->color.a = 0.0f;
    if (bg) bg->color.a = 0.0f;
}

void GameTip::ShowTip(const std::string& info) {
    if (GameTip* tip = instance()) tip->Play(info);
}

// A toast shown while the game is paused still fades, so the fades run in unscaled time.
void GameTip::Play(const std::string& info) {
    // Both old fades must end first; a fade still running from the previous message would keep
    // pulling down the opacity that is set to 1 below.
    _textFade.Kill();
    _bgFade.Kill();
    if (infoText) {
        infoText->SetText(info);
        infoText->color.a = 1.0f;
        _textFade = platform::Tweens::Fade(*infoText, 0.0f, kFadeSeconds)
                        .SetEase(platform::Ease::InOutQuad)
                        .SetUpdate(true);
    }
    if (bg) {
        bg->color.a = 1.0f;
        _bgFade = platform::Tweens::Fade(*bg, 0.0f, kFadeSeconds)
                      .SetEase(platform::Ease::InOutQuad)
                      .SetUpdate(true);
    }
}

}  // namespace qv
