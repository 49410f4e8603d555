#include "platform/objects/Component.h"

#include "platform/core/Errors.h"
#include "platform/objects/Scene.h"
#include "platform/objects/SceneObject.h"

namespace platform {

Component::~Component() = default;

Transform* Component::GetTransform() const { return _sceneObject ? &_sceneObject->GetTransform() : nullptr; }

World* Component::GetWorld() const { return _sceneObject ? _sceneObject->GetWorld() : nullptr; }

const std::string& Component::Name() const { return _sceneObject ? _sceneObject->Name() : Object::Name(); }

void Component::SetName(std::string name) {
    if (_sceneObject) {
        _sceneObject->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

const std::string& Component::Tag() const {
    static const std::string untagged = SceneObject::kUntagged;
    return _sceneObject ? _sceneObject->Tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return Tag() == tag; }

std::unique_ptr<Component> Component::Clone() const {
    throw NotSupportedError("The component " + TypeName() + " cannot be copied");
}

void Component::RemapRefs(const RefMap&) {}

}  // namespace platform
