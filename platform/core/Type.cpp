/*
 * Answers run-time questions about types from the record behind each Type handle; a handle without
 * a record gives empty text, false or no type. Ancestor lists are flattened while a record is
 * built, so an assignability test searches one list instead of climbing the bases. The named-type
 * table is shared by registration, lookup by full name and listing.
 */
#include "platform/core/Type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

LayeredRegistry<std::string, Type, detail::TextHash, std::equal_to<>>& NamedTypes() {
    // Built on first use, since classes register from static initialisers whose order across
    // source files is not fixed.
    static LayeredRegistry<std::string, Type, detail::TextHash, std::equal_to<>> types;
    return types;
}

void AddOnce(std::vector<Type>& types, Type type) {
    if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
}
}  // namespace

const std::string& Type::Name() const { return _record ? _record->name : EmptyText(); }
const std::string& Type::FullName() const { return _record ? _record->fullName : EmptyText(); }
// No type also reads as Value here, so callers must test the handle to tell the two apart.
TypeKind Type::Kind() const { return _record ? _record->kind : TypeKind::Value; }
bool Type::IsPrimitive() const { return _record && _record->primitive; }
bool Type::IsEngineObject() const { return _record && _record->engineObject; }
bool Type::IsComponent() const { return _record && _record->component; }
bool Type::IsAbstract() const { return _record && _record->abstract; }
bool Type::IsGeneric() const { return _record && _record->fullName.find('<') != std::string::npos; }
Type Type::BaseType() const { return _record ? _record->base : Type(); }

std::span<const Type> Type::Interfaces() const {
    if (!_record) return {};
    return _record->interfaces;
}

bool Type::IsAssignableFrom(Type other) const {
    if (!_record || !other._record) return false;
    if (*this == other) return true;
    // The two engine roots match by inheritance flags, so a class passes even when its declared
    // bases never mention them.
    if (_record->objectRoot) return other.IsEngineObject();
    if (_record->componentRoot) return other.IsComponent();
    const auto& ancestors = other._record->ancestors;
    return std::find(ancestors.begin(), ancestors.end(), *this) != ancestors.end();
}

bool Type::IsSubclassOf(Type base) const {
    return base && *this != base && !base.IsInterface() && base.IsAssignableFrom(*this);
}

namespace detail {

std::string DemangledName(const std::type_info& info) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(info.name());
}

std::string WithoutNamespaces(std::string_view fullName) {
    // Only qualifiers outside template arguments go: "a::B<c::D>" -> "B<c::D>".
    int depth = 0;
    size_t start = 0;
    // With "a::B<c::D>", start becomes 3 at the first "::"; '<' then raises depth to 1, so the
    // inner "::" is skipped. An empty name never enters the loop.
    for (size_t i = 0; i + 1 < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (depth == 0 && c == ':' && fullName[i + 1] == ':') start = i + 2;
    }
    return std::string(fullName.substr(start));
}

void AddAncestors(TypeRecord& record, Type base) {
    AddOnce(record.ancestors, base);
    if (base.IsInterface()) AddOnce(record.interfaces, base);
    // The base's record is already complete, so copying its flat list one level brings in the
    // whole chain; AddOnce absorbs bases reached by two paths.
    for (Type ancestor : base._record->ancestors) AddOnce(record.ancestors, ancestor);
    for (Type inherited : base.Interfaces()) AddOnce(record.interfaces, inherited);
}

}  // namespace detail

std::string ShortTypeName(const std::type_info& info) {
    return detail::WithoutNamespaces(detail::DemangledName(info));
}

void Types::Register(Type type) {
    if (!type) throw ArgumentError("Cannot register no type");
    NamedTypes().Set(type.FullName(), type);
}

Type Types::FindByName(std::string_view fullName) {
    const Type* type = NamedTypes().Find(fullName);
    return type ? *type : Type();
}

std::vector<Type> Types::All() {
    std::vector<Type> types;
    NamedTypes().ForEach([&types](const std::string&, Type type) { types.push_back(type); });
    return types;
}

}  // namespace platform
