#include "platform/core/Object.h"

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/LayeredRegistry.h"

namespace platform {

namespace {
uint64_t NextInstanceId() {
    static uint64_t next = 0;
    return ++next;
}
// Names of objects that keep no name of their own. Never freed: static objects may be destroyed
// after it would be.
std::unordered_map<const Object*, std::string>& ApartNames() {
    static auto* names = new std::unordered_map<const Object*, std::string>();
    return *names;
}
const std::string& NoName() {
    static const std::string none;
    return none;
}
// Short type names by run-time type, each worked out once: the log names its context's type on
// every line.
const std::string& KnownShortTypeName(const std::type_info& info) {
    static auto& names = *new LayeredRegistry<std::type_index, std::string>();
    if (const std::string* known = names.Find(std::type_index(info))) return *known;
    std::string& made = names.Layer(std::type_index(info));
    made = ShortTypeName(info);
    return made;
}
}  // namespace

Object::Object() {
    uint64_t id = NextInstanceId();
    _instanceIdLow = static_cast<uint32_t>(id);
    _instanceIdHigh = static_cast<uint16_t>(id >> 32);
}
Object::Object(std::string name) : Object() {
    if (!name.empty()) Object::SetName(std::move(name));
}
Object::Object(const Object& other) : Object() {
    if (other._nameApart) Object::SetName(other.Object::Name());
}

Object& Object::operator=(const Object& other) {
    if (this != &other) Object::SetName(other.Object::Name());
    return *this;
}

Object::~Object() {
    MarkDestroyed();
    if (_nameApart) ApartNames().erase(this);
}

const std::string& Object::Name() const { return _nameApart ? ApartNames().find(this)->second : NoName(); }

void Object::SetName(std::string name) {
    if (!_nameApart && name.empty()) return;
    ApartNames()[this] = std::move(name);
    _nameApart = true;
}

void detail::FreeRefControl(RefControl* control) noexcept { delete control; }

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
    if (_destroyed) {
        auto* dead = new detail::RefControl();
        dead->objectAlive = false;
        return dead;
    }
    if (!_control) {
        _control = new detail::RefControl();
        _control->object = const_cast<Object*>(this);
    }
    return _control;
}

// The context's text form, as ToString gives it, appended to a buffer the log reuses.
void AppendContextText(const Object& context, std::string& out) {
    out.append(context.Name()).append(" (").append(KnownShortTypeName(typeid(context))).append(")");
}

}  // namespace platform
