/*
 * Creates templates and keeps the root object in step with its asset in name and lifetime.
 */
#include "platform/objects/Template.h"

#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace platform {

Template* Template::Create(std::string name) { return DataAsset::Create<Template>(std::move(name)); }

Template::Template() : _root(new SceneObject(SceneObject::kDefaultName)) {
    _root->_templateRoot = true;
    // With neither scene nor parent, the root comes out inactive.
    _root->RefreshHierarchy();
}

Template::~Template() = default;

void Template::OnDestroy() { ObjectOps::ReleaseHierarchy(*_root); }

void Template::SetName(std::string name) {
    _root->SetName(name);
    DataAsset::SetName(std::move(name));
}

}  // namespace platform
