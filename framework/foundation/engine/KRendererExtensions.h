#pragma once

#include "platform/rendering/Renderer.h"

namespace varnel {

namespace KRendererExtensions {

// Whether the renderer's world box reaches into the camera's view frustum.
bool IsVisibleFrom(const platform::Renderer& renderer, const platform::Camera& camera);

}  // namespace KRendererExtensions

}  // namespace varnel
