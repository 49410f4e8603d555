#pragma once

#include <memory>
#include <string>

#include "platform/objects/DataAsset.h"

namespace platform {

class SceneObject;

// An object template: a hierarchy held by an asset, outside any scene, so it never runs. Build it
// from code by creating objects under Root() and adding components; Instantiate copies it.
class Template final : public DataAsset {
  public:
    // A template in the asset store whose root object has the same name.
    static Template* Create(std::string name);

    Template();
    ~Template() override;

    SceneObject* Root() const { return _root.get(); }
    // Renames the root object too.
    void SetName(std::string name) override;
    // The hierarchy's behaviours, which never woke, are released with the template.
    void OnDestroy() override;

  private:
    std::unique_ptr<SceneObject> _root;
};

}  // namespace platform
