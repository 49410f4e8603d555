#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Boxed.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"

namespace platform {

// What the graph runtime sees of a blackboard variable: a unique name, a declared value type, the
// graph's own getter and setter and its untyped change notification. The blackboard component that
// holds the variables implements it; the runtime never knows more of them.
class IGraphVariable {
  public:
    using ChangeEvent = Event<const Boxed&>;

    virtual ~IGraphVariable() = default;

    virtual const std::string& Name() const = 0;
    virtual Type ValueType() const = 0;
    // The bound getter's result while the variable is bound to a member, else the stored value.
    virtual Boxed GetGraphBoxed() const = 0;
    // The graph's setter for a value of the declared type; another type is a type-mismatch failure.
    virtual void SetGraphBoxed(const Boxed& value) = 0;
    // Raised by the setter with the new value, and only when the value really changed.
    virtual ChangeEvent& onGraphValueChanged() = 0;
};

// Typed access for nodes and parameters: no box on the way.
template <class T>
class IGraphVariableOf : public virtual IGraphVariable {
  public:
    virtual T GetGraphValue() const = 0;
    // While somebody listens to the change notification, a value equal to the held one is ignored;
    // otherwise the value is stored and written through the binding, then announced.
    virtual void SetGraphValue(const T& value) = 0;
};

// Counts the changes to what a name finds in any graph blackboard (a variable added or removed, a
// parent set, a blackboard gone): a look-up remembered under one count holds until the next.
namespace GraphLookups {
uint64_t Generation();
void Invalidate();
}  // namespace GraphLookups

// The variables of one blackboard by name; an implementation calls GraphLookups::Invalidate
// whenever a name may find another variable or none. A look-up also asks the parent blackboard.
class IGraphBlackboard {
  public:
    virtual ~IGraphBlackboard() = default;

    // The variable of that name here or in a parent, or nullptr.
    virtual IGraphVariable* GetVariable(const std::string& name) = 0;
    // Adds a variable of the type; an existing name keeps its variable whatever its type.
    virtual IGraphVariable& AddVariable(const std::string& name, Type valueType) = 0;
    virtual void RemoveVariable(const std::string& name) = 0;

    // The typed variable of that name, nullptr for a miss; a variable of another type is a
    // type-mismatch failure.
    template <class T>
    IGraphVariableOf<T>* GetVariable(const std::string& name) {
        IGraphVariable* variable = GetVariable(name);
        if (!variable) return nullptr;
        auto* typed = dynamic_cast<IGraphVariableOf<T>*>(variable);
        if (!typed) {
            throw TypeMismatchError("The graph variable " + name + " holds " + variable->ValueType().Name() +
                                    ", not " + TypeOf<T>().Name());
        }
        return typed;
    }
};

}  // namespace platform
