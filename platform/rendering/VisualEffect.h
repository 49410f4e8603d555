#pragma once

#include <map>
#include <string>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/rendering/Mesh.h"

namespace platform {

// A visual-effect graph whose exposed properties are set by name from code; the headless platform
// keeps the values for the game logic.
class VisualEffect final : public Cloneable<VisualEffect> {
  public:
    void SetMesh(const std::string& name, Ref<Mesh> mesh) { _meshes[name] = std::move(mesh); }
    Mesh* GetMesh(const std::string& name) const {
        auto found = _meshes.find(name);
        return found == _meshes.end() ? nullptr : found->second.Get();
    }
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    float GetFloat(const std::string& name) const {
        auto found = _floats.find(name);
        return found == _floats.end() ? 0.0f : found->second;
    }
    void SetVector3(const std::string& name, Vector3 value) { _vectors[name] = value; }
    Vector3 GetVector3(const std::string& name) const {
        auto found = _vectors.find(name);
        return found == _vectors.end() ? Vector3{} : found->second;
    }

  private:
    std::map<std::string, Ref<Mesh>> _meshes;
    std::map<std::string, float> _floats;
    std::map<std::string, Vector3> _vectors;
};

}  // namespace platform
