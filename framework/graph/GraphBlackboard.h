#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/graph/GraphVariable.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/graph/GraphVariables.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Makes graph variables for value types known only at run time.
namespace GraphVariables {
using Factory = platform::TypeFactory<GraphVariable, std::string>;
template <class T>
void Register() {
    Factory::Register<T>([](std::string name) -> std::unique_ptr<GraphVariable> {
        return std::make_unique<GraphVariableOf<T>>(std::move(name));
    });
}
// A new variable of that value type; KeyNotFoundError for a type nobody registered.
std::shared_ptr<GraphVariable> Create(platform::Type valueType, std::string name);
}  // namespace GraphVariables

// The graph's blackboard component, which is a framework blackboard as well: every key names one
// of its variables by the key's variable ID. It keeps no key objects, finders or overriders. A
// look-up by name that misses here asks the parent blackboard, when it has one.
class GraphBlackboard : public platform::Cloneable<GraphBlackboard>,
                        public IVariableBlackboard,
                        public platform::IGraphBlackboard {
  public:
    GraphBlackboard() = default;
    // A copy holds fresh variables with the same names, types and values, and the same parent.
    GraphBlackboard(const GraphBlackboard& other);
    ~GraphBlackboard() override;

    // The graph's own operations, by name.
    GraphVariable* Find(const std::string& name) const;
    GraphBlackboard* Parent() const { return _parent.Get(); }
    void SetParent(GraphBlackboard* parent);
    platform::IGraphVariable* GetVariable(const std::string& name) override { return Find(name); }
    using platform::IGraphBlackboard::GetVariable;
    platform::IGraphVariable& AddVariable(const std::string& name, platform::Type valueType) override {
        return Add(name, valueType);
    }
    void RemoveVariable(const std::string& name) override;
    // Adds a variable of the type; an existing name keeps its variable.
    GraphVariable& Add(const std::string& name, platform::Type valueType);
    template <class T>
    GraphVariableOf<T>& Add(const std::string& name, const T& value) {
        auto& variable = dynamic_cast<GraphVariableOf<T>&>(Add(name, platform::TypeOf<T>()));
        variable.SetValue(value);
        return variable;
    }

    BBType BlackboardType() const override { return BBType::Graph; }
    void CreateAdd(const IVariableKeyProvider<>& key) override;
    void CreateAdd(const std::string& key, platform::Type type,
                   const platform::Boxed& defaultValue = {}) override;
    void SetValueOrCreateNewAndSet(const std::string& key, platform::Type type,
                                   const platform::Boxed& defaultValue) override;
    // Copies the variable's value; the variable itself is never stored.
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const VariablePtr& variable) override;
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const platform::Boxed& value) override;
    // A miss is a key-not-found failure.
    IVariable<>& GetBoxed(const IVariableKeyProvider<>& key) override;
    IVariable<>& GetBoxed(const std::string& keyId) override;
    platform::OrderedMap<std::string, VariablePtr> StringKeyDictionary() override;
    std::vector<VariablePtr> Variables() override;
    std::vector<VariablePseudo> VariablePseudos() override;
    const std::string& Name() const override { return platform::Behaviour::Name(); }
    // Finders are never asked.
    bool HasKey(const IVariableKeyProvider<>& key, bool withFinders = true) override;
    // Only a global graph blackboard has a save file.
    void SaveBlackboardToFile() override;
    void LoadBlackboardFromFile() override;
    void OverrideBlackboard(IVariableBlackboard& blackboard) override;
    void Remove(const IVariableKeyProvider<>& key) override;
    void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, VariablePtr variable) override;
    void InsertVariable(const IVariableKeyProvider<>& key, VariablePtr variable) override;

    // The graph's awake; it runs the playing-awake step while the application plays.
    void Awake() override;

  protected:
    // The step of the awake that only runs while the application plays.
    virtual void PlayingAwake() {}

    // Nothing is created at run time: a miss answers none.
    IVariable<>* GetTyped(const IVariableKeyProvider<>& key, bool canBeAddedAtRuntime,
                          VariableMaker makeVariable) override;
    // A variable of another value type is a type-mismatch failure.
    IVariable<>* GetTypedByID(const std::string& keyId, platform::Type valueType) override;

  private:
    platform::OrderedMap<std::string, std::shared_ptr<GraphVariable>> _variables;
    platform::Ref<GraphBlackboard> _parent;
};

}  // namespace varnel
