#pragma once

#include <string>
#include <vector>

#include "framework/variables/IVariable.h"
#include "platform/core/Boxed.h"
#include "platform/core/Type.h"

namespace varnel {

class IVariableBlackboard;

// CustomVariableKey<> is the untyped key asset, CustomVariableKey<T> the typed key of value type T.
template <class T = void>
class CustomVariableKey;

// Anything named by a string ID.
class IStringKeyProvider {
  public:
    PLATFORM_INTERFACE(IStringKeyProvider);
    virtual ~IStringKeyProvider() = default;
    virtual std::string StringID() const = 0;
    virtual void SetIDEditor(const std::string& id) = 0;
};

// IVariableKeyProvider<> is what blackboards index variables by: a key asset or a pseudo key.
// IVariableKeyProvider<T> adds the typed operations of a key of value type T.
template <class T = void>
class IVariableKeyProvider;

template <>
class IVariableKeyProvider<void> : public virtual IStringKeyProvider {
  public:
    virtual bool ShowInSceneGUI() const = 0;
    virtual std::string GlobalBlackboardID() const = 0;
    virtual std::string VariableID() const = 0;
    virtual platform::Type ValueType() const = 0;
    virtual const std::vector<std::string>& ImportableBlackboardIDs() const = 0;
    // An independent copy of the variable's value; missing when the key copies nothing.
    virtual platform::Boxed CopyValue(IVariable<>& variable) const = 0;
};

class ICustomVariableKeyProvider {
  public:
    PLATFORM_INTERFACE(ICustomVariableKeyProvider);
    virtual ~ICustomVariableKeyProvider() = default;
    virtual platform::Type VariableType() const = 0;
};

template <class T>
class IVariableKeyProvider : public virtual IVariableKeyProvider<> {
  public:
    // The variable as a typed variable of T, or nullptr when it holds another value type.
    virtual IVariable<T>* CastVariable(IVariable<>* variable) const = 0;
    virtual IVariable<T>* Get(IVariableBlackboard& blackboard) const = 0;
    virtual std::shared_ptr<IVariable<T>> CreateVariable(const T& value) const = 0;
};

}  // namespace varnel
