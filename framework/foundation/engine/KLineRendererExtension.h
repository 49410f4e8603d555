#pragma once

#include "platform/math/Vector3.h"
#include "platform/rendering/Renderer.h"

namespace varnel {

// Two-point lines in world space: the renderer's transform goes to the world origin so that its
// points are world positions.
namespace KLineRendererExtension {

void SetDirectionLine(platform::LineRenderer& lineRenderer, platform::Vector3 startPosition,
                      platform::Vector3 direction, float length);
void SetTwoPointLine(platform::LineRenderer& lineRenderer, platform::Vector3 startPosition,
                     platform::Vector3 endPosition);

}  // namespace KLineRendererExtension

}  // namespace varnel
