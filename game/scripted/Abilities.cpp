#include "game/scripted/Abilities.h"

#include "platform/core/StaticReset.h"

namespace qv {

namespace {
platform::Ref<Abilities>& Instance() {
    static platform::Ref<Abilities> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}
}  // namespace

Abilities* Abilities::instance() { return Instance().Get(); }

void Abilities::OnStart() {
    if (!Instance()) Instance() = this;
}

}  // namespace qv
