#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/variables/IVariable.h"
#include "framework/variables/VariableKeyProviders.h"
#include "framework/variables/VariablePseudo.h"
#include "platform/core/Boxed.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Type.h"

namespace varnel {

enum class BBType : int32_t { Graph = 0, Varnel = 1 };

// A keyed store of variables; every blackboard of the system (scene, asset and graph
// blackboards) is reached through this interface alone. Variables are shared objects: a
// blackboard may hold a variable that another blackboard holds as well.
class IVariableBlackboard {
  public:
    PLATFORM_INTERFACE(IVariableBlackboard);
    using VariablePtr = std::shared_ptr<IVariable<>>;

    virtual ~IVariableBlackboard() = default;

    virtual BBType BlackboardType() const = 0;
    // Creates a variable for the key's value type; "Already added " when the key or its ID is
    // present.
    virtual void CreateAdd(const IVariableKeyProvider<>& key) = 0;
    // Creates a variable of `type` under a new pseudo key; a given default becomes its boxed value.
    virtual void CreateAdd(const std::string& key, platform::Type type,
                           const platform::Boxed& defaultValue = {}) = 0;
    virtual void SetValueOrCreateNewAndSet(const std::string& key, platform::Type type,
                                           const platform::Boxed& defaultValue) = 0;
    // Gives the key's variable the boxed value of `variable`, or adopts or copies it when missing.
    virtual void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                           const VariablePtr& variable) = 0;
    // Sets the boxed value of the key's variable, creating the variable first when missing.
    virtual void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                           const platform::Boxed& value) = 0;

    // The typed variable stored for the key (finders asked for a key the blackboard lacks);
    // nullptr for a variable of another value type or a miss, which the blackboard reports.
    template <class T>
    IVariable<T>* Get(const IVariableKeyProvider<T>& key, bool canBeAddedAtRuntime = false) {
        return platform::InterfaceCast<IVariable<T>>(
            GetTyped(key, canBeAddedAtRuntime, &MakeDefaultVariable<T>));
    }
    // Through the ID index; an ID that is not indexed is a key-not-found failure.
    template <class T>
    IVariable<T>* Get(const std::string& keyId) {
        return platform::InterfaceCast<IVariable<T>>(GetTypedByID(keyId, platform::TypeOf<T>()));
    }

    // What the typed Get answers, for a caller that holds the key untyped (a finder forwards a
    // lookup of any value type); nothing is added at run time.
    IVariable<>* GetUntyped(const IVariableKeyProvider<>& key) { return GetTyped(key, false, nullptr); }

    // The variable stored for the key or ID; a miss is a key-not-found failure.
    virtual IVariable<>& GetBoxed(const IVariableKeyProvider<>& key) = 0;
    virtual IVariable<>& GetBoxed(const std::string& keyId) = 0;

    // New collections, built on each call, in key order.
    virtual platform::OrderedMap<std::string, VariablePtr> StringKeyDictionary() = 0;
    virtual std::vector<VariablePtr> Variables() = 0;
    virtual std::vector<VariablePseudo> VariablePseudos() = 0;

    virtual const std::string& Name() const = 0;
    virtual bool HasKey(const IVariableKeyProvider<>& key, bool withFinders = true) = 0;
    virtual void SaveBlackboardToFile() = 0;
    virtual void LoadBlackboardFromFile() = 0;
    // Pushes this blackboard's variables into the other, key by key in key order.
    virtual void OverrideBlackboard(IVariableBlackboard& blackboard) = 0;
    virtual void Remove(const IVariableKeyProvider<>& key) = 0;
    // Stores `variable` for the key, or for the stored key with the same ID, replacing any there.
    virtual void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, VariablePtr variable) = 0;
    // Stores `variable` under the key object itself.
    virtual void InsertVariable(const IVariableKeyProvider<>& key, VariablePtr variable) = 0;

  protected:
    // Makes the variable of a typed key holding its value type's default value.
    using VariableMaker = VariablePtr (*)(const IVariableKeyProvider<>& key);

    // The untyped cores of the typed Gets: the variable found for the key, which the typed Get
    // then views as IVariable<T>. `makeVariable` serves a key that may be added at run time.
    virtual IVariable<>* GetTyped(const IVariableKeyProvider<>& key, bool canBeAddedAtRuntime,
                                  VariableMaker makeVariable) = 0;
    // `valueType` is the value type the caller asks for; a key of another value type is reported.
    virtual IVariable<>* GetTypedByID(const std::string& keyId, platform::Type valueType) = 0;

  private:
    template <class T>
    static VariablePtr MakeDefaultVariable(const IVariableKeyProvider<>& key) {
        if (const auto* typed = platform::InterfaceCast<const IVariableKeyProvider<T>>(&key))
            return typed->CreateVariable(T{});
        return nullptr;
    }
};

}  // namespace varnel
