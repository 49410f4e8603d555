#include "platform/graph/NodeRegistry.h"

#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/LayeredRegistry.h"

namespace platform {

namespace {
struct NodeKey {
    std::string className;
    Type form;
    bool operator==(const NodeKey&) const = default;
};
struct NodeKeyHash {
    size_t operator()(const NodeKey& key) const {
        return std::hash<std::string>()(key.className) ^ key.form.Hash();
    }
};
using Registry = LayeredRegistry<NodeKey, NodeRegistry::Entry, NodeKeyHash>;
Registry& Nodes() {
    static Registry registry;
    return registry;
}
}  // namespace

std::string detail::WithArityMark(const std::string& shortName) {
    const size_t open = shortName.find('<');
    if (open == std::string::npos) return shortName;
    int depth = 0;
    int arity = 1;
    for (size_t i = open + 1; i < shortName.size(); ++i) {
        const char c = shortName[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (c == ',' && depth == 0) ++arity;
    }
    return shortName.substr(0, open) + "`" + std::to_string(arity);
}

Type NodeForm(Type valueType) {
    if (!valueType) return {};
    if (valueType.IsEnum()) return TypeOf<EnumForm>();
    if (valueType.IsClass() || valueType.IsInterface()) return TypeOf<ObjectForm>();
    return valueType;
}

void NodeRegistry::Register(std::string className, Type form, Entry entry) {
    if (className.empty()) throw ArgumentError("A node class needs a name");
    if (!entry.create) throw ArgumentError("The node class " + className + " needs a creator");
    Nodes().Set(NodeKey{std::move(className), form}, entry);
}

const NodeRegistry::Entry* NodeRegistry::Find(std::string_view className, Type valueType) {
    return Nodes().Find(NodeKey{std::string(className), NodeForm(valueType)});
}

std::unique_ptr<FlowNode> NodeRegistry::Create(std::string_view className, Type valueType) {
    const Entry* entry = Find(className, valueType);
    if (!entry) {
        throw KeyNotFoundError("No node class " + std::string(className) +
                               (valueType ? " for " + valueType.Name() : std::string()));
    }
    return entry->create();
}

std::vector<Type> NodeRegistry::Forms(std::string_view className) {
    std::vector<Type> forms;
    Nodes().ForEach([&](const NodeKey& key, const Entry&) {
        if (key.className == className) forms.push_back(key.form);
    });
    return forms;
}

}  // namespace platform
