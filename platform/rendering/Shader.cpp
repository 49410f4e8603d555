#include "platform/rendering/Shader.h"

#include <cstdint>

namespace platform {

int Shader::PropertyToID(std::string_view name) {
    // FNV-1a: a fixed function of the name, so no table has to outlive a test.
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash & 0x7fffffffu);
}

Shader* Shader::Find(std::string_view name) {
    for (Shader* shader : AssetStore::Instance().FindAll<Shader>()) {
        if (shader->Name() == name) return shader;
    }
    return nullptr;
}

}  // namespace platform
