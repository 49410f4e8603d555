#pragma once

#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Ref.h"
#include "platform/objects/Transform.h"

namespace platform {

class Material final : public Cloneable<Material, DataAsset> {
  public:
    Color color = Color::white;
};

class Texture2D final : public Cloneable<Texture2D, DataAsset> {
  public:
    Texture2D() = default;
    Texture2D(int width, int height) : _width(width), _height(height) {}
    int Width() const { return _width; }
    int Height() const { return _height; }

  private:
    int _width = 0;
    int _height = 0;
};

class Sprite final : public Cloneable<Sprite, DataAsset> {
  public:
    Ref<Texture2D> texture;
    Rect rect;
    Vector2 pivot;
};

// Draws its object; the headless platform keeps the bounds it would cover.
class Renderer : public Behaviour {
  public:
    Bounds WorldBounds() const { return _bounds; }
    void SetWorldBounds(Bounds bounds) { _bounds = bounds; }
    std::vector<Ref<Material>> materials;

  protected:
    Renderer() = default;
    Renderer(const Renderer& other) : Behaviour(other), materials(other.materials), _bounds(other._bounds) {}

  private:
    Bounds _bounds;
};

class MeshRenderer final : public Cloneable<MeshRenderer, Renderer> {};

class LineRenderer final : public Cloneable<LineRenderer, Renderer> {
  public:
    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    int PositionCount() const { return static_cast<int>(_positions.size()); }

  private:
    std::vector<Vector3> _positions;
};

class SkinnedMeshRenderer final : public Cloneable<SkinnedMeshRenderer, Renderer> {
  public:
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
};

// A view into the scene.
class Camera final : public Cloneable<Camera> {
  public:
    Color backgroundColor = Color::black;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float aspect = 9.0f / 16.0f;
};

}  // namespace platform
