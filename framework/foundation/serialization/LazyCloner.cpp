/*
 * Copies boxed values whose type is known only at run time, by picking a cloner registered for
 * that type or handing the box back when its value may be shared.
 */
#include "framework/foundation/serialization/LazyCloner.h"

namespace varnel::LazyCloner::detail {

bool IsKeptBox(const platform::Boxed& value) {
    const platform::Type type = value.Type();
    return type.IsPrimitive() || type.IsEnum() || type == platform::TypeOf<std::string>();
}

platform::Boxed CloneBoxedElement(const platform::Boxed& element) {
    // Tested before the type is used to choose a cloner.
    if (element.IsMissing() || element.IsNullReference()) {
        throw platform::NullReferenceError("Cannot clone a missing object");
    }
    const platform::Type type = element.Type();
    if (type.IsEngineObject() || IsKeptBox(element)) return element;
    // One type may be registered both ways, so Holds decides whether this box contains the shared
    // pointer; otherwise the by-value cloner is tried next.
    if (SharedBoxCloners::Has(type)) {
        std::unique_ptr<BoxCloner> cloner = SharedBoxCloners::Create(type, HeldShared{});
        if (cloner->Holds(element)) return cloner->Clone(element);
    }
    if (BoxCloners::Has(type)) return BoxCloners::Create(type)->Clone(element);
    // A plain value of a type no key registered holds no reference of its own.
    if (type.IsValueType()) return element;
    // Reached by a reference type without a matching cloner, which fails here and is not silently
    // shared.
    throw platform::NotSupportedError("Type = " + type.FullName() + " could not be cloned!");
}

}  // namespace varnel::LazyCloner::detail
