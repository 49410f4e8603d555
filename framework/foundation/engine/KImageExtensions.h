#pragma once

#include "platform/ui/UIComponents.h"

namespace varnel {

// The alpha of a UI image's colour.
namespace KImageExtensions {

inline void SetAlpha(platform::Image& image, float alpha) { image.color.a = alpha; }
inline float GetAlpha(const platform::Image& image) { return image.color.a; }

}  // namespace KImageExtensions

}  // namespace varnel
