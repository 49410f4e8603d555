#include "platform/core/Object.h"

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

std::string Object::TypeName() const { return ShortTypeName(typeid(*this)); }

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

std::string ContextText(const Object* context) { return context ? context->ToString() : std::string(); }

}  // namespace platform
