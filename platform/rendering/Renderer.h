#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/MaterialPropertyBlock.h"
#include "platform/rendering/Mesh.h"
#include "platform/rendering/RenderTexture.h"
#include "platform/rendering/Shader.h"

namespace platform {

// How a surface is drawn: its colour and the named colour, float and integer properties of its
// shader; a property never set reads as its type's zero (clear black for a colour).
class Material final : public Cloneable<Material, DataAsset> {
  public:
    Color color = Color::white;
    // Draws the renderers that share it in one batch.
    bool enableInstancing = false;
    Ref<Shader> shader;

    bool HasFloat(std::string_view name) const { return _floats.contains(name); }
    // 0 for a property never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInt(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    // The identity matrix reads as zero until set, as every other property does.
    Matrix4x4 GetMatrix(std::string_view name) const;
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    // The texture a sampler property reads; nullptr when never set or gone.
    RenderTexture* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, RenderTexture* texture);

  private:
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, int, std::less<>> _ints;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, Matrix4x4, std::less<>> _matrices;
    std::map<std::string, Ref<RenderTexture>, std::less<>> _textures;
};

enum class TextureFormat { ARGB32, RGBA32, RGB24 };

// A picture in memory, bottom row first. The pixels a read-back wrote are seen once applied.
class Texture2D final : public Cloneable<Texture2D, DataAsset> {
  public:
    Texture2D() = default;
    Texture2D(int width, int height) { Reinitialize(width, height); }

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    bool HasMipChain() const { return _mipChain; }
    // Resizes the picture and clears it.
    void Reinitialize(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                      bool mipChain = true);

    // Copies the rectangle of the active render target into this picture at (destX, destY); the
    // parts outside either picture are skipped. Without an active target nothing is read.
    void ReadPixels(Rect source, int destX, int destY);
    // Uploads the pixels written since the last upload.
    void Apply() { _uploaded = _pixels; }
    // The uploaded pixel; outside the picture clear black.
    Color GetPixel(int x, int y) const;
    bool IsUploaded() const { return !_uploaded.empty(); }

  private:
    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::RGBA32;
    bool _mipChain = true;
    std::vector<Color> _pixels;
    std::vector<Color> _uploaded;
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
    // The renderer's first material as its own: a shared one is copied into the asset store and put
    // in its place the first time, so changes reach this renderer only. nullptr without materials.
    Material* OwnMaterial();

    // The block's values are drawn on top of the materials until another block replaces them.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _propertyBlock = block; }
    // Copies the renderer's block into `block`; empty when none was set.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _propertyBlock; }
    bool HasPropertyBlock() const { return !_propertyBlock.IsEmpty(); }

    // Baked lighting: the entry of the scene's lightmap list it samples (-1 for none) and where in
    // that lightmap its surface lies (x, y scale, then z, w offset).
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};

  protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;

  private:
    Bounds _bounds;
    MaterialPropertyBlock _propertyBlock;
    // The copy OwnMaterial made; run-time state, so a cloned renderer makes its own.
    Ref<Material> _ownMaterial;
};

class MeshRenderer final : public Cloneable<MeshRenderer, Renderer> {};
class SpriteRenderer final : public Cloneable<SpriteRenderer, Renderer> {};

class LineRenderer final : public Cloneable<LineRenderer, Renderer> {
  public:
    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // New points start at the origin; a negative count leaves none.
    void SetPositionCount(int count) { _positions.resize(count > 0 ? static_cast<size_t>(count) : 0u); }
    // An index outside the points is ignored, as the engine only warns.
    void SetPosition(int index, Vector3 position) {
        if (index >= 0 && index < PositionCount()) _positions[static_cast<size_t>(index)] = position;
    }
    Vector3 GetPosition(int index) const {
        return index >= 0 && index < PositionCount() ? _positions[static_cast<size_t>(index)] : Vector3{};
    }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float value) { _widthMultiplier = value; }

  private:
    std::vector<Vector3> _positions;
    float _widthMultiplier = 1.0f;
};

