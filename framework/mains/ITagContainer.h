#pragma once

#include <string>
#include <unordered_set>

#include "framework/foundation/engine/ICastableInterface.h"
#include "platform/core/Type.h"

namespace platform {
class SceneObject;
}

namespace varnel {

// The string tags of an object or of a main; callers only read the set.
class ITagContainer : public virtual ICastableInterface {
  public:
    PLATFORM_INTERFACE(ITagContainer, ICastableInterface);
    virtual const std::unordered_set<std::string>& Tags() = 0;
};

// One tag contributed by a component.
class ITagDefiner {
  public:
    PLATFORM_INTERFACE(ITagDefiner);
    virtual ~ITagDefiner() = default;
    virtual const std::string& Tag() const = 0;
};

// The tags of a scene object itself, as opposed to the tags of a main on it.
namespace KTagExtension {
// The object's tag container; a main on the object keeps tags of its own and is not one.
ITagContainer* GetObjectTagContainer(const platform::SceneObject& object);
// The object's tag container holds the tag, or else one of its definers defines exactly that tag.
bool HasObjectTag(const platform::SceneObject& object, const std::string& tag);
}  // namespace KTagExtension

}  // namespace varnel
