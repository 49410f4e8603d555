#include "framework/mains/application/GameObjectPoolOverrider.h"

#include "platform/core/Log.h"

namespace varnel {

void GameObjectPoolOverrider::OnGameModeGreet(bool wasGreet) {
    VizizozGameModeBehaviour::OnGameModeGreet(wasGreet);
    // A behaviour not yet configured has no keeper to override.
    if (GOPool) GOPool->OverridePools(_poolSetupList);
    platform::Log::Message("Initialize Pool Overrider");
}

}  // namespace varnel
