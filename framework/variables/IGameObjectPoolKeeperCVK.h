#pragma once

#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/objects/InterfaceRef.h"

namespace varnel {

// Names the variable that publishes a scene-object pool keeper; the keeper is held weakly, so a
// destroyed keeper component reads as none.
class IGameObjectPoolKeeperCVK : public CustomVariableKey<platform::InterfaceRef<IGameObjectPoolKeeper>> {};

}  // namespace varnel
