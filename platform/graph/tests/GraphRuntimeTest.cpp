/*
 * Exercises the graph runtime with small node, task and blackboard classes that expose their state
 * to the checks. A flow enters a step node at "In", which records the node's name and passes the
 * flow through `out` to the linked nodes, so one vector shows both which nodes ran and in what
 * order. The fixture owns that vector and a graph without an owner; tests that need an agent,
 * frames or a start through an owner put a GraphOwner on a scene object instead. Failures inside a
 * flow are read from the fixture's log, which accumulates until a test clears it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/graph/BBParameter.h"
#include "platform/graph/GraphOwner.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

// Gives the title test a template of arity 2. Nested in itself it also shows that commas inside an
// inner argument list are not counted.
template <class A, class B>
struct Couple {};

// The smallest blackboard the runtime can read: typed variables by name.
template <class T>
class TestVariable final : public IGraphVariableOf<T> {
  public:
    explicit TestVariable(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const override { return _name; }
    Type ValueType() const override { return TypeOf<T>(); }
    Boxed GetGraphBoxed() const override { return Boxed(value); }
    void SetGraphBoxed(const Boxed& boxed) override { SetGraphValue(boxed.Unbox<T>()); }
    IGraphVariable::ChangeEvent& onGraphValueChanged() override { return _changed; }
    T GetGraphValue() const override { return value; }
    void SetGraphValue(const T& v) override { value = v; }
    T value{};

  private:
    std::string _name;
    IGraphVariable::ChangeEvent _changed;
};

// Owns its variables by name. Parameters remember their look-ups, so both methods that change the
// map call GraphLookups::Invalidate afterwards; otherwise a parameter could go on using a variable
// that has been destroyed.
class TestBlackboard final : public IGraphBlackboard {
  public:
    IGraphVariable* GetVariable(const std::string& name) override {
        auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.get();
    }
    using IGraphBlackboard::GetVariable;
    // Creates nothing and ignores the type: it answers a variable already in the map, and a
    // missing name throws std::out_of_range from at().
    IGraphVariable& AddVariable(const std::string& name, Type) override { return *variables.at(name); }
    void RemoveVariable(const std::string& name) override {
        variables.erase(name);
        GraphLookups::Invalidate();
    }
    template <class T>
    TestVariable<T>& Add(const std::string& name, T value) {
        auto variable = std::make_unique<TestVariable<T>>(name);
        variable->value = value;
        // The reference is taken before the move, which leaves `variable` null. The object stays
        // where it is on the heap, so the reference remains good until the name is removed or
        // added again; adding it again destroys the old variable.
        TestVariable<T>& added = *variable;
        variables[name] = std::move(variable);
        GraphLookups::Invalidate();
        return added;
    }
    std::map<std::string, std::unique_ptr<IGraphVariable>> variables;
};

// Points at the running fixture's `calls` and is null outside a fixture's lifetime. Nodes push
// through it without a check, so they may run only inside a GraphRuntimeTest.
std::vector<std::string>* g_calls = nullptr;

// "In" writes its name to the call list and passes the flow to "Out"; "Fail" throws instead.
class StepNode : public FlowNode {
  public:
    explicit StepNode(std::string name, bool fail = false) : _name(std::move(name)), _fail(fail) {}
    std::string Title() const override { return _name; }
    int extraInputs = 0;
    FlowOutput* out = nullptr;

  protected:
    void RegisterPorts() override {
        out = &AddFlowOutput("Out");
        // The failure is thrown before the name is recorded, so a failing step leaves no entry.
        // The handler reads `out` from the node at call time, so after another registration it
        // uses the new port and not the one it replaced.
        AddFlowInput("In", [this](Flow flow) {
            if (_fail) throw NullReferenceError(_name + " failed");
            g_calls->push_back(_name);
            out->Call(flow);
        });
        // A changed extraInputs counts from the next registration on: with 2, the ports become
        // Out, In, Extra 0, Extra 1.
        for (int i = 0; i < extraInputs; ++i) AddValueInput<int>("Extra " + std::to_string(i));
    }

  private:
    std::string _name;
    bool _fail;
};

class ValueSource : public ValueNode {
  public:
    int value = 4;
    bool fail = false;

  protected:
    void RegisterPorts() override {
        // The getter captures the node, not the number, so changes to `value` or `fail` after
        // linking show at the next read.
        AddValueOutput<int>("Value", [this] {
            if (fail) throw ArgumentError("no value");
            return value;
        });
        // The type differs from the sink's int input, which gives the link test a pair that must
        // be refused.
        AddValueOutput<Ref<SceneObject>>("Object", [] { return Ref<SceneObject>(); });
    }
};

// Records what its number input reads each time a flow arrives. The value is read before push_back
// runs, so a getter that throws leaves `read` unchanged. Both port pointers are renewed by each
// registration.
class ValueSink : public FlowNode {
  public:
    ValueInput<int>* number = nullptr;
    ValueInput<Ref<SceneObject>>* object = nullptr;
    std::vector<int> read;

  protected:
    void RegisterPorts() override {
        number = &AddValueInput<int>("Number");
        object = &AddValueInput<Ref<SceneObject>>("Object");
        AddFlowInput("In", [this](Flow) { read.push_back(number->Value()); });
    }
};

// Publishes its call list through g_calls for exactly as long as the derived fixture lives.
// `graph` stands alone, without a GraphOwner, so nodes in it have no owner to run routines on.
class GraphRuntimeTest : public testing::WorldFixture {
  protected:
    GraphRuntimeTest() { g_calls = &calls; }
    ~GraphRuntimeTest() override { g_calls = nullptr; }
    std::vector<std::string> calls;
    Graph graph;
};

TEST_F(GraphRuntimeTest, PortsKeepTheirOrderAndARegistrationAgainRebindsLinksByName) {
    auto& first = graph.AddNode<StepNode>("first");
    auto& second = graph.AddNode<StepNode>("second");
    graph.Connect(first, "Out", second, "In");
    std::vector<std::string> names;
    for (const auto& port : first.Ports()) names.push_back(port->Name());
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(names, (std::vector<std::string>{"Out", "In"}));

    second.extraInputs = 2;
    // Registering again replaces the ports of `second` while the link from `first` exists. The
    // call below reaches "second" only if the link looks up its "In" again by name.
    second.GatherPorts();
    ASSERT_EQ(second.Ports().size(), 4u);
    EXPECT_EQ(second.Ports()[3]->Name(), "Extra 1");
    first.GetFlowInput("In")->Call(Flow::Fresh());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "the link found the new In";

    // A link needs ports that exist and match in kind: first an unknown output name, then a flow
    // output led into a value input.
    EXPECT_THROW(graph.Connect(first, "Missing", second, "In"), ArgumentError);
    EXPECT_THROW(graph.Connect(first, "Out", second, "Extra 0"), ArgumentError);
}

TEST_F(GraphRuntimeTest, AFlowOutputCallsItsLinksInLinkOrder) {
    auto& start = graph.AddNode<StepNode>("start");
    std::vector<StepNode*> targets;
    // The names are deliberately not in alphabetical order, so an order by name could not pass for
    // link order.
    for (const char* name : {"b", "a", "c"}) {
        targets.push_back(&graph.AddNode<StepNode>(name));
        graph.Connect(start, "Out", *targets.back(), "In");
    }
    start.out->Call(Flow::Fresh());
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(start.out->LinkCount(), 3u);

    // A removed target leaves the order of the others; a target registering again keeps its place.
    graph.RemoveNode(*targets[1]);
    // With "a" removed, "b" registers again. If that moved its link to the end, the next run would
    // give c, b instead of b, c.
    targets[0]->GatherPorts();
    calls.clear();
    start.out->Call(Flow::Fresh());
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c"}));
    graph.Disconnect(start, "Out", *targets[0], "In");
    EXPECT_EQ(start.out->LinkCount(), 1u);
}

TEST_F(GraphRuntimeTest, ValueInputsReadTheirLinkAtEveryReadAndEmptyWithoutOne) {
    auto& source = graph.AddNode<ValueSource>();
    auto& sink = graph.AddNode<ValueSink>();
    EXPECT_FALSE(sink.object->IsConnected());
    EXPECT_FALSE(sink.object->Value()) << "an unlinked object input reads empty";
    EXPECT_EQ(sink.number->Value(), 0);
    // The input's own value serves while no link exists. It is hidden, not overwritten, by the
    // link made below: once the source is removed, the input reads 9 again.
    sink.number->SetValue(9);
    EXPECT_EQ(sink.number->Value(), 9);

    graph.Connect(source, "Value", sink, "Number");
    sink.GetFlowInput("In")->Call(Flow::Fresh());
    source.value = 5;
    sink.GetFlowInput("In")->Call(Flow::Fresh());
    EXPECT_EQ(sink.read, (std::vector<int>{4, 5}));
    // The types are checked before the old link is given up, so the refused connection must leave
    // "Value" feeding "Number". The read of 5 below shows that it does.
    EXPECT_THROW(graph.Connect(source, "Object", sink, "Number"), TypeMismatchError);
    // The refused link left the one it would have replaced, and a source registering its ports
    // again is found by what it feeds.
    source.GatherPorts();
    sink.GetFlowInput("In")->Call(Flow::Fresh());
    EXPECT_EQ(sink.read.back(), 5);

    graph.RemoveNode(source);
    EXPECT_FALSE(sink.number->IsConnected());
    EXPECT_EQ(sink.number->Value(), 9);
}

TEST_F(GraphRuntimeTest, AFailureEndsItsFlowAndIsLoggedOnceAtTheOrigin) {
    auto& start = graph.AddNode<StepNode>("start");
    auto& failing = graph.AddNode<StepNode>("failing", true);
    auto& after = graph.AddNode<StepNode>("after");
    auto& sibling = graph.AddNode<StepNode>("sibling");
    graph.Connect(start, "Out", failing, "In");
    graph.Connect(failing, "Out", after, "In");
    // "sibling" is linked after "failing", so it would be called next if the failure ended only
    // its own branch. The exception leaves the call of `start` as well, and the outermost Call
    // logs it instead of throwing into the test.
    graph.Connect(start, "Out", sibling, "In");
    start.GetFlowInput("In")->Call(Flow::Fresh());
    EXPECT_EQ(calls, (std::vector<std::string>{"start"})) << "the whole flow ends, siblings included";
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"failing failed"}));

    // A getter's failure ends the flow that reads it.
    log.Clear();
    auto& source = graph.AddNode<ValueSource>();
    auto& sink = graph.AddNode<ValueSink>();
    graph.Connect(source, "Value", sink, "Number");
    source.fail = true;
    sink.GetFlowInput("In")->Call(Flow::Fresh());
    EXPECT_TRUE(sink.read.empty());
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"no value"}));
}

// The expected node follows from the bound of 256. The start is the first call, so the ring gets
// 255, numbered 0 to 254, and the refused one is number 255. It falls on n(255 % ring): 255 % 1 =
// 0, 255 % 2 = 1 and 255 % 3 = 0.
struct LoopCase {
    const char* name;
    int ring;             // nodes in the ring, each feeding the next, the last the first
    const char* stopsAt;  // the node whose call went too deep
};

TEST_F(GraphRuntimeTest, AFlowThatComesBackToItselfStopsAtTheBoundWithOneErrorAndRunsAgainLater) {
    const LoopCase cases[] = {
        {"a node feeding its own input", 1, "n0"},
        {"two nodes feeding each other", 2, "n1"},
        {"a ring of three", 3, "n0"},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* owner = SceneObject::Create("Door")->AddComponent<GraphOwner>();
        Graph& g = owner->GetGraph();
        owner->StartGraph();
        auto& start = g.AddNode<StepNode>("start");
        std::vector<StepNode*> ring;
        for (int i = 0; i < c.ring; ++i) ring.push_back(&g.AddNode<StepNode>("n" + std::to_string(i)));
        // The modulo closes the ring: with three nodes n2 feeds n0, and with a single node (0 + 1)
        // % 1 = 0 links it to itself.
        for (int i = 0; i < c.ring; ++i) g.Connect(*ring[i], "Out", *ring[(i + 1) % c.ring], "In");
        g.Connect(start, "Out", *ring[0], "In");
        // Linked after the ring, so it would run once the ring returned. The call count below
        // would then be 257.
        g.Connect(start, "Out", g.AddNode<StepNode>("sibling"), "In");
        const std::string line =
            std::string("The graph of Door stopped a flow nested 256 deep, at ") + c.stopsAt;
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            calls.clear();
            start.GetFlowInput("In")->Call(Flow::Fresh());
            ASSERT_EQ(calls.size(), 256u) << "the start and 255 calls around the ring";
            // The last call that still ran is number 254 around the ring: n0 for one node, n0 for
            // two, n2 for three.
            EXPECT_EQ(calls.back(), "n" + std::to_string(254 % c.ring));
            // The log is not cleared between the runs, so the second must have added the same line
            // once more. That also shows that the first run left no depth behind, since the second
            // again gets its full 256 calls.
            EXPECT_EQ(log.Errors(), std::vector<std::string>(static_cast<size_t>(run), line))
                << "the sibling never ran: the whole flow stopped";
        }
        log.Clear();
    }
}

// Destroys the graph's object, or its owner only, then passes the flow on.
class Destroyer : public FlowNode {
  public:
    bool wholeObject = true;
    FlowOutput* out = nullptr;

  protected:
    void RegisterPorts() override {
        out = &AddFlowOutput("Out");
        AddFlowInput("In", [this](Flow flow) {
            g_calls->push_back("destroy");
            // The owner is fetched before anything is destroyed. After the destruction the handler
            // still reads `out` from this node, so the runtime has to keep the node alive until
            // the call has returned; "after" being absent from the calls shows that the flow
            // itself goes no further.
            Component* owner = Agent();
            if (wholeObject) {
                DestroyImmediate(owner->GetSceneObject());
            } else {
                DestroyImmediate(owner);
            }
            out->Call(flow);
        });
    }
};

// Fires "Out" when its graph starts.
class StartSource : public EventNode {
  public:
    FlowOutput* out = nullptr;
    // Uses the port directly, so the ports have to be registered before the graph starts.
    void OnGraphStarted() override { out->Call(Flow::Fresh()); }

  protected:
    void RegisterPorts() override { out = &AddFlowOutput("Out"); }
};

// Fires its trigger in its first frame, inside the world's step.
class FrameFirer : public Behaviour {
  public:
    PLATFORM_TYPE(FrameFirer, Behaviour);
    const FlowInput* input = nullptr;
    void Update() override {
        // The input is cleared before the call, so it fires once. The flow may destroy the graph
        // that owns the port, and later frames must not touch that pointer again.
        if (const FlowInput* in = std::exchange(input, nullptr)) in->Call(Flow::Fresh());
    }
};

struct DestroyCase {
    const char* name;
    bool wholeObject;
    enum class From { Outside, Frame, Start } from;
};

// Each case builds start -> destroyer -> after, with a sibling linked behind the destroyer.
// Whether the object or only the owner goes, and wherever the flow began, no node may run once the
// destroyer has acted.
TEST_F(GraphRuntimeTest, AGraphDestroyedDuringItsOwnFlowRunsNoNodeAfterwards) {
    using From = DestroyCase::From;
    const DestroyCase cases[] = {
        {"its object, from outside a frame", true, From::Outside},
        {"its owner, from outside a frame", false, From::Outside},
        {"its object, inside a frame", true, From::Frame},
        {"its owner, inside a frame", false, From::Frame},
        {"its object, as the graph starts", true, From::Start},
        {"its owner, as the graph starts", false, From::Start},
    };
    for (const DestroyCase& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        SceneObject* object = SceneObject::Create("Owner");
        auto* owner = object->AddComponent<GraphOwner>();
        Ref<GraphOwner> watched(owner);
        Graph& g = owner->GetGraph();
        auto& source = g.AddNode<StartSource>();
        auto& start = g.AddNode<StepNode>("start");
        auto& destroyer = g.AddNode<Destroyer>();
        destroyer.wholeObject = c.wholeObject;
        g.Connect(start, "Out", destroyer, "In");
        g.Connect(start, "Out", g.AddNode<StepNode>("sibling"), "In");
        g.Connect(destroyer, "Out", g.AddNode<StepNode>("after"), "In");
        // A second event node, added after `source`. In the start cases the graph is destroyed
        // while the first one is being notified, so this one's notification must not run "late
        // start".
        auto& late = g.AddNode<StartSource>();
        g.Connect(late, "Out", g.AddNode<StepNode>("late start"), "In");
        if (c.from == From::Start) {
            g.Connect(source, "Out", start, "In");
            owner->StartGraph();
        } else {
            // Prepares the graph without starting it, so the event nodes stay silent and the flow
            // comes only from the call below.
            owner->Initialize();
            const FlowInput* in = start.GetFlowInput("In");
            if (c.from == From::Outside) {
                in->Call(Flow::Fresh());
            } else {
                // The firer sits on an object of its own, so destroying the graph's object does
                // not destroy the component whose Update is on the call stack.
                SceneObject::Create("Firer")->AddComponent<FrameFirer>()->input = in;
                Step();
            }
        }
        EXPECT_EQ(calls, (std::vector<std::string>{"start", "destroy"}));
        // The Ref reads empty once the owner is destroyed, so it can be asked where the raw
        // `owner` pointer no longer may.
        EXPECT_FALSE(watched);
        EXPECT_TRUE(log.Errors().empty());
        // Runs one more frame over what the destruction left. The log is not cleared, so an error
        // from that frame fails the next case's check.
        Step();
    }
}

TEST_F(GraphRuntimeTest, PortsAreUniquePerSideAndValueNodesHaveNoFlowPorts) {
    // An input and an output may share the name "A", as each side has its own names. The second
    // input "A" collides although its type differs, and since ports are registered while the node
    // is added, AddNode is what throws.
    class Twice : public FlowNode {
        void RegisterPorts() override {
            AddValueInput<int>("A");
            AddValueOutput<int>("A", [] { return 1; });
            AddValueInput<float>("A");
        }
    };
    class FlowInValueNode : public ValueNode {
        void RegisterPorts() override { AddFlowOutput("Out"); }
    };
    EXPECT_THROW(graph.AddNode<Twice>(), DuplicateKeyError);
    EXPECT_THROW(graph.AddNode<FlowInValueNode>(), InvalidOperationError);
}

// Counts the graph's notifications; its routine records each step.
class RoutineNode : public EventNode {
  public:
    int started = 0;
    int stopped = 0;
    int steps = 0;
    void OnGraphStarted() override {
        ++started;
        StartRoutine(Count());
    }
    void OnGraphStoped() override { ++stopped; }

  private:
    // Never ends by itself. It counts before it waits, so the first step happens inside
    // StartRoutine and each later frame adds one.
    Routine Count() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
};

TEST_F(GraphRuntimeTest, TheOwnerStartsAndStopsOnceAndNodeRoutinesOutliveTheStop) {
    auto* object = SceneObject::Create("Owner");
    auto* owner = object->AddComponent<GraphOwner>();
    auto& node = owner->GetGraph().AddNode<RoutineNode>();
    EXPECT_FALSE(owner->IsInitialized());
    owner->StartGraph();
    EXPECT_TRUE(owner->IsInitialized());
    EXPECT_TRUE(owner->IsRunning());
    EXPECT_EQ(node.steps, 1) << "the first step runs inside the start call";
    // Starting a running graph does nothing, so `started` stays 1 and no second routine doubles
    // the steps: 1 from the start plus 2 frames gives 3.
    owner->StartGraph();
    EXPECT_EQ(node.started, 1);
    Step(2);
    EXPECT_EQ(node.steps, 3);
    owner->StopGraph(true);
    // The second stop is ignored altogether: it neither notifies the node again nor replaces the
    // success reported by the first.
    owner->StopGraph(false);
    EXPECT_EQ(node.stopped, 1);
    EXPECT_TRUE(owner->LastSuccess());
    Step();
    EXPECT_EQ(node.steps, 4) << "a graph stop leaves node routines running";
    EXPECT_EQ(node.Agent(), owner);
}

TEST_F(GraphRuntimeTest, ARoutineOutsideAnOwnerIsRefusedAndLoggedAtTheNotification) {
    graph.AddNode<RoutineNode>();
    // The refusal is raised inside OnGraphStarted and logged there, so Start returns normally to
    // the test.
    graph.Start();
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"RoutineNode starts a routine outside a graph owner"}));
}

// An unlinked parameter answers its own value, a linked one the variable's, and one with neither,
// or with a link to a missing name, the type's default.
TEST_F(GraphRuntimeTest, ParametersHoldAValueALinkOrNothing) {
    TestBlackboard blackboard;
    blackboard.Add<float>("speed", 2.5f);
    BBParameter<float> own(1.5f);
    BBParameter<float> linked;
    linked.Link("speed");
    BBParameter<float> none;
    BBParameter<float> dangling;
    dangling.Link("missing");
    EXPECT_FLOAT_EQ(own.Value(&blackboard), 1.5f);
    EXPECT_FLOAT_EQ(linked.Value(&blackboard), 2.5f);
    EXPECT_FLOAT_EQ(none.Value(&blackboard), 0.0f);
    EXPECT_FLOAT_EQ(dangling.Value(&blackboard), 0.0f);
    // Setting a linked parameter writes through to the blackboard's variable, not into the
    // parameter.
    linked.SetValue(&blackboard, 7.0f);
    EXPECT_FLOAT_EQ(dynamic_cast<TestVariable<float>&>(*blackboard.GetVariable("speed")).value, 7.0f);
    // A remembered look-up follows the blackboard's changes.
    blackboard.RemoveVariable("speed");
    EXPECT_FLOAT_EQ(linked.Value(&blackboard), 0.0f);
    blackboard.Add<float>("speed", 11.0f);
    EXPECT_FLOAT_EQ(linked.Value(&blackboard), 11.0f);
    TestBlackboard other;
    other.Add<float>("speed", 12.0f);
    // The same parameter is read against another blackboard, so a remembered look-up must not be
    // reused for a different one: 12 here, not the 11 of the first.
    EXPECT_FLOAT_EQ(linked.Value(&other), 12.0f);
    BBParameter<int> wrongType;
    wrongType.Link("speed");
    EXPECT_THROW(wrongType.Value(&blackboard), TypeMismatchError);

    EXPECT_EQ(linked.DisplayText(), "$speed");
    EXPECT_EQ(none.DisplayText(), "NONE");
    EXPECT_EQ(BBParameter<std::string>("go").DisplayText(), "\"go\"");
    EXPECT_EQ(BBParameter<bool>(true).DisplayText(), "true");
    EXPECT_EQ(BBParameter<Ref<SceneObject>>(Ref<SceneObject>()).DisplayText(), "NULL");
}

// An action that goes on running unless told to end at once. The event goes out before EndAction,
// so both kinds send it, while a non-empty text from OnInit keeps the action from executing at
// all.
class Waiter : public ActionTask {
  public:
    bool endAtOnce = false;
    int updates = 0;
    int stops = 0;
    std::string initError;

  protected:
    std::string OnInit() override { return initError; }
    void OnExecute() override {
        SendEvent("Began", Boxed(3));
        if (endAtOnce) EndAction(true);
    }
    void OnUpdate() override { ++updates; }
    void OnStop() override { ++stops; }
};

class Flag : public ConditionTask {
  public:
    bool value = true;
    int enables = 0;
    int disables = 0;

  protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    bool OnCheck() override { return value; }
};

TEST_F(GraphRuntimeTest, TasksRunUntilTheyEndOrTheGraphStopsThem) {
    auto* owner = SceneObject::Create("Owner")->AddComponent<GraphOwner>();
    Graph& g = owner->GetGraph();
    auto& quick = g.AddTask<Waiter>();
    auto& slow = g.AddTask<Waiter>();
    auto& broken = g.AddTask<Waiter>();
    auto& flag = g.AddTask<Flag>();
    quick.endAtOnce = true;
    broken.initError = "no target";
    std::vector<std::string> events;
    g.onGraphEvent().Add(this, 1, [&](std::string_view name, const Boxed& value) {
        events.push_back(std::string(name) + "=" + std::to_string(value.Unbox<int>()));
    });
    owner->StartGraph();

    EXPECT_EQ(quick.Execute(), TaskStatus::Success);
    EXPECT_EQ(slow.Execute(), TaskStatus::Running);
    // Executing a running task does not begin it again. That is why only two events arrive below:
    // one from `quick`, one from `slow`, none from `broken`.
    EXPECT_EQ(slow.Execute(), TaskStatus::Running);
    EXPECT_EQ(broken.Execute(), TaskStatus::Error);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Waiter: no target"}));
    EXPECT_EQ(events, (std::vector<std::string>{"Began=3", "Began=3"}));
    EXPECT_TRUE(flag.Check());
    EXPECT_TRUE(flag.Check());
    EXPECT_EQ(flag.enables, 1);
    // Updates come from the running graph's frames, not from Execute: two frames give `slow` two,
    // and the finished `quick` gets none.
    Step(2);
    EXPECT_EQ(slow.updates, 2);
    EXPECT_EQ(quick.updates, 0);

    owner->StopGraph(true);
    // The task was interrupted, so it ends as a failure although the graph itself stopped with
    // success.
    EXPECT_EQ(slow.Status(), TaskStatus::Failure);
    EXPECT_EQ(slow.stops, 1);
    EXPECT_EQ(quick.stops, 1);
    EXPECT_EQ(flag.disables, 1);
    EXPECT_FALSE(flag.IsEnabled());
}

class Plain : public FlowNode {
  public:
    // NodeRegistry::Register picks this member up by its name. A class without it registers with
    // null metadata.
    static constexpr NodeMetadata kMetadata{.category = "Tests/Plain", .color = "ff0000"};
};
template <class T>
class Generic : public FlowNode {};

TEST_F(GraphRuntimeTest, TheRegistryFindsNodesByClassNameAndValueForm) {
    // An enumeration over int32_t is served by the form that holds its value as int32_t.
    enum class Mode : int32_t { A, B };
    NodeRegistry::Register<Plain>("Plain");
    NodeRegistry::Register<Generic<float>>("Generic", TypeOf<float>());
    NodeRegistry::Register<Generic<Ref<SceneObject>>>("Generic", TypeOf<ObjectForm>());
    NodeRegistry::Register<Generic<int32_t>>("Generic", TypeOf<EnumForm>());

    EXPECT_NE(dynamic_cast<Plain*>(NodeRegistry::Create("Plain").get()), nullptr);
    EXPECT_STREQ(NodeRegistry::Find("Plain")->metadata->category, "Tests/Plain");
    EXPECT_NE(dynamic_cast<Generic<float>*>(NodeRegistry::Create("Generic", TypeOf<float>()).get()), nullptr);
    // Transform has no registration of its own. Its form is the shared object form, so the node
    // made is the one over Ref<SceneObject>; std::string below takes the same path.
    EXPECT_NE(
        dynamic_cast<Generic<Ref<SceneObject>>*>(NodeRegistry::Create("Generic", TypeOf<Transform>()).get()),
        nullptr);
    EXPECT_NE(dynamic_cast<Generic<Ref<SceneObject>>*>(
                  NodeRegistry::Create("Generic", TypeOf<std::string>()).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<Generic<int32_t>*>(NodeRegistry::Create("Generic", TypeOf<Mode>()).get()),
              nullptr);
    // bool is neither an object nor an enumeration and has no form registered here, so there is
    // nothing to fall back on.
    EXPECT_THROW(NodeRegistry::Create("Generic", TypeOf<bool>()), KeyNotFoundError);
    EXPECT_EQ(NodeRegistry::Forms("Generic").size(), 3u);

    EXPECT_EQ(TitleTypeName<bool>(), "Boolean");
    EXPECT_EQ(TitleTypeName<int32_t>(), "Int32");
    EXPECT_EQ(TitleTypeName<float>(), "Single");
    EXPECT_EQ(TitleTypeName<std::string>(), "String");
    EXPECT_EQ(TitleTypeName<std::vector<int>>(), "IList`1");
    EXPECT_EQ(TitleTypeName<Vector3>(), "Vector3");
    EXPECT_EQ(TitleTypeName<Ref<Transform>>(), "Transform");
    // The handle is stripped first, then the outer arguments are counted: int and Couple<int,
    // float> make 2. The outer parentheses protect the commas from the macro.
    EXPECT_EQ((TitleTypeName<std::shared_ptr<Couple<int, Couple<int, float>>>>()), "Couple`2");
}

}  // namespace
}  // namespace platform
