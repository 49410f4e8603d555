/*
 * Registers the cast, actor lookup and change listener nodes, one pass over the node forms for
 * each template. The forms of a template share its name and differ in the form argument.
 */
#include "framework/graph/nodes/VariableNodeForms.h"

#include "framework/graph/nodes/NodeForms.h"

namespace varnel::detail {

bool RegisterVariableNodeForms() {
    ForEachNodeForm([]<class T>(platform::Type form) {
        platform::NodeRegistry::Register<CastVariable<T>>("CastVariable", form);
    });
    ForEachNodeForm([]<class T>(platform::Type form) {
        platform::NodeRegistry::Register<GetVariableFromActor<T>>("GetVariableFromActor", form);
    });
    ForEachNodeForm([]<class T>(platform::Type form) {
        platform::NodeRegistry::Register<OnIVariableChanged<T>>("OnIVariableChanged", form);
    });
    return true;
}

}  // namespace varnel::detail
