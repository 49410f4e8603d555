/*
 * Compiles the key and variable classes for the two camera reference types.
 */
#include "framework/variables/CamrigKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::CameraTargetGroup>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::VirtualCamera>);

}  // namespace varnel
