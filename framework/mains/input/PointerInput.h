#pragma once

#include "platform/math/Vector3.h"

namespace varnel {

// The primary pointer of the touch components: the first touch on a touch device, the mouse with
// its left button elsewhere (the editor included).
namespace PointerInput {
// Touching the screen, or the left button held.
bool IsTouching();
// The first touch, or the mouse position; on a touch device without a touch, `fallback`.
platform::Vector3 Position(platform::Vector3 fallback = {});
// The pointer went down this frame: the first touch began, or the left button went down.
bool PressedThisFrame();
// The pointer is not down any more: the first touch ended or there is none, or the left button
// went up this frame.
bool Released();
}  // namespace PointerInput

}  // namespace varnel
