#pragma once

#include "platform/objects/Cloneable.h"

namespace platform {

// A post-processing volume; the headless device renders no effect, so it keeps nothing yet.
class PostProcessVolume final : public Cloneable<PostProcessVolume> {};

}  // namespace platform
