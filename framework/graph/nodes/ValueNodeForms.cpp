/*
 * Registers the get, set and exact set nodes for interface variables, one pass over the node forms
 * for each template. Each template keeps a single name, and the form passed beside it selects the
 * type.
 */
#include "framework/graph/nodes/ValueNodeForms.h"

#include "framework/graph/nodes/NodeForms.h"

namespace varnel::detail {

bool RegisterValueNodeForms() {
    ForEachNodeForm([]<class T>(platform::Type form) {
        platform::NodeRegistry::Register<GetIVariableValue<T>>("GetIVariableValue", form);
    });
    ForEachNodeForm([]<class T>(platform::Type form) {
        platform::NodeRegistry::Register<SetIVariableValue<T>>("SetIVariableValue", form);
    });
    ForEachNodeForm([]<class T>(platform::Type form) {
        platform::NodeRegistry::Register<SetIVariableValueExact<T>>("SetIVariableValueExact", form);
    });
    return true;
}

}  // namespace varnel::detail
