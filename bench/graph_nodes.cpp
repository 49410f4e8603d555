#include <benchmark/benchmark.h>

#include <memory>

#include "framework/foundation/collections/CallbackedList.h"
#include "framework/graph/GraphBlackboard.h"
#include "framework/graph/nodes/ListNodes.h"
#include "framework/graph/nodes/SwitchObject.h"
#include "framework/graph/nodes/TypedVariableNodes.h"
#include "platform/graph/GraphOwner.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"
#include "platform/testing/AllocationCount.h"

namespace {

constexpr int kFlows = 1000;

// Starts one fresh flow per call; stands for the outside callback of an event node.
class Source : public platform::EventNode {
  public:
    void Fire() const { _out->Call(platform::Flow::Fresh()); }

  protected:
    void RegisterPorts() override { _out = &AddFlowOutput("Out"); }

  private:
    platform::FlowOutput* _out = nullptr;
};

// A new value at every read, so every set really changes its variable.
class Counter : public platform::ValueNode {
  public:
    float next = 0.0f;

  protected:
    void RegisterPorts() override {
        AddValueOutput<float>("Value", [this] { return next += 1.0f; });
    }
};

template <class T>
platform::ValueInput<T>& Input(platform::FlowNode& node, const char* name) {
    return dynamic_cast<platform::ValueInput<T>&>(*node.FindPort(name, true));
}

// One running graph on a graph blackboard: each flow sets a float variable by key, branches on a
// value with two cases, adds an element to an observable list that a registered event node hears,
// and removes it again.
struct Scene {
    Scene() {
        world.MakeCurrent();
        world.SetPlaying(true);
        auto* object = platform::SceneObject::Create("Graph");
        blackboard = object->AddComponent<varnel::GraphBlackboard>();
        auto* owner = object->AddComponent<platform::GraphOwner>();
        owner->SetBlackboard(blackboard);
        key = platform::DataAsset::Create<varnel::floatCVK>("speed",
                                                            [](varnel::floatCVK& key) { key._id = "speed"; });
        blackboard->Add<float>("speed", 0.0f);
        list->Add(0);

        platform::Graph& graph = owner->GetGraph();
        source = &graph.AddNode<Source>();
        auto& counter = graph.AddNode<Counter>();
        auto& set = graph.AddNode<varnel::SetFloatVariable>();
        Input<platform::InterfaceRef<varnel::IVariableBlackboard>>(set, "IVariableBlackboard")
            .SetValue(blackboard);
        Input<platform::Ref<varnel::floatCVK>>(set, "Key").SetValue(key);
        graph.Connect(counter, "Value", set, "Value Set");
        auto& branch = graph.AddNode<varnel::SwitchObject<int>>();
        branch.caseCount = 2;
        branch.GatherPorts();
        Input<int>(branch, "Case 0").SetValue(0);
        Input<int>(branch, "Case 1").SetValue(1);
        Input<int>(branch, "Value").SetValue(1);
        auto& add = graph.AddNode<varnel::AddIListElement<int>>();
        auto& remove = graph.AddNode<varnel::RemoveIListElement<int>>();
        auto& heard = graph.AddNode<varnel::OnAddItemToList<int>>();
        for (platform::FlowNode* node :
             {static_cast<platform::FlowNode*>(&add), static_cast<platform::FlowNode*>(&remove)}) {
            Input<std::shared_ptr<varnel::IList<int>>>(*node, "IList").SetValue(list);
            Input<int>(*node, "Element").SetValue(7);
        }
        Input<std::shared_ptr<varnel::ICallbackedList<int>>>(heard, "IList").SetValue(list);
        graph.Connect(*source, "Out", set, "Set Value");
        graph.Connect(set, "Out Set Value", branch, "In");
        graph.Connect(branch, "1", add, "Add");
        graph.Connect(add, "Out Added", remove, "Remove");
        graph.Connect(*source, "Out", heard, "Register");
        owner->StartGraph();
        source->Fire();  // registers the list event node once
        graph.Disconnect(*source, "Out", heard, "Register");
    }
    void Frame() const {
        for (int i = 0; i < kFlows; ++i) source->Fire();
    }

    platform::World world;
    varnel::GraphBlackboard* blackboard = nullptr;
    varnel::floatCVK* key = nullptr;
    std::shared_ptr<varnel::CallbackedList<int>> list = std::make_shared<varnel::CallbackedList<int>>();
    Source* source = nullptr;
};

void ReportAllocations(benchmark::State& state, size_t before) {
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(platform::testing::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}

// One frame: 1,000 flows through the set, switch and list nodes.
void BM_GraphNodeFlows(benchmark::State& state) {
    Scene scene;
    scene.Frame();  // warm
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) scene.Frame();
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * kFlows);
}
BENCHMARK(BM_GraphNodeFlows);

// The floor: 1,000 direct writes of a new value into the same graph variable, found once.
void BM_DirectVariableWrites(benchmark::State& state) {
    Scene scene;
    varnel::IVariable<float>& variable = *scene.blackboard->Get<float>(*scene.key);
    float next = 0.0f;
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < kFlows; ++i) variable.SetValue(next += 1.0f);
    }
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * kFlows);
}
BENCHMARK(BM_DirectVariableWrites);

// The same work by hand, for the cost of the graph itself: look the variable up by its key and
// write it, compare the value with two cases, add the element to a list and remove it again.
void BM_SameWorkByHand(benchmark::State& state) {
    Scene scene;
    varnel::CallbackedList<int> list;
    list.Add(0);
    list.Add(7);  // warm
    list.Remove(7);
    const int cases[] = {0, 1};
    volatile int value = 1;
    float next = 0.0f;
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < kFlows; ++i) {
            scene.key->Get(*scene.blackboard)->SetValue(next += 1.0f);
            for (int c : cases) {
                if (c != value) continue;
                list.Add(7);
                list.Remove(7);
            }
        }
    }
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * kFlows);
}
BENCHMARK(BM_SameWorkByHand);

}  // namespace
