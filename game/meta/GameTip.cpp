/*
 * Shows tip text through the GameTip that awoke last, held in a static reference that a registered
 * reset clears. ShowTip restores full opacity, and does nothing without an instance or text field.
 */
#include "game/meta/GameTip.h"

#include "platform/core/StaticReset.h"

namespace qv {

namespace {
platform::Ref<GameTip>& Instance() {
    static platform::Ref<GameTip> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}
}  // namespace

GameTip* GameTip::instance() { return Instance().Get(); }

void GameTip::Awake() { Instance() = this; }

void GameTip::ShowTip(const std::string& info) {
    GameTip* tip = instance();
    if (!tip || !tip->infoText) return;
    tip->infoText->SetText(info);
    tip->infoText->color.a = 1.0f;
}

}  // namespace qv
