#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/graph/GraphBlackboard.h"
#include "framework/graph/nodes/DetectorNodes.h"
#include "framework/graph/nodes/EventSignalNodes.h"
#include "framework/graph/nodes/InOutFlowNode.h"
#include "framework/graph/nodes/TypedVariableNodes.h"
#include "framework/graph/nodes/VariableNodes.h"
#include "platform/core/LifetimeToken.h"
#include "platform/graph/BBParameter.h"
#include "platform/graph/GraphOwner.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/testing/AllocationCount.h"

namespace {

constexpr int kGraphs = 100;
constexpr int kVariables = 10;

// Reads its variable, writes it back one higher and passes the flow on.
class Increment : public varnel::InOutFlowNode {
  public:
    platform::BBParameter<float> variable;

  protected:
    void In(platform::Flow flow) override {
        variable.SetValue(Blackboard(), variable.Value(Blackboard()) + 1.0f);
        _out->Call(flow);
    }
};

// Starts one fresh flow per output; stands for the outside callbacks of event nodes.
class Source : public platform::EventNode {
  public:
    std::array<platform::FlowOutput*, kVariables> outs{};
    void Fire() const {
        for (platform::FlowOutput* out : outs) out->Call(platform::Flow::Fresh());
    }

  protected:
    void RegisterPorts() override {
        for (int i = 0; i < kVariables; ++i)
            outs[static_cast<size_t>(i)] = &AddFlowOutput("Out " + std::to_string(i));
    }
};

struct Listener : platform::LifetimeToken {
    float sum = 0;
    void OnValue(const float& v) { sum += v; }
};

// 100 running graphs, each with a blackboard of 10 float variables and 10 nodes linked to them.
struct Scene {
    explicit Scene(bool listened) {
        world.MakeCurrent();
        world.SetPlaying(true);
        for (int g = 0; g < kGraphs; ++g) {
            auto* object = platform::SceneObject::Create("Graph " + std::to_string(g));
            auto* blackboard = object->AddComponent<varnel::GraphBlackboard>();
            auto* owner = object->AddComponent<platform::GraphOwner>();
            owner->SetBlackboard(blackboard);
            platform::Graph& graph = owner->GetGraph();
            auto& source = graph.AddNode<Source>();
            for (int i = 0; i < kVariables; ++i) {
                const std::string name = "Value " + std::to_string(i);
                auto& variable = blackboard->Add<float>(name, 0.0f);
                if (listened) variable.onVariableValueChanged().Add<&Listener::OnValue>(listener);
                auto& node = graph.AddNode<Increment>();
                node.variable.Link(name);
                graph.Connect(source, "Out " + std::to_string(i), node, "In");
            }
            owner->StartGraph();
            sources.push_back(&source);
        }
    }
    void Frame() const {
        for (const Source* source : sources) source->Fire();
    }

