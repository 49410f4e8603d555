#pragma once

#include <concepts>
#include <string>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/graph/nodes/InOutFlowNode.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/IVariable.h"
#include "framework/variables/VariableKeyProviders.h"
#include "platform/core/Boxed.h"
#include "platform/core/Errors.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/NodeRegistry.h"

namespace varnel {

namespace detail {

// The variable a key names in a blackboard; nothing is created by the look-up.
template <class TValue, class TKey>
platform::InterfaceRef<IVariable<TValue>> LookUpVariable(IVariableBlackboard& blackboard,
                                                         const platform::Ref<TKey>& key) {
    const IVariableKeyProvider<TValue>& provider = *key;
    return platform::InterfaceRef<IVariable<TValue>>(blackboard.Get<TValue>(provider, false));
}

// "Get [Single]", with "\n[speed]" while the key input yields a key.
template <class TValue, class TKey>
std::string KeyedTitle(const char* verb, const platform::Ref<TKey>& key) {
    std::string title = std::string(verb) + "[" + platform::TitleTypeName<TValue>() + "]";
    if (const TKey* held = key.Get()) title += "\n[" + held->StringID() + "]";
    return title;
}

// The value of a variable that must be there: a missing one stops the flow.
template <class TValue>
TValue ValueOf(const platform::InterfaceRef<IVariable<TValue>>& variable) {
    return variable->Value();
}

}  // namespace detail

// Reads the variable a typed key names in a blackboard: the one on "IVariableBlackboard", or the
// global blackboard named on "Blackboard Key". Both outputs look the variable up at every read.
template <class TKey, class TValue>
class GetCustomVariable : public platform::FlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/CustomVariables",
                                                      .color = "00ff00"};
    using VariableRef = platform::InterfaceRef<IVariable<TValue>>;

    // Authored; the ports are registered again when it changes.
    bool IsGlobal = false;

    std::string Title() const override { return detail::KeyedTitle<TValue>("Get ", KeyValue()); }

    // The blackboard in use: the input's, or the registered global one the key input names.
    IVariableBlackboard* UsedBlackboard() const {
        if (IsGlobal) {
            platform::Ref<BlackboardKey> key = _blackboardKey->Value();
            return GlobalBlackboardKeeper::Contains(*key) ? &GlobalBlackboardKeeper::Get(*key) : nullptr;
        }
        return _variableBlackboard->Value().Get();
    }

  protected:
    void RegisterPorts() override {
        _variableBlackboard = nullptr;
        _blackboardKey = nullptr;
        if (IsGlobal) {
            _blackboardKey = &AddValueInput<platform::Ref<BlackboardKey>>("Blackboard Key");
        } else {
            _variableBlackboard =
                &AddValueInput<platform::InterfaceRef<IVariableBlackboard>>("IVariableBlackboard");
        }
        _key = &AddValueInput<platform::Ref<TKey>>("Key");
        AddValueOutput<VariableRef>("Variable", [this] { return GetVariable(); });
        AddValueOutput<TValue>("Value", [this] { return GetValue(); });
    }

  private:
    platform::Ref<TKey> KeyValue() const { return _key ? _key->Value() : platform::Ref<TKey>(); }

    // Without any blackboard there is no variable, whatever an earlier read found.
    const VariableRef& Resolve() {
        IVariableBlackboard* blackboard = UsedBlackboard();
        _variable = blackboard ? detail::LookUpVariable<TValue>(*blackboard, _key->Value()) : VariableRef();
        return _variable;
    }
    VariableRef GetVariable() { return Resolve(); }
    TValue GetValue() { return detail::ValueOf(Resolve()); }

    platform::ValueInput<platform::InterfaceRef<IVariableBlackboard>>* _variableBlackboard = nullptr;
    platform::ValueInput<platform::Ref<BlackboardKey>>* _blackboardKey = nullptr;
    platform::ValueInput<platform::Ref<TKey>>* _key = nullptr;
    VariableRef _variable;
};

