#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/IVariableBlackboard.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"

namespace varnel::testing {

// A blackboard reduced to a key -> variable map that adopts a given variable for a missing key and
// copies its value into a held one, as the finder-backed blackboard does.
class FieldBlackboard : public IVariableBlackboard {
  public:
    explicit FieldBlackboard(std::string name = "Board") : _name(std::move(name)) {}

    void Put(const IVariableKeyProvider<>& key, VariablePtr variable) {
        _variables.Set(&key, std::move(variable));
    }
    IVariable<>* Held(const IVariableKeyProvider<>& key) {
        VariablePtr* found = _variables.Find(&key);
        return found ? found->get() : nullptr;
    }
    int lookups = 0;

    BBType BlackboardType() const override { return BBType::Varnel; }
    void CreateAdd(const IVariableKeyProvider<>&) override { Unused(); }
    void CreateAdd(const std::string&, platform::Type, const platform::Boxed&) override { Unused(); }
    void SetValueOrCreateNewAndSet(const std::string&, platform::Type, const platform::Boxed&) override {
        Unused();
    }
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const VariablePtr& variable) override {
        if (IVariable<>* held = Held(key)) {
            held->SetBoxedValue(variable->BoxedValue());
        } else {
            Put(key, variable);
        }
    }
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>&, const platform::Boxed&) override {
        Unused();
    }
    IVariable<>& GetBoxed(const IVariableKeyProvider<>& key) override {
        ++lookups;
        IVariable<>* held = Held(key);
        if (!held) throw platform::KeyNotFoundError(key.VariableID());
        return *held;
    }
    IVariable<>& GetBoxed(const std::string&) override { Unused(); }
    platform::OrderedMap<std::string, VariablePtr> StringKeyDictionary() override { Unused(); }
    std::vector<VariablePtr> Variables() override { Unused(); }
    std::vector<VariablePseudo> VariablePseudos() override { Unused(); }
    const std::string& Name() const override { return _name; }
    bool HasKey(const IVariableKeyProvider<>& key, bool) override { return Held(key) != nullptr; }
    void SaveBlackboardToFile() override {}
    void LoadBlackboardFromFile() override {}
    void OverrideBlackboard(IVariableBlackboard&) override { Unused(); }
    void Remove(const IVariableKeyProvider<>&) override {}
    void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, VariablePtr variable) override {
        Put(key, variable);
    }
    void InsertVariable(const IVariableKeyProvider<>& key, VariablePtr variable) override {
        Put(key, variable);
    }

  protected:
    IVariable<>* GetTyped(const IVariableKeyProvider<>& key, bool, VariableMaker) override {
        ++lookups;
        if (IVariable<>* held = Held(key)) return held;
        platform::Log::Error("Key = " + key.VariableID() + " not contained in " + _name +
                             " this was a required Get() operation.");
        return nullptr;
    }
    IVariable<>* GetTypedByID(const std::string&, platform::Type) override { Unused(); }

  private:
    [[noreturn]] static void Unused() { throw platform::NotImplementedError("not used by these tests"); }

    std::string _name;
    platform::OrderedMap<const IVariableKeyProvider<>*, VariablePtr> _variables;
};

}  // namespace varnel::testing
