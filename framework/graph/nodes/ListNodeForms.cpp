/*
 * Registers six list node templates, each under one name and twenty forms, 120 entries in all.
 * ForEachNodeForm supplies the element type and the form; enumerations and int32_t both arrive
 * with T as int32_t, so only the form tells those entries apart.
 */
#include "framework/graph/nodes/ListNodeForms.h"

#include "framework/graph/nodes/NodeForms.h"

namespace varnel::detail {

bool RegisterListNodeForms() {
    ForEachNodeForm([]<class T>(platform::Type form) {
        platform::NodeRegistry::Register<AddIListElement<T>>("AddIListElement", form);
    });
    ForEachNodeForm([]<class T>(platform::Type form) {
        platform::NodeRegistry::Register<RemoveIListElement<T>>("RemoveIListElement", form);
    });
    ForEachNodeForm([]<class T>(platform::Type form) {
        platform::NodeRegistry::Register<GetIListElement<T>>("GetIListElement", form);
    });
    ForEachNodeForm([]<class T>(platform::Type form) {
        platform::NodeRegistry::Register<GetIListCountNode<T>>("GetIListCountNode", form);
    });
    ForEachNodeForm([]<class T>(platform::Type form) {
        platform::NodeRegistry::Register<OnAddItemToList<T>>("OnAddItemToList", form);
    });
    ForEachNodeForm([]<class T>(platform::Type form) {
        platform::NodeRegistry::Register<OnRemoveItemFromList<T>>("OnRemoveItemFromList", form);
    });
    // The result initialises the header's constant, and that initialisation is what runs this
    // function.
    return true;
}

}  // namespace varnel::detail
