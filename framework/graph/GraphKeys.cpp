#include "framework/graph/GraphKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::GraphOwner>);

}  // namespace varnel
