#pragma once

#include <string>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/graph/nodes/InOutFlowNode.h"
#include "framework/mains/IActor.h"
#include "framework/variables/IVariable.h"
#include "framework/variables/VariableKeyProviders.h"
#include "platform/core/Errors.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/LifetimeToken.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/GraphPorts.h"
#include "platform/graph/NodeRegistry.h"

namespace varnel {

namespace detail {
// A one-step node that finds a typed variable from a source and a key at "In" and keeps it for
// "Variable"; a failed "In" keeps what the last completed one stored.
template <class T, class TSource>
class FoundVariableNode : public InOutFlowNode {
  public:
    using VariableRef = platform::InterfaceRef<IVariable<T>>;
    using KeyRef = platform::InterfaceRef<IVariableKeyProvider<T>>;

  protected:
    void RegisterFoundPorts(const char* source, const char* key) {
        InOutFlowNode::RegisterPorts();
        _source = &this->template AddValueInput<TSource>(source);
        _key = &this->template AddValueInput<KeyRef>(key);
        this->template AddValueOutput<VariableRef>("Variable", [this] { return _variable; });
    }

    platform::ValueInput<TSource>* _source = nullptr;
    platform::ValueInput<KeyRef>* _key = nullptr;
    VariableRef _variable;
};
}  // namespace detail

// Views an untyped variable as a variable of T through a key of T: the same variable when it holds
// a T, else none.
template <class T>
class CastVariable : public detail::FoundVariableNode<T, platform::InterfaceRef<IVariable<>>> {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Variables",
                                                      .name = "Cast Variable",
                                                      .description = "Casts boxed variable to a typed one.",
                                                      .genericDefinition = true};

    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override { this->RegisterFoundPorts("IVariable Boxed", "Casted Key"); }
    void In(platform::Flow flow) override {
        auto key = this->_key->Value();
        platform::InterfaceRef<IVariable<>> boxed = this->_source->Value();
        this->_variable = key->CastVariable(boxed.Get());
        this->_out->Call(flow);
    }
};

// The variable a key names in an actor's own blackboard; a missing one is not created but
// reported by the blackboard.
template <class T>
class GetVariableFromActor : public detail::FoundVariableNode<T, platform::InterfaceRef<IActor>> {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Actor",
                                                      .name = "Get Variable From Actor",
                                                      .description = "Gets actor by special extension method",
                                                      .genericDefinition = true};

    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override { this->RegisterFoundPorts("IActor", "Key"); }
    void In(platform::Flow flow) override {
        IVariableBlackboard* blackboard = this->_source->Value()->VariableBlackboardOrNone();
        if (!blackboard) throw platform::NullReferenceError("The actor has no blackboard");
        auto key = this->_key->Value();
        this->_variable = blackboard->Get<T>(*key.operator->(), false);
        this->_out->Call(flow);
    }
};

// Starts a fresh flow on "Out Changed" at every change of the variable it listens to, from "Start
// Listen" to "Stop Listen"; the graph's stop pauses the listening and its start resumes it, both
// silently. It leaves the variable it joined, whatever "IVariable" yields by then.
template <class T>
class OnIVariableChanged : public platform::FlowNode, public platform::LifetimeToken {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Variables",
                                                      .name = "On IVariable Changed",
                                                      .description = "Tracks variable change",
                                                      .genericDefinition = true};
    using VariableRef = platform::InterfaceRef<IVariable<T>>;

    std::string Title() const override { return kMetadata.name; }
    bool IsRegistered() const { return _isRegistered; }

    void OnGraphStarted() override {
        platform::FlowNode::OnGraphStarted();
        if (!_wasRegistered) return;
        _wasRegistered = false;
        StartListen();
    }
    void OnGraphStoped() override {
        platform::FlowNode::OnGraphStoped();
        if (!_isRegistered) return;
        _wasRegistered = true;
        StopListen();
    }

  protected:
    void RegisterPorts() override {
        _variable = &AddValueInput<VariableRef>("IVariable");
        AddValueOutput<T>("IVariable Value", [this] { return _variable->Value()->Value(); });
        AddFlowInput("Start Listen", [this](platform::Flow flow) { StartListen(flow); });
        AddFlowInput("Stop Listen", [this](platform::Flow flow) { StopListen(flow); });
        _outStartListen = &AddFlowOutput("Out Start Listen");
        _outStopListen = &AddFlowOutput("Out Stop Listen");
        _outChanged = &AddFlowOutput("Out Changed");
    }

  private:
    void StartListen(platform::Flow flow) {
        if (_isRegistered) return;
        StartListen();
        _outStartListen->Call(flow);
    }
    // Counts as listening only once it joined a variable: no variable stops the flow unregistered.
    void StartListen() {
        if (_isRegistered) return;
        VariableRef variable = _variable->Value();
        variable->onVariableValueChanged().template Add<&OnIVariableChanged::OnVariableChanged>(*this);
        _subscribed = variable;
        _isRegistered = true;
    }
    void StopListen(platform::Flow flow) {
        if (!_isRegistered) return;
        StopListen();
        _outStopListen->Call(flow);
    }
    void StopListen() {
        if (!_isRegistered) return;
        _isRegistered = false;
        if (IVariable<T>* variable = _subscribed.Get())
            variable->onVariableValueChanged().template Remove<&OnIVariableChanged::OnVariableChanged>(*this);
        _subscribed = nullptr;
    }
    void OnVariableChanged(const T&) { _outChanged->Call(platform::Flow::Fresh()); }

    platform::ValueInput<VariableRef>* _variable = nullptr;
    platform::FlowOutput* _outStartListen = nullptr;
    platform::FlowOutput* _outStopListen = nullptr;
    platform::FlowOutput* _outChanged = nullptr;
    // Not saved: a created or loaded node starts idle.
    bool _isRegistered = false;
    bool _wasRegistered = false;
    VariableRef _subscribed;
};

}  // namespace varnel
