/*
 * Pairs each VARNEL_KEY_COMPILED_APART line of the header with its one compiling line.
 */
#include "companion/bridge/ControllerKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(platform::Ref<tavik::TriggerController>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<tavik::Trigger2DController>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<tavik::CollisionController>);

}  // namespace varnel
