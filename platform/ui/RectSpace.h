#pragma once

#include "platform/math/Rect.h"

namespace platform {

class Canvas;
class RectTransform;

// Where UI rectangles stand relative to each other.
namespace RectSpace {
// `rect` measured in the local space of `space`: the box around its four corners.
Rect RectIn(const RectTransform& rect, const RectTransform& space);
// The outermost canvas among `canvas` and those above it.
Canvas* RootCanvas(Canvas& canvas);
}  // namespace RectSpace

}  // namespace platform
