#include "platform/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace platform {

namespace {
int64_t NextInstanceId() {
    static int64_t next = 0;
    return ++next;
}
}  // namespace

Object::Object() : _instanceId(NextInstanceId()) {}
Object::Object(std::string name) : _name(std::move(name)), _instanceId(NextInstanceId()) {}
Object::Object(const Object& other) : _name(other._name), _instanceId(NextInstanceId()) {}

Object& Object::operator=(const Object& other) {
    _name = other._name;
    return *this;
}

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() {
    _destroyed = true;
    if (!_control) return;
    _control->object = nullptr;
    _control->objectAlive = false;
    if (_control->handles == 0) delete _control;
    _control = nullptr;
}

std::string Object::TypeName() const { return ShortTypeName(typeid(*this).name()); }

std::string Object::ToString() const { return Name() + " (" + TypeName() + ")"; }

detail::RefControl* Object::RefControlBlock() const {
    // A handle taken after destruction reads absent at once; it owns its own dead block.
    if (_destroyed) return new detail::RefControl{nullptr, 0, false};
    if (!_control) {
        _control = new detail::RefControl();
        _control->object = const_cast<Object*>(this);
    }
    return _control;
}

std::string ShortTypeName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? demangled.get() : mangled;
    // Drop namespaces outside template arguments: "a::b::C<x::Y>" -> "C<x::Y>".
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

std::string ContextText(const Object* context) { return context ? context->ToString() : std::string(); }

}  // namespace platform
