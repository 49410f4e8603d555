#pragma once

#include <string>
#include <vector>

#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/DataAsset.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace varnel {

class IMainBehaviour;

// Names a transform inside a hierarchy by its object name; the name is the key's ID.
class TransformKey : public GenericKey {
  public:
    bool HideIDString() const override { return true; }
    std::string ID() const override { return _transformName; }
    void SetID(const std::string& value) override { _transformName = value; }
    const std::string& TransformName() const { return _transformName; }

    // Depth-first from the start transform itself, children in order; nullptr when none matches.
    platform::Transform* FindInGameObjectHierarchy(platform::SceneObject& sceneObject) const;
    // Starts at the main's transform; nullptr for a main that is not a component.
    platform::Transform* FindInMainHierarchy(IMainBehaviour& main) const;

    std::string _transformName;
};

// Names the data-set type a key stands for.
class DataSetKey : public GenericKey {
  public:
    const std::string& DataSetType() const { return _dataSetType; }

    std::string _dataSetType;
};

// An authored list of generic keys; a key asset destroyed since reads as none.
class GenericKeyList : public platform::DataAsset {
  public:
    const std::vector<platform::Ref<GenericKey>>& GenericKeys() const { return _genericKeys; }

    std::vector<platform::Ref<GenericKey>> _genericKeys;
};

}  // namespace varnel
