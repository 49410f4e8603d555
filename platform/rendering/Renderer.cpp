/*
 * Implements textures, materials, renderers and cameras for a platform that draws nothing but
 * keeps the state and the geometry exact. Cameras add themselves to a global list on construction,
 * and Camera::Main searches that list before it falls back to walking the tagged objects. The
 * projection methods share one model: half the view height at depth z is tan(fieldOfView / 2) × z,
 * and the width is that times aspect. A render clears the camera's target, and
 * Texture2D::ReadPixels copies from whichever target is active.
 */
#include "platform/rendering/Renderer.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"
#include "platform/rendering/Screen.h"

namespace platform {

// Negative sizes become 0, which gives an empty picture. With _uploaded emptied, GetPixel returns
// clear for every position, whatever _pixels holds.
void Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    _width = width > 0 ? width : 0;
    _height = height > 0 ? height : 0;
    _format = format;
    _mipChain = mipChain;
    _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), Color::clear);
    _uploaded.clear();
}

// Writes to _pixels only, while GetPixel reads _uploaded, so the copied pixels are not visible
// through GetPixel yet. The source rectangle is cut down to whole pixels.
void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    const RenderTexture* target = RenderTexture::Active();
    if (!target) return;
    const int fromX = static_cast<int>(source.x);
    const int fromY = static_cast<int>(source.y);
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int toX = destX + x;
            const int toY = destY + y;
            // Clips pixel by pixel, so a rectangle that partly overlaps still copies its inner
            // part: with a texture 4 wide and destX = 3, only the column x = 0 arrives.
            if (toX < 0 || toY < 0 || toX >= _width || toY >= _height) continue;
            if (fromX + x >= target->Width() || fromY + y >= target->Height()) continue;
            _pixels[static_cast<size_t>(toY) * static_cast<size_t>(_width) + static_cast<size_t>(toX)] =
                target->GetPixel(fromX + x, fromY + y);
        }
    }
}

