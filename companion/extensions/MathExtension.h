#pragma once

namespace platform {
class Camera;
class Component;
class SceneObject;
class Transform;
}  // namespace platform

namespace tavik {

namespace MathExtension {
// value from [start1, stop1] onto [start2, stop2], unclamped; a NaN or infinite result is logged
// and returned, except over an empty source range, which is logged and answers 0.
float ReMap(float value, float start1, float stop1, float start2, float stop2);
}  // namespace MathExtension

namespace CameraExtensions {
float GetOrthographicWorldScreenHeight(const platform::Camera& camera);
float GetOrthographicWorldScreenWidth(const platform::Camera& camera);
}  // namespace CameraExtensions

// Sorting comparers by world height: -1, 0 or 1; absent (or destroyed) objects sort first.
namespace CompareExtensions {
int CompareTransformsByYPosition(const platform::Transform* t1, const platform::Transform* t2);
int CompareGameobjectsByYPosition(const platform::SceneObject* g1, const platform::SceneObject* g2);
int CompareComponentsByYPosition(const platform::Component* g1, const platform::Component* g2);
}  // namespace CompareExtensions

}  // namespace tavik
