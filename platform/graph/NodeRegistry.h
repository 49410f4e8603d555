#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Type.h"
#include "platform/graph/FlowNode.h"

namespace platform {

// What the editor reads of a node class: static data of the class (`static constexpr
// NodeMetadata kMetadata{...}`), never computed.
struct NodeMetadata {
    const char* category = "";
    const char* name = "";
    const char* description = "";
    const char* color = "";
    // The node browser offers its value forms as one generic definition.
    bool genericDefinition = false;
    // Its inputs depend on the context it is placed in.
    bool contextDefinedInputs = false;
};

// The shared form of a generic node for every class and interface type.
struct ObjectForm {};
// The shared form for every enumeration over a 32-bit integer; it holds the value as int32_t.
struct EnumForm {};

// The form of a single-parameter generic node that serves the value type: classes and interfaces
// (texts and handles to objects included) share the object form, enumerations the enumeration
// form, other types have their own.
Type NodeForm(Type valueType);

namespace detail {
// "IList<Ref<A>, B>" gives "IList`2"; a name without type arguments stays as it is.
std::string WithArityMark(const std::string& shortName);
}  // namespace detail

// The name a title gives a value type: "Boolean", "Int32", "Single", "String", "IList`1" for lists,
// a handle the name of what it refers to, a template its name and arity ("IList`1"), else the C++
// name without namespaces.
template <class T>
std::string TitleTypeName() {
    if constexpr (!std::is_same_v<typename detail::StripHandle<T>::type, T>) {
        return TitleTypeName<typename detail::StripHandle<T>::type>();
    } else if constexpr (std::is_same_v<T, bool>) {
        return "Boolean";
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return "Int32";
    } else if constexpr (std::is_same_v<T, float>) {
        return "Single";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "String";
    } else if constexpr (requires(const T& list) {
                             list.size();
                             list[0];
                         }) {
        return "IList`1";
    } else {
        return detail::WithArityMark(ShortTypeName(typeid(T)));
    }
}

// The node classes a saved graph can name: by class name and, for a generic node, by the form of
// its value type (none for a plain node).
class NodeRegistry {
  public:
    using Creator = std::unique_ptr<FlowNode> (*)();
    struct Entry {
        Creator create = nullptr;
        const NodeMetadata* metadata = nullptr;
    };

    NodeRegistry() = delete;

    // `form` is a form as NodeForm gives it: TypeOf<ObjectForm>(), TypeOf<EnumForm>(), or a value type.
    template <class Node>
    static void Register(std::string className, Type form = {}) {
        const NodeMetadata* metadata = nullptr;
        if constexpr (requires { Node::kMetadata; }) metadata = &Node::kMetadata;
        Register(std::move(className), form,
                 Entry{[]() -> std::unique_ptr<FlowNode> { return std::make_unique<Node>(); }, metadata});
    }
    static void Register(std::string className, Type form, Entry entry);

    // A new node of the class in the form that serves the value type (none for a plain node);
    // KeyNotFoundError when none is registered.
    static std::unique_ptr<FlowNode> Create(std::string_view className, Type valueType = {});
    // The registered entry, or nullptr.
    static const Entry* Find(std::string_view className, Type valueType = {});
    // The forms registered under the class name, in order of registration.
    static std::vector<Type> Forms(std::string_view className);
};

}  // namespace platform
