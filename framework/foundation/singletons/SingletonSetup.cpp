/*
 * Turns a singleton setup row and its kind into text, with an empty last field when the row has no
 * template.
 */
#include "framework/foundation/singletons/SingletonSetup.h"

namespace varnel {

const char* ToString(SingletonInstanceType type) {
    return type == SingletonInstanceType::Prefab ? "Prefab" : "Component";
}

std::string SingletonInfo::ToString() const {
    // The qualifier is needed because the member ToString hides the free function.
    return "(" + Type + "," + varnel::ToString(InstanceType) + "," +
           (Prefab ? Prefab->ToString() : std::string()) + ")";
}

}  // namespace varnel