Color Texture2D::GetPixel(int x, int y) const {
    if (_uploaded.empty() || x < 0 || y < 0 || x >= _width || y >= _height) return Color::clear;
    return _uploaded[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
}

// Clears first, so without a shared mesh the result is empty and not the former content. Normals
// and texture coordinates are not copied and stay empty.
void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const {
    mesh.Clear();
    if (!sharedMesh) return;
    mesh.SetVertices(sharedMesh->vertices());
    mesh.SetTriangles(sharedMesh->GetTriangles(0), 0);
}

namespace {
template <class Map, class V>
void SetProperty(Map& map, std::string_view name, V value) {
    // The lookup takes the view as it is; a std::string is built only when a new key is stored.
    auto it = map.find(name);
    if (it == map.end())
        map.emplace(std::string(name), value);
    else
        it->second = value;
}

// A missing name gives a value-initialised result, such as 0 for a number or an empty Ref for a
// texture, and adds nothing to the map.
template <class Map>
auto GetProperty(const Map& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}
}  // namespace

float Material::GetFloat(std::string_view name) const { return GetProperty(_floats, name); }
void Material::SetFloat(std::string_view name, float value) { SetProperty(_floats, name, value); }
int Material::GetInt(std::string_view name) const { return GetProperty(_ints, name); }
void Material::SetInt(std::string_view name, int value) { SetProperty(_ints, name, value); }
Color Material::GetColor(std::string_view name) const { return GetProperty(_colors, name); }
void Material::SetColor(std::string_view name, Color value) { SetProperty(_colors, name, value); }
Matrix4x4 Material::GetMatrix(std::string_view name) const { return GetProperty(_matrices, name); }
void Material::SetMatrix(std::string_view name, const Matrix4x4& value) {
    SetProperty(_matrices, name, value);
}
RenderTexture* Material::GetTexture(std::string_view name) const {
    return GetProperty(_textures, name).Get();
}
void Material::SetTexture(std::string_view name, RenderTexture* texture) {
    SetProperty(_textures, name, Ref<RenderTexture>(texture));
}

// Gives the renderer a private copy of its first material, so changes do not reach others that
// share it. The copy replaces the first entry, so the next call finds it there and returns it
// again; assigning another material to that entry leads to a new copy.
Material* Renderer::OwnMaterial() {
    if (materials.empty() || !materials.front()) return nullptr;
    if (materials.front().Get() != _ownMaterial.Get()) {
        _ownMaterial = Instantiate(materials.front().Get());
        materials.front() = _ownMaterial;
    }
    return _ownMaterial.Get();
}

namespace {
std::vector<detail::CameraListed*>& ListedCameras() {
    static auto* cameras = new std::vector<detail::CameraListed*>();  // outlives every camera
    return *cameras;
}

// The object is one the world walks: in one of its scenes, or kept across loads.
bool InWorldScenes(const SceneObject& object, World& world) {
    const Scene* scene = object.GetScene();
    SceneManager& scenes = world.Scenes();
    if (scene == &scenes.PersistentScene()) return true;
    for (int i = 0; i < scenes.SceneCount(); ++i)
        if (scenes.GetSceneAt(i) == scene) return true;
    return false;
}
}  // namespace

detail::CameraListed::CameraListed() { ListedCameras().push_back(this); }
// A copied camera must list itself as well, or Main would not find cameras made by cloning.
detail::CameraListed::CameraListed(const CameraListed&) { ListedCameras().push_back(this); }
detail::CameraListed::~CameraListed() { std::erase(ListedCameras(), this); }

// Goes through the listed cameras, which are usually far fewer than the objects in the world, and
// walks the tagged objects only when two cameras qualify.
Camera* Camera::Main() {
    World* world = World::Current();
    if (!world) return nullptr;
    Camera* found = nullptr;
    for (detail::CameraListed* listed : ListedCameras()) {
        // Valid only while Camera is the one class that derives from CameraListed.
        auto* camera = static_cast<Camera*>(listed);
        SceneObject* object = camera->GetSceneObject();
        // What the walk below would take: the first camera of an active tagged object in the world.
        if (!object || !object->ActiveInHierarchy() || !object->CompareTag(kMainCameraTag)) continue;
        // Only the first camera of an object counts, so a second one on the same object does not
        // make the result ambiguous.
        if (object->GetComponent<Camera>() != camera || !camera->Enabled()) continue;
        if (!InWorldScenes(*object, *world)) continue;
        // The list is in order of construction, which need not be the world's order, so it cannot
        // decide between two candidates.
        if (found) {
            // Several: the first in the world's order of objects.
            for (SceneObject* tagged : SceneObject::FindObjectsWithTag(kMainCameraTag)) {
                Camera* first = tagged->GetComponent<Camera>();
                if (first && first->Enabled()) return first;
            }
            return nullptr;
        }
        found = camera;
    }
    return found;
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    const Vector3 viewport = WorldToViewportPoint(position);
    return {viewport.x * static_cast<float>(Screen::Width()),
            viewport.y * static_cast<float>(Screen::Height()), viewport.z};
}

// Reverses WorldToScreenPoint, with screen.z as the depth in front of the camera. A screen of size
// 0 counts as its centre, which avoids a division by zero.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform& transform = *GetTransform();
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const float vx = width > 0.0f ? screen.x / width : 0.5f;
    const float vy = height > 0.0f ? screen.y / height : 0.5f;
    const float halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * screen.z;
    const Vector3 local{(2.0f * vx - 1.0f) * halfHeight * aspect, (2.0f * vy - 1.0f) * halfHeight, screen.z};
    return transform.Position() + transform.Rotation() * local;
}

// With a field of view of 90 and aspect 2, a point at local (5, 0, 10) has half-height 10 and
// half-width 20, so x = 0.5 + 0.5 × 5 / 20 = 0.625. Behind the camera z is negative and x and y
// come out mirrored, so check z before using them.
Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Transform& transform = *GetTransform();
    const Vector3 local = Quaternion::Inverse(transform.Rotation()) * (position - transform.Position());
    const float halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * local.z;
    const float halfWidth = halfHeight * aspect;
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Transform& transform = *GetTransform();
    const float halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // The local z is exactly 1, so direction * nearClipPlane ends on the near plane for slanted
    // rays too; normalising first would stop short of it.
    const Vector3 local{(2.0f * viewport.x - 1.0f) * halfHeight * aspect,
                        (2.0f * viewport.y - 1.0f) * halfHeight, 1.0f};
    const Vector3 direction = transform.Rotation() * local;
    return Ray(transform.Position() + direction * nearClipPlane, direction);
}