// Writes the variable a typed key names in the blackboard on "IVariableBlackboard": its value, the
// variable itself, or its value with the variable created when missing. The variable is looked up
// again at every flow and every read, so changed inputs always name the variable written.
template <class TKey, class TValue>
requires std::derived_from<TKey, CustomVariableKey<TValue>>
class SetCustomVariable : public platform::FlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/CustomVariables",
                                                      .color = "ff0000"};
    using VariableRef = platform::InterfaceRef<IVariable<TValue>>;

    std::string Title() const override {
        return detail::KeyedTitle<TValue>("Set ", _key ? _key->Value() : platform::Ref<TKey>());
    }

  protected:
    void RegisterPorts() override {
        _outSetValue = &AddFlowOutput("Out Set Value");
        _outSetVariable = &AddFlowOutput("Out Set Variable");
        _outSetOrCreate = &AddFlowOutput("Out Set Or Create");
        _valueSet = &AddValueInput<TValue>("Value Set");
        _variableSet = &AddValueInput<VariableRef>("Variable Set");
        AddFlowInput("Set Value", [this](platform::Flow flow) { SetValue(flow); });
        AddFlowInput("Set Variable", [this](platform::Flow flow) { SetVariable(flow); });
        AddFlowInput("Set Or Create", [this](platform::Flow flow) { SetOrCreate(flow); });
        _blackboard = &AddValueInput<platform::InterfaceRef<IVariableBlackboard>>("IVariableBlackboard");
        _key = &AddValueInput<platform::Ref<TKey>>("Key");
        AddValueOutput<VariableRef>("Variable", [this] { return GetVariable(); });
        AddValueOutput<TValue>("Value", [this] { return detail::ValueOf(GetVariable()); });
    }

  private:
    IVariableBlackboard& Board() const { return *_blackboard->Value().operator->(); }
    VariableRef GetVariable() const { return detail::LookUpVariable<TValue>(Board(), _key->Value()); }

    void SetValue(platform::Flow flow) {
        GetVariable()->SetValue(_valueSet->Value());
        _outSetValue->Call(flow);
    }
    // The blackboard decides what an empty variable does: a scene blackboard refuses it, a graph
    // blackboard changes nothing either way.
    void SetVariable(platform::Flow flow) {
        IVariableBlackboard& blackboard = Board();
        platform::Ref<TKey> key = _key->Value();
        VariableRef variable = _variableSet->Value();
        blackboard.ReplaceOrCreateAdd(*key, variable ? variable->shared_from_this() : nullptr);
        _outSetVariable->Call(flow);
    }
    void SetOrCreate(platform::Flow flow) {
        IVariableBlackboard& blackboard = Board();
        platform::Ref<TKey> key = _key->Value();
        blackboard.SetValueOrCreateNewAndSet(*key, platform::Boxed(_valueSet->Value()));
        _outSetOrCreate->Call(flow);
    }

    platform::FlowOutput* _outSetValue = nullptr;
    platform::FlowOutput* _outSetVariable = nullptr;
    platform::FlowOutput* _outSetOrCreate = nullptr;
    platform::ValueInput<TValue>* _valueSet = nullptr;
    platform::ValueInput<VariableRef>* _variableSet = nullptr;
    platform::ValueInput<platform::InterfaceRef<IVariableBlackboard>>* _blackboard = nullptr;
    platform::ValueInput<platform::Ref<TKey>>* _key = nullptr;
};

// Reads a variable's value through any key of its value type; nothing is kept between reads.
template <class T>
class GetIVariableValue : public platform::FlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Variables",
                                                      .name = "Get IVariable Value",
                                                      .color = "ff00ff",
                                                      .genericDefinition = true};
    using KeyRef = platform::InterfaceRef<IVariableKeyProvider<T>>;

  protected:
    void RegisterPorts() override {
        _blackboard = &AddValueInput<platform::InterfaceRef<IVariableBlackboard>>("Variable Blackboard");
        _customVariableKey = &AddValueInput<KeyRef>("Custom Variable Key");
        AddValueOutput<T>("Value", [this] { return Getter(); });
    }

  private:
    T Getter() const {
        KeyRef key = _customVariableKey->Value();
        platform::InterfaceRef<IVariableBlackboard> blackboard = _blackboard->Value();
        IVariable<T>* variable = key->Get(*blackboard.operator->());
        if (!variable) throw platform::NullReferenceError("No variable for the key " + key->StringID());
        return variable->Value();
    }

    platform::ValueInput<platform::InterfaceRef<IVariableBlackboard>>* _blackboard = nullptr;
    platform::ValueInput<KeyRef>* _customVariableKey = nullptr;
};

// Sets the value of the variable a key of its value type resolves in a blackboard.
template <class T>
requires std::copyable<T>
class SetIVariableValue : public platform::FlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Variables",
                                                      .name = "Set IVariable Value",
                                                      .color = "990099",
                                                      .genericDefinition = true};
    using KeyRef = platform::InterfaceRef<IVariableKeyProvider<T>>;

    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override {
        _blackboard = &AddValueInput<platform::InterfaceRef<IVariableBlackboard>>("Variable Blackboard");
        _customVariableKey = &AddValueInput<KeyRef>("Custom Variable Key");
        _value = &AddValueInput<T>("Value");
        AddFlowInput("Set", [this](platform::Flow flow) { Set(flow); });
        _outSet = &AddFlowOutput("Out");
    }

  private:
    void Set(platform::Flow flow) {
        KeyRef key = _customVariableKey->Value();
        platform::InterfaceRef<IVariableBlackboard> blackboard = _blackboard->Value();
        IVariable<T>* variable = key->Get(*blackboard.operator->());
        if (!variable) throw platform::NullReferenceError("No variable for the key " + key->StringID());
        variable->SetValue(_value->Value());
        _outSet->Call(flow);
    }

    platform::ValueInput<platform::InterfaceRef<IVariableBlackboard>>* _blackboard = nullptr;
    platform::ValueInput<KeyRef>* _customVariableKey = nullptr;
    platform::ValueInput<T>* _value = nullptr;
    platform::FlowOutput* _outSet = nullptr;
};

// Sets the value of the variable object on "IVariable"; "IVariable Value" reads it at every pull.
template <class T>
requires std::copyable<T>
class SetIVariableValueExact : public InOutFlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Variables",
                                                      .name = "Set IVariable Value",
                                                      .description = "Sets variable value",
                                                      .genericDefinition = true};
    using VariableRef = platform::InterfaceRef<IVariable<T>>;

    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override {
        InOutFlowNode::RegisterPorts();
        _variable = &AddValueInput<VariableRef>("IVariable");
        _value = &AddValueInput<T>("Value");
        AddValueOutput<T>("IVariable Value", [this] { return detail::ValueOf(_variable->Value()); });
    }
    void In(platform::Flow flow) override {
        VariableRef variable = _variable->Value();
        variable->SetValue(_value->Value());
        _out->Call(flow);
    }

  private:
    platform::ValueInput<VariableRef>* _variable = nullptr;
    platform::ValueInput<T>* _value = nullptr;
};

}  // namespace varnel