    platform::World world;
    Listener listener;
    std::vector<const Source*> sources;
};

void ReportAllocations(benchmark::State& state, size_t before) {
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(platform::testing::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}

// One frame: 100 graphs x 10 fresh flows, each reading and writing one graph variable by name.
void BM_GraphFrame(benchmark::State& state) {
    Scene scene(state.range(0) != 0);
    scene.Frame();  // warm
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) scene.Frame();
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(scene.listener.sum);
    state.SetItemsProcessed(state.iterations() * kGraphs * kVariables);
}
BENCHMARK(BM_GraphFrame)->Arg(0)->Arg(1);

// The floor: the same reads and writes on plain floats in a loop.
void BM_PlainLoop(benchmark::State& state) {
    std::vector<std::array<float, kVariables>> values(kGraphs);
    for (auto _ : state) {
        for (auto& graph : values) {
            for (float& value : graph) value = value + 1.0f;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kGraphs * kVariables);
}
BENCHMARK(BM_PlainLoop);

constexpr int kListeners = 100;

// Counts the flows that reach it.
class Count : public varnel::InOutFlowNode {
  public:
    int count = 0;

  protected:
    void In(platform::Flow flow) override {
        ++count;
        _out->Call(flow);
    }
};

// One raise of an event asset heard by 100 listener nodes of a running graph, each starting a fresh
// flow into a counting node.
void BM_RaiseHeardByListenerNodes(benchmark::State& state) {
    platform::World world;
    world.MakeCurrent();
    world.SetPlaying(true);
    auto* asset = platform::DataAsset::Create<varnel::EventSignalContainer>("Opened");
    auto* owner = platform::SceneObject::Create("Graph")->AddComponent<platform::GraphOwner>();
    platform::Graph& graph = owner->GetGraph();
    auto& count = graph.AddNode<Count>();
    for (int i = 0; i < kListeners; ++i) {
        auto& listener = graph.AddNode<varnel::EventSignalListenerNode>();
        listener._eventSignal.SetOwnValue(asset);
        graph.Connect(listener, "Invoked", count, "In");
    }
    owner->StartGraph();
    asset->Raise();  // warm
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) asset->Raise();
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(count.count);
    state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(BM_RaiseHeardByListenerNodes);

// The floor: the same 100 counts as direct calls.
void BM_RaiseDirectLoop(benchmark::State& state) {
    std::vector<int> counts(kListeners);
    for (auto _ : state) {
        for (int& count : counts) ++count;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(BM_RaiseDirectLoop);

constexpr int kReads = 1000;
constexpr int kKeys = 10;

// 1,000 reads a frame of "Value" of ten float get nodes over a framework blackboard of ten keys.
struct VariableReads {
    VariableReads() {
        world.MakeCurrent();
        world.SetPlaying(true);
        auto* object = platform::SceneObject::Create("Hero");
        board = object->AddComponent<varnel::ConfigurableBlackboard>();
        auto* owner = object->AddComponent<platform::GraphOwner>();
        for (int k = 0; k < kKeys; ++k) {
            const std::string id = "speed" + std::to_string(k);
            auto* key = platform::DataAsset::Create<varnel::floatCVK>(
                id, [&](varnel::floatCVK& key) { key._id = id; });
            board->SetValueOrCreateNewAndSet(*key, platform::Boxed(1.0f));
            variables.push_back(board->Get<float>(*key));
            auto& node = owner->GetGraph().AddNode<varnel::GetFloatVariable>();
            dynamic_cast<platform::ValueInput<platform::InterfaceRef<varnel::IVariableBlackboard>>&>(
                *node.FindPort("IVariableBlackboard", true))
                .SetValue(board);
            dynamic_cast<platform::ValueInput<platform::Ref<varnel::floatCVK>>&>(*node.FindPort("Key", true))
                .SetValue(key);
            values.push_back(&dynamic_cast<platform::ValueOutput<float>&>(*node.FindPort("Value", false)));
        }
    }

    platform::World world;
    varnel::ConfigurableBlackboard* board = nullptr;
    std::vector<varnel::IVariable<float>*> variables;
    std::vector<const platform::ValueOutput<float>*> values;
};

void BM_GetFloatVariableReads(benchmark::State& state) {
    VariableReads reads;
    float sum = 0;
    for (const auto* value : reads.values) sum += value->Read();  // warm
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < kReads / kKeys; ++i) {
            for (const auto* value : reads.values) sum += value->Read();
        }
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(BM_GetFloatVariableReads);

// The floor: the same reads straight from the variables.
void BM_VariableReadsDirectLoop(benchmark::State& state) {
    VariableReads reads;
    float sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < kReads / kKeys; ++i) {
            for (const auto* variable : reads.variables) sum += variable->Value();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(BM_VariableReadsDirectLoop);

constexpr int kWatched = 200;

// 200 framework variables, each written once a frame. Listened through graph nodes, each change
// starts a fresh flow on "Out Changed" into a counting node; the floor hears the same changes
// through one direct subscriber per variable.
struct WatchedVariables {
    explicit WatchedVariables(bool throughNodes) {
        world.MakeCurrent();
        world.SetPlaying(true);
        auto* key = platform::DataAsset::Create<varnel::floatCVK>(
            "speed", [](varnel::floatCVK& k) { k._id = "speed"; });
        auto* owner = platform::SceneObject::Create("Graph")->AddComponent<platform::GraphOwner>();
        platform::Graph& graph = owner->GetGraph();
        count = &graph.AddNode<Count>();
        owner->StartGraph();
        for (int i = 0; i < kWatched; ++i) {
            variables.push_back(key->CreateVariable(0.0f));
            if (!throughNodes) {
                variables.back()->onVariableValueChanged().Add<&Listener::OnValue>(listener);
                continue;
            }
            auto& node = graph.AddNode<varnel::OnIVariableChanged<float>>();
            dynamic_cast<platform::ValueInput<platform::InterfaceRef<varnel::IVariable<float>>>&>(
                *node.FindPort("IVariable", true))
                .SetValue(variables.back().get());
            graph.Connect(node, "Out Changed", *count, "In");
            node.GetFlowInput("Start Listen")->Call(platform::Flow::Fresh());
        }
    }
    void Frame() {
        value += 1.0f;
        for (const auto& variable : variables) variable->SetValue(value);
    }

    platform::World world;
    Listener listener;
    Count* count = nullptr;
    std::vector<std::shared_ptr<varnel::IVariable<float>>> variables;
    float value = 0.0f;
};

void BM_VariableChangesHeardByListenerNodes(benchmark::State& state) {
    WatchedVariables watched(true);
    watched.Frame();  // warm
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) watched.Frame();
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(watched.count->count);
    state.SetItemsProcessed(state.iterations() * kWatched);
}
BENCHMARK(BM_VariableChangesHeardByListenerNodes);

// The floor: the same writes, each heard by one direct subscriber.
void BM_VariableChangesHeardDirectly(benchmark::State& state) {
    WatchedVariables watched(false);
    watched.Frame();  // warm
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) watched.Frame();
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(watched.listener.sum);
    state.SetItemsProcessed(state.iterations() * kWatched);
}
BENCHMARK(BM_VariableChangesHeardDirectly);

constexpr int kDetectorNodes = 100;
constexpr int kAgents = 200;

struct ColliderCounter : platform::LifetimeToken {
    int count = 0;
    void OnCollider(platform::Collider&) { ++count; }
};

// One trigger's contact pass: 200 agent colliders enter it, then leave it. Heard by 100 detector
// event nodes of a running graph (half on enter, half on exit), each starting a fresh flow into a
// counting node; the floor hears the same contacts through 100 direct subscribers.
struct ContactPass {
    explicit ContactPass(bool throughNodes) {
        world.MakeCurrent();
        world.SetPlaying(true);
        platform::SceneObject* zone = platform::SceneObject::Create("Zone");
        zone->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
        detector = zone->AddComponent<varnel::TriggerDetector>();
        for (int i = 0; i < kAgents; ++i)
            agents.push_back(platform::SceneObject::Create("Agent")->AddComponent<platform::BoxCollider>());
        if (!throughNodes) {
            for (int i = 0; i < kDetectorNodes; ++i) {
                auto& event = i % 2 == 0 ? detector->onTriggerEnter() : detector->onTriggerExit();
                event.Add<&ColliderCounter::OnCollider>(counters[static_cast<size_t>(i)]);
            }
            return;
        }
        auto* owner = platform::SceneObject::Create("Graph")->AddComponent<platform::GraphOwner>();
        platform::Graph& graph = owner->GetGraph();
        count = &graph.AddNode<Count>();
        for (int i = 0; i < kDetectorNodes; ++i) {
            varnel::detail::TriggerDetectorEventNode& node =
                i % 2 == 0 ? static_cast<varnel::detail::TriggerDetectorEventNode&>(
                                 graph.AddNode<varnel::TriggerDetectorEnter>())
                           : graph.AddNode<varnel::TriggerDetectorExit>();
            node.TriggerDetector.SetOwnValue(detector);
            graph.Connect(node, "Out Invoked", *count, "In");
        }
        owner->StartGraph();
    }
    void Pass() const {
        for (platform::Collider* agent : agents) detector->OnTriggerEnter(*agent);
        for (platform::Collider* agent : agents) detector->OnTriggerExit(*agent);
    }

    platform::World world;
    varnel::TriggerDetector* detector = nullptr;
    std::vector<platform::Collider*> agents;
    std::array<ColliderCounter, kDetectorNodes> counters;
    Count* count = nullptr;
};

void RunContactPass(benchmark::State& state, bool throughNodes) {
    ContactPass pass(throughNodes);
    pass.Pass();  // warm
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) pass.Pass();
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(pass.counters[0].count);
    state.SetItemsProcessed(state.iterations() * kAgents * kDetectorNodes);
}

void BM_ContactPassHeardByDetectorNodes(benchmark::State& state) { RunContactPass(state, true); }
BENCHMARK(BM_ContactPassHeardByDetectorNodes);

// The floor: the same contacts, each heard by the same number of direct subscribers.
void BM_ContactPassHeardDirectly(benchmark::State& state) { RunContactPass(state, false); }
BENCHMARK(BM_ContactPassHeardDirectly);

// Building a chain of counting nodes, each linked to the next, and letting it go: the time grows
// with the nodes and links, so 16 times the nodes costs about 16 times as much.
void BM_BuildChain(benchmark::State& state) {
    const auto nodes = static_cast<size_t>(state.range(0));
    // The memory of a graph let go stays with the process, so each size builds on a warm heap rather
    // than on pages the system hands out again at every build.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    for (auto _ : state) {
        platform::Graph graph;
        platform::FlowNode* last = &graph.AddNode<Count>();
        for (size_t i = 1; i < nodes; ++i) {
            platform::FlowNode& next = graph.AddNode<Count>();
            graph.Connect(*last, "Out", next, "In");
            last = &next;
        }
        benchmark::DoNotOptimize(graph.Nodes().size());
    }
}
BENCHMARK(BM_BuildChain)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
