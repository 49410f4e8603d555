#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Type.h"

namespace platform {

class Object;

namespace detail {
struct ObjectAccess;
// The first and last routine of one owner in its scheduler; the routines link up through the
// scheduler's slots.
struct RoutineEnds {
    uint32_t first = UINT32_MAX;
    uint32_t last = UINT32_MAX;
};
// Shared between an object and its weak handles; outlives the object while handles remain.
struct RefControl {
    Object* object = nullptr;
    uint32_t handles = 0;
    bool objectAlive = true;
    // The routines of the object, kept here by the one scheduler that runs them (a routine's
    // handle keeps this block alive), so stopping them looks nothing up.
    RoutineEnds routines;
    const void* routineScheduler = nullptr;
};

// Frees a block that neither its object nor any handle holds. Out of line, so that a caller that
// drops two handles of one block shows the optimiser no free followed by a read of the block.
void FreeRefControl(RefControl* control) noexcept;
// A handle lets go of its block; the last one out of a block whose object is gone frees it.
inline void DropHandle(RefControl* control) noexcept {
    if (--control->handles == 0 && !control->objectAlive) FreeRefControl(control);
}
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

    // A component reads and writes its scene object's name; a scene object keeps its own.
    virtual const std::string& Name() const;
    virtual void SetName(std::string name);
    // Unique per object in this process, never reused.
    int64_t GetInstanceID() const { return static_cast<int64_t>(_instanceIdHigh) << 32 | _instanceIdLow; }

    // Short class name without namespace; the run-time type the text form shows.
    virtual std::string TypeName() const;
    // "name (Type)".
    std::string ToString() const;

    detail::RefControl* RefControlBlock() const;
    // The block its handles share, or nullptr while it has none (then no handle names it).
    const detail::RefControl* ExistingRefControl() const { return _control; }
    // True once the engine has destroyed the object; its handles then read absent. One rule for
    // every engine object: destroyed inside an engine callback, its memory lives on until the
    // outermost engine call returns, and work that would put it back in a hierarchy or a scene
    // (re-parenting, sibling order, keeping across loads) does nothing.
    bool IsDestroyed() const { return _destroyed; }

  private:
    friend struct detail::ObjectAccess;
    // Handles read absent from here on, even while the memory lives on until the engine's
    // current callback has returned.
    void MarkDestroyed();

    // Every engine object pays for these, so they are packed: the name of an object that is no scene
    // object lives in a side table (few of them have one), and 48 bits of instance id never run out.
    // Derived classes put their flags in the byte after them.
    mutable detail::RefControl* _control = nullptr;
    uint32_t _instanceIdLow;
    uint16_t _instanceIdHigh;
    bool _destroyed : 1 = false;
    bool _nameApart : 1 = false;
};

namespace detail {
struct ObjectAccess {
    static void MarkDestroyed(Object& object) { object.MarkDestroyed(); }
};
}  // namespace detail

}  // namespace platform
