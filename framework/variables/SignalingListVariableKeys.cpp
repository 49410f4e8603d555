/*
 * Generates the code for the later half of the keys declared extern in ListVariableKeys.h, from
 * the Material list to the signalling dictionary, so that units including the header need not
 * instantiate them.
 */
#include "framework/variables/ListVariableKeys.h"

namespace varnel {

// The derived key and its ListCustomVariableKey base are listed separately, because explicitly
// instantiating the first does not explicitly instantiate the second.
template class ObjectListCustomVariableKey<platform::Material>;
template class ListCustomVariableKey<platform::Ref<platform::Material>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<platform::Ref<platform::Material>>>);
template class ObjectListCustomVariableKey<platform::Sprite>;
template class ListCustomVariableKey<platform::Ref<platform::Sprite>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<platform::Ref<platform::Sprite>>>);
// The key line and the macro line for its value type go together, and both answer a pair in the
// header; adding or removing one alone leaves a declaration without its definition or the reverse.
template class IListCustomVariableKey<platform::Ref<platform::SceneObject>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<IList<platform::Ref<platform::SceneObject>>>);
template class ListHashSetCustomVariableKey<std::string>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<ListHashSet<std::string>>);
template class SignalingListCustomVariableKey<platform::Ref<platform::SceneObject>,
                                              platform::Ref<platform::SceneObject>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<SignalingList<platform::Ref<platform::SceneObject>,
                                                       platform::Ref<platform::SceneObject>>>);
template class SignalingListCustomVariableKey<platform::Ref<GenericKey>, platform::Ref<GenericKey>>;
VARNEL_KEY_COMPILED_HERE(
    std::shared_ptr<SignalingList<platform::Ref<GenericKey>, platform::Ref<GenericKey>>>);
template class DictionaryCustomVariableKey<platform::Ref<GenericKey>, platform::Ref<platform::SceneObject>,
                                           platform::Ref<GenericKey>, platform::Ref<platform::SceneObject>>;
VARNEL_KEY_COMPILED_HERE(
    std::shared_ptr<SignalingDictionary<platform::Ref<GenericKey>, platform::Ref<platform::SceneObject>,
                                        platform::Ref<GenericKey>, platform::Ref<platform::SceneObject>>>);

}  // namespace varnel
