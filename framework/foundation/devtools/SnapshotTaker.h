#pragma once

#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/Color.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Renderer.h"

namespace varnel {

// Renders an object template in isolation with a dedicated camera into a texture and a sprite.
class SnapshotTaker : public platform::Cloneable<SnapshotTaker> {
  public:
    // A new texture (the caller's) of width x height with the camera's picture over the background
    // colour, whose alpha is not used: the background is transparent.
    platform::Texture2D* TakeSnapshot(platform::Color background, int width, int height);
    // Places a copy of the template under the snapshot point, frames its root renderer (the camera
    // keeps its rotation and stays where it was moved), renders, and destroys the copy at once.
    // The sprite covers the whole texture with its pivot at the bottom left.
    void TakeSnapshotSprite(const platform::Template& objectTemplate, platform::Color background, int width,
                            int height, platform::Sprite*& sprite, platform::Texture2D*& texture);

    void RemapRefs(const platform::RefMap& map) override;

    // Authored.
    platform::Ref<platform::Camera> _camera;
    platform::Ref<platform::Transform> _snapshotPoint;
};

}  // namespace varnel
