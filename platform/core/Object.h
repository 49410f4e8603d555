#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Type.h"

namespace platform {

class Object;

namespace detail {
struct ObjectAccess;
// Shared between an object and its weak handles; outlives the object while handles remain.
struct RefControl {
    Object* object = nullptr;
    uint32_t handles = 0;
    bool objectAlive = true;
};
}  // namespace detail

// Base of every engine object (scene objects, components, data assets).
// Others hold it through Ref<T>, which reads as absent once the object is destroyed.
class Object {
  public:
    PLATFORM_TYPE(Object);

    Object();
    explicit Object(std::string name);
    Object(const Object& other);             // copies the name; a copy is a new identity
    Object& operator=(const Object& other);  // copies the name only
    virtual ~Object();

    // A component reads and writes its scene object's name.
    virtual const std::string& Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    // Unique per object in this process, never reused.
    int64_t GetInstanceID() const { return _instanceId; }

    // Short class name without namespace; the run-time type the text form shows.
    virtual std::string TypeName() const;
    // "name (Type)".
    std::string ToString() const;

    detail::RefControl* RefControlBlock() const;
    // True once the engine has destroyed the object; its handles then read absent.
    bool IsDestroyed() const { return _destroyed; }

  private:
    friend struct detail::ObjectAccess;
    // Handles read absent from here on, even while the memory lives on until the engine's
    // current callback has returned.
    void MarkDestroyed();

    std::string _name;
    int64_t _instanceId;
    mutable detail::RefControl* _control = nullptr;
    bool _destroyed = false;
};

namespace detail {
struct ObjectAccess {
    static void MarkDestroyed(Object& object) { object.MarkDestroyed(); }
};
}  // namespace detail

// Short, namespace-free name of a C++ type from its mangled name.
std::string ShortTypeName(const char* mangled);

}  // namespace platform
