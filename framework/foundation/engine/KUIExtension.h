#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Renderer.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

// Canvas coordinates of world points and fitting raw images into their parents.
namespace KUIExtension {

// The viewport point of the position scaled to the canvas rectangle and offset by its pivot; z 0.
platform::Vector3 GetWorldToCanvasPoint(const platform::Canvas& canvas, const platform::Camera& camera,
                                        platform::Vector3 worldPosition);
platform::Vector3 GetWorldToCanvasPoint(const platform::Canvas& canvas, const platform::Camera& camera,
                                        const platform::Transform& worldObjectTransform);
// Fits the image's texture, at its aspect ratio, into the parent rectangle less the padding share;
// an image turned a quarter about z fits into the turned parent. Without a texture the image gets
// size zero; without a parent nothing changes. Returns the image rectangle's size delta.
platform::Vector2 SizeToParent(const platform::RawImage& image, const platform::RectTransform* parentRect,
                               platform::RectTransform& imageRect, float padding = 0.0f);

}  // namespace KUIExtension

}  // namespace varnel
