#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Boxed.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Type.h"

namespace platform {

class FlowNode;
class FlowInput;
class Object;

// One run through the graph. A flow output called from a flow input's handler passes the incoming
// flow on; one called from an outside callback, a routine or a graph notification starts a fresh
// flow. A fresh flow is where a failure of any handler or getter it reaches ends it and is logged.
class Flow {
  public:
    static Flow Fresh() { return Flow(true); }
    bool IsFresh() const { return _fresh; }

  private:
    friend class FlowOutput;
    friend class FlowInput;
    explicit Flow(bool fresh) : _fresh(fresh) {}
    Flow Continued() const { return Flow(false); }

    bool _fresh;
};

namespace detail {
void LogFlowFailure(const std::exception& error, const Object* context);
// Runs `run` as the origin of a flow: a failure ends it and is logged once, with the object that
// `context()` names (asked only then). What the flow destroys keeps its memory until it is done.
template <class F, class C>
void RunFlowOrigin(C&& context, F&& run) {
    EngineScope scope;
    try {
        run();
    } catch (const std::exception& error) {
        LogFlowFailure(error, context());
    }
}
}  // namespace detail

enum class PortKind : uint8_t { FlowInput, FlowOutput, ValueInput, ValueOutput };

// A named port of a node; a port's identity is its name.
class Port {
  public:
    virtual ~Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    const std::string& Name() const { return _name; }
    PortKind Kind() const { return _kind; }
    FlowNode& Node() const { return *_node; }
    bool IsInput() const { return _kind == PortKind::FlowInput || _kind == PortKind::ValueInput; }
    // The value type of a value port; none for flow ports.
    virtual Type ValueType() const { return {}; }

  protected:
    Port(FlowNode& node, std::string name, PortKind kind)
        : _node(&node), _name(std::move(name)), _kind(kind) {}

  private:
    FlowNode* _node;
    std::string _name;
    PortKind _kind;
};

class FlowInput final : public Port {
  public:
    using Handler = std::function<void(Flow)>;
    FlowInput(FlowNode& node, std::string name, Handler handler)
        : Port(node, std::move(name), PortKind::FlowInput), _handler(std::move(handler)) {}

    // Runs the handler; a fresh flow starts here.
    void Call(Flow flow) const;

  private:
    friend class FlowOutput;
    // Runs the handler unless the node's graph has gone or the flow nests too deep.
    void Enter(Flow flow) const;

    Handler _handler;
};

// Calls every linked flow input, in link order.
class FlowOutput final : public Port {
  public:
    FlowOutput(FlowNode& node, std::string name) : Port(node, std::move(name), PortKind::FlowOutput) {}

    void Call(Flow flow) const;
    size_t LinkCount() const { return _targets.size(); }

  private:
    friend class Graph;
    void CallLinks(Flow flow) const {
        // By index: a handler may link or unlink this output while it runs.
        for (size_t i = 0; i < _targets.size(); ++i) _targets[i]->Enter(flow);
    }

    std::vector<const FlowInput*> _targets;
};

class ValueOutputBase : public Port {
  public:
    virtual Boxed ReadBoxed() const = 0;

  protected:
    ValueOutputBase(FlowNode& node, std::string name) : Port(node, std::move(name), PortKind::ValueOutput) {}
};

// Answers a value at every read; the node decides whether it computes it or returns what it stored.
template <class T>
class ValueOutput final : public ValueOutputBase {
  public:
    using Getter = std::function<T()>;
    ValueOutput(FlowNode& node, std::string name, Getter getter)
        : ValueOutputBase(node, std::move(name)), _getter(std::move(getter)) {}

    Type ValueType() const override { return TypeOf<T>(); }
    T Read() const { return _getter(); }
    Boxed ReadBoxed() const override { return Boxed(Read()); }

  private:
    Getter _getter;
};

class ValueInputBase : public Port {
  public:
    bool IsConnected() const { return _source != nullptr; }
    // Whether a link from that output can feed this input.
    virtual bool Accepts(const ValueOutputBase& output) const = 0;

  protected:
    ValueInputBase(FlowNode& node, std::string name) : Port(node, std::move(name), PortKind::ValueInput) {}

    const ValueOutputBase* _source = nullptr;

  private:
    friend class Graph;
};

// Reads its linked output at every read; unlinked it reads its own value (empty for objects).
template <class T>
class ValueInput final : public ValueInputBase {
  public:
    ValueInput(FlowNode& node, std::string name) : ValueInputBase(node, std::move(name)) {}

    Type ValueType() const override { return TypeOf<T>(); }
    bool Accepts(const ValueOutputBase& output) const override {
        return dynamic_cast<const ValueOutput<T>*>(&output) != nullptr;
    }
    T Value() const { return _source ? static_cast<const ValueOutput<T>*>(_source)->Read() : _value; }
    // The value an unlinked input reads.
    void SetValue(T value) { _value = std::move(value); }

  private:
    T _value{};
};

}  // namespace platform