// The normals point into the view, in the order left, right, bottom, top, near, far.
// TestPlanesAABB relies on that direction.
std::array<Plane, 6> Camera::FrustumPlanes() const {
    const Transform& transform = *GetTransform();
    const Vector3 origin = transform.Position();
    const Vector3 forward = transform.Forward();
    const Vector3 right = transform.Right();
    const Vector3 up = transform.Up();
    const float halfVertical = fieldOfView * 0.5f * Mathf::Deg2Rad;
    // The aspect scales the tangent, not the angle: for a vertical half-angle of 45° and aspect 2
    // the horizontal one is about 63.4°, not 90°.
    const float halfHorizontal = std::atan(std::tan(halfVertical) * aspect);
    const float ch = std::cos(halfHorizontal);
    const float sh = std::sin(halfHorizontal);
    const float cv = std::cos(halfVertical);
    const float sv = std::sin(halfVertical);
    return {Plane(right * ch + forward * sh, origin),
            Plane(-right * ch + forward * sh, origin),
            Plane(up * cv + forward * sv, origin),
            Plane(-up * cv + forward * sv, origin),
            Plane(forward, origin + forward * nearClipPlane),
            Plane(-forward, origin + forward * farClipPlane)};
}

// A depth target is filled with ones instead of the background colour; without a target there is
// nothing to write.
void Camera::Render() {
    RenderTexture* target = targetTexture.Get();
    if (!target) return;
    target->Clear(target->Format() == RenderTextureFormat::Depth ? Color(1, 1, 1, 1) : backgroundColor);
}

int Camera::PixelWidth() const {
    const RenderTexture* target = targetTexture.Get();
    return target ? target->Width() : Screen::Width();
}

int Camera::PixelHeight() const {
    const RenderTexture* target = targetTexture.Get();
    return target ? target->Height() : Screen::Height();
}

// Uses a scale of one, so scaling the camera's object does not distort the view. The z flip makes
// the camera look along -z: a point 5 ahead gets z = -5, as ProjectionMatrix expects.
Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& transform = *GetTransform();
    const Matrix4x4 worldToLocal =
        Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::one).Inverse();
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * worldToLocal;
}

// Maps the near plane to depth -1 and the far plane to 1 after dividing by w = -z. With n = 1 and
// fa = 3, m22 is -2 and m23 is -3: z = -1 gives -1 / 1 and z = -3 gives 3 / 3. The two distances
// must differ.
Matrix4x4 Camera::ProjectionMatrix() const {
    const float f = 1.0f / std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float n = nearClipPlane;
    const float fa = farClipPlane;
    Matrix4x4 m = Matrix4x4::zero;
    m.m00 = aspect > 0.0f ? f / aspect : 0.0f;
    m.m11 = f;
    m.m22 = (fa + n) / (n - fa);
    m.m23 = 2.0f * fa * n / (n - fa);
    m.m32 = -1.0f;
    return m;
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        const Vector3 n = plane.normal;
        // How far the box extends along the normal: extents (1, 1, 1) and normal (0.6, 0, 0.8)
        // give 1.4, so a centre at distance -1.5 is outside and one at -1 is kept. This needs unit
        // normals.
        const float reach = std::abs(n.x) * bounds.extents.x + std::abs(n.y) * bounds.extents.y +
                            std::abs(n.z) * bounds.extents.z;
        if (plane.GetDistanceToPoint(bounds.center) < -reach) return false;
    }
    // Not being fully behind any single plane is enough, so a box near a corner of the view can
    // pass although it lies outside.
    return true;
}

}  // namespace platform