class SkinnedMeshRenderer final : public Cloneable<SkinnedMeshRenderer, Renderer> {
  public:
    // Writes the current pose into `mesh`; the headless platform poses nothing, so the pose is the
    // shared mesh as authored (an empty mesh without one).
    void BakeMesh(Mesh& mesh) const;
    // The bounds in the renderer's own space, kept beside the world bounds.
    Bounds LocalBounds() const { return _localBounds; }
    void SetLocalBounds(Bounds bounds) { _localBounds = bounds; }

    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    Ref<Mesh> sharedMesh;

    // Blend-shape weights by index; one never set reads 0, a negative index reads 0 and is not
    // stored.
    float GetBlendShapeWeight(int index) const {
        return index >= 0 && static_cast<size_t>(index) < _blendShapeWeights.size()
                   ? _blendShapeWeights[static_cast<size_t>(index)]
                   : 0.0f;
    }
    void SetBlendShapeWeight(int index, float weight) {
        if (index < 0) return;
        if (static_cast<size_t>(index) >= _blendShapeWeights.size())
            _blendShapeWeights.resize(static_cast<size_t>(index) + 1, 0.0f);
        _blendShapeWeights[static_cast<size_t>(index)] = weight;
    }

  private:
    Bounds _localBounds;
    std::vector<float> _blendShapeWeights;
};

enum class CameraRenderType { Base, Overlay };

namespace detail {
// Keeps every camera of the process listed, so the main one is looked for among the cameras, not
// among every object of the world.
class CameraListed {
  protected:
    CameraListed();
    CameraListed(const CameraListed&);
    CameraListed& operator=(const CameraListed&) = delete;
    ~CameraListed();
};
}  // namespace detail

// A perspective view into the scene along its transform's forward axis. The headless platform
// draws nothing but the background into a target texture.
class Camera final : public Cloneable<Camera>, private detail::CameraListed {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* Main();

    // The point in view coordinates: x and y from 0 to 1 across the view (bottom left 0, 0),
    // z the distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 position) const;
    // The ray from the near plane through a point of the view (x and y from 0 to 1; z unused).
    Ray ViewportPointToRay(Vector3 viewport) const;
    // The point in screen pixels (bottom left 0, 0), z the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 position) const;
    // The world point under a screen point (pixels, bottom left 0, 0) at z in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Left, right, bottom, top, near and far planes, their normals facing into the view.
    std::array<Plane, 6> FrustumPlanes() const;
    // Renders once into targetTexture (when set): the background colour, or for a depth target the
    // far plane everywhere (1 in every channel), as the headless platform draws no geometry.
    void Render();
    // The size of the view in pixels: the target texture's, else the screen's.
    int PixelWidth() const;
    int PixelHeight() const;
    // View space looks down -z (x right, y up); the projection maps it to clip space with the
    // field of view, aspect and clip planes.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    Color backgroundColor = Color::black;
    float fieldOfView = 60.0f;
    // Half the view's height in world units, for code that sizes an orthographic view.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Width over height.
    float aspect = 9.0f / 16.0f;
    Ref<RenderTexture> targetTexture;
    // A base camera draws its overlay stack after itself, in order.
    CameraRenderType renderType = CameraRenderType::Base;
    std::vector<Ref<Camera>> cameraStack;
};

// What baking left for a light: its shadow-mask channel and probe slot, how it was baked and its
// mixed-lighting mode, both as numbered in the baked data.
struct LightBakingOutput {
    int probeOcclusionLightIndex = -1;
    int occlusionMaskChannel = -1;
    int lightmapBakeType = 0;
    int mixedLightingMode = 0;
    bool isBaked = false;
};

// A light source; the headless platform lights nothing and keeps what baking left for it.
class Light final : public Cloneable<Light> {
  public:
    Color color = Color::white;
    float intensity = 1.0f;
    LightBakingOutput bakingOutput;
};

namespace GeometryUtility {
// True when the box lies at least partly on the inner side of every plane.
bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
}  // namespace GeometryUtility

}  // namespace platform
