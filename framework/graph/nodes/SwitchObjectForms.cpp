/*
 * Registers SwitchObject under one name for each type that ForEachNodeForm visits, with the form
 * telling them apart.
 */
#include "framework/graph/nodes/SwitchObjectForms.h"

#include "framework/graph/nodes/NodeForms.h"

namespace varnel::detail {

bool RegisterSwitchObjectForms() {
    ForEachNodeForm([]<class T>(platform::Type form) {
        platform::NodeRegistry::Register<SwitchObject<T>>("SwitchObject", form);
    });
    return true;
}

}  // namespace varnel::detail
