/*
 * Answers tag questions about a scene object itself by scanning its components, first for a tag
 * container and then for single-tag definers.
 */
#include "framework/mains/ITagContainer.h"

#include "framework/mains/IMainBehaviour.h"
#include "platform/core/InterfaceCast.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

ITagContainer* KTagExtension::GetObjectTagContainer(const platform::SceneObject& object) {
    // The first container in component order that is not a main wins; tags in a second one are not
    // consulted.
    for (ITagContainer* container : object.GetComponents<ITagContainer>())
        if (!platform::InterfaceCast<IMainBehaviour>(container)) return container;
    return nullptr;
}

bool KTagExtension::HasObjectTag(const platform::SceneObject& object, const std::string& tag) {
    if (ITagContainer* container = GetObjectTagContainer(object);
        container && container->Tags().contains(tag))
        return true;
    for (ITagDefiner* definer : object.GetComponents<ITagDefiner>())
        if (definer->Tag() == tag) return true;
    return false;
}

}  // namespace varnel
