/*
 * Explicitly instantiates the list key templates for common element types, and compiles the key
 * classes for the matching value type, a shared pointer to a vector of those elements. The two
 * lines of a pair must agree on the element type.
 */
#include "framework/variables/ListVariableKeys.h"

namespace varnel {

template class ListCustomVariableKey<platform::Ref<platform::Collider>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<platform::Ref<platform::Collider>>>);
template class ListCustomVariableKey<platform::Ref<platform::Rigidbody>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<platform::Ref<platform::Rigidbody>>>);
template class ListCustomVariableKey<platform::Ref<platform::Renderer>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<platform::Ref<platform::Renderer>>>);
template class ListCustomVariableKey<platform::Ref<platform::SkinnedMeshRenderer>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<platform::Ref<platform::SkinnedMeshRenderer>>>);
// Vectors are stored in the list by value, with no handle around them.
template class ListCustomVariableKey<platform::Vector3>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<platform::Vector3>>);
template class ListCustomVariableKey<platform::Ref<platform::Transform>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<platform::Ref<platform::Transform>>>);
// This template takes the bare object type, while the list key below takes the handle to it.
template class ObjectListCustomVariableKey<platform::SceneObject>;
template class ListCustomVariableKey<platform::Ref<platform::SceneObject>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<platform::Ref<platform::SceneObject>>>);

}  // namespace varnel
