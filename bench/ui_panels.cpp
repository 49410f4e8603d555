// Cost of the keyed UI panels and the player inventory. A frame of the menu: one open request to
// five panel groups of ten panel actors each, which closes the group's visible panel and opens
// the requested one (instant phases), beside the floor of its signal skeleton on bare events. A
// frame of the inventory: 1,000 count changes with ten listeners on the change event, beside the
// floor of the same raises of a bare event. Both report heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/InventoryData.h"
#include "framework/ui/panels/tests/PanelGroupScene.h"
#include "platform/core/Event.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"
#include "platform/testing/AllocationCount.h"

namespace {

constexpr int kGroups = 5;
constexpr int kPanelsPerGroup = 10;
constexpr int kChanges = 1000;
constexpr int kListeners = 10;
constexpr int kItemKeys = 100;

using namespace varnel;

template <class T>
T* Asset(const std::string& name) {
    return platform::DataAsset::Create<T>(name);
}

struct Menu {
    Menu() {
        platform::StaticReset::ResetAll();
        world.MakeCurrent();
        world.SetPlaying(true);
        world.Step(1.0f / 60.0f);
        scene = std::make_unique<testing::PanelGroupScene>();
        testing::PanelGroupSignals& signals = scene->signals;
        request = signals.openRequest = Asset<PanelRequestSignalContainer>("Open");
        for (auto** command :
             {&signals.open, &signals.openImmediate, &signals.close, &signals.closeImmediate})
            *command = Asset<PanelCommandSignalContainer>("Command");
        for (auto** event : {&signals.appearing, &signals.visible, &signals.hiding, &signals.hidden})
            *event = Asset<PanelEventSignalContainer>("Event");
        for (int g = 0; g < kGroups; ++g) {
            std::vector<UIPanelKey*> groupKeys;
            for (int p = 0; p < kPanelsPerGroup; ++p) {
                groupKeys.push_back(Asset<UIPanelKey>("Panel"));
                scene->Panel(groupKeys.back(), 0.0f);
            }
            testing::PanelGroupScene::Start(scene->MakeGroup(groupKeys, groupKeys.front()));
            keys.insert(keys.end(), groupKeys.begin(), groupKeys.end());
        }
    }

    // Opens a panel of the next group, without waiting.
    void Frame() {
        next = (next + kPanelsPerGroup + 1) % static_cast<int>(keys.size());
        PanelRequestArg arg;
        arg.PanelKey = keys[static_cast<size_t>(next)];
        request->Raise(arg);
    }

    platform::World world;
    std::unique_ptr<testing::PanelGroupScene> scene;
    PanelRequestSignalContainer* request = nullptr;
    std::vector<UIPanelKey*> keys;
    int next = 0;
};

// Runs the frame warm, then times it and reports the allocations per frame.
template <class Frame>
void TimeFrames(benchmark::State& state, Frame&& frame, int warmFrames) {
    for (int i = 0; i < warmFrames; ++i) frame();
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) frame();
    state.counters["new_per_frame"] = static_cast<double>(platform::testing::AllocationCount() - before) /
                                      static_cast<double>(state.iterations());
}

void FiftyPanelsInFiveGroupsOneRequestPerFrame(benchmark::State& state) {
    Menu menu;
    TimeFrames(
        state, [&] { menu.Frame(); }, 2 * kGroups * kPanelsPerGroup);
}
BENCHMARK(FiftyPanelsInFiveGroupsOneRequestPerFrame);

// The floor of the menu frame: its signal skeleton on bare events. The request reaches five group
// listeners; the group that holds the key raises an open and a close command, each heard by fifty
// panel listeners that compare their key.
struct BareMenu {
    struct Panel {
        void OnCommand(int key) { hits += key == own ? 1 : 0; }
        int own = 0;
        int hits = 0;
    };
    struct Group {
        void OnRequest(int key) {
            if (key / kPanelsPerGroup != index) return;
            commands->Raise(key);
            commands->Raise(visible);
            visible = key;
        }
        int index = 0;
        int visible = 0;
        platform::Event<int>* commands = nullptr;
    };

    BareMenu() {
        for (int p = 0; p < kGroups * kPanelsPerGroup; ++p) {
            panels[static_cast<size_t>(p)].own = p;
            commands.Add<&Panel::OnCommand>(platform::OutlivesCallee(panels[static_cast<size_t>(p)]));
        }
        for (int g = 0; g < kGroups; ++g) {
            Group& group = groups[static_cast<size_t>(g)];
            group.index = g;
            group.visible = g * kPanelsPerGroup;
            group.commands = &commands;
            request.Add<&Group::OnRequest>(platform::OutlivesCallee(group));
        }
    }
    void Frame() {
        next = (next + kPanelsPerGroup + 1) % (kGroups * kPanelsPerGroup);
        request.Raise(next);
    }

    std::vector<Panel> panels = std::vector<Panel>(kGroups * kPanelsPerGroup);
    std::vector<Group> groups = std::vector<Group>(kGroups);
    platform::Event<int> request;
    platform::Event<int> commands;
    int next = 0;
};

void FiftyPanelsInFiveGroupsBareEventFloor(benchmark::State& state) {
    BareMenu menu;
    TimeFrames(
        state, [&] { menu.Frame(); }, 2 * kGroups * kPanelsPerGroup);
    benchmark::DoNotOptimize(menu.panels.front().hits);
}
BENCHMARK(FiftyPanelsInFiveGroupsBareEventFloor);

// The listeners keep a running sum so the raise cannot be dropped.
struct Listeners {
    void OnCount(const std::string& key, int count) { sum += count + static_cast<int>(key.size()); }
    int sum = 0;
};

// Keys of the length the keyword pairs give, beyond the short-text buffer.
struct Items {
    Items() {
        for (int i = 0; i < kItemKeys; ++i) keys.push_back("item/keyword=value," + std::to_string(i));
    }
    template <class Event>
    void Listen(Event& event) {
        for (Listeners& listener : listeners)
            event.template Add<&Listeners::OnCount>(platform::OutlivesCallee(listener));
    }
    // One frame: each change of the round goes to the next key.
    template <class Change>
    void Frame(Change&& change) {
        ++round;
        for (int i = 0; i < kChanges; ++i) change(static_cast<size_t>(i % kItemKeys), round & 1 ? 1 : -1);
    }

    std::vector<std::string> keys;
    std::vector<Listeners> listeners = std::vector<Listeners>(kListeners);
    int round = 0;
};

void ThousandInventoryChangesTenListeners(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    Items items;
    InventoryData inventory;
    items.Listen(inventory.onItemChanged());
    for (const std::string& key : items.keys) inventory.SetItemCount(key, 0);
    TimeFrames(
        state,
        [&] { items.Frame([&](size_t index, int amount) { inventory.AddItem(items.keys[index], amount); }); },
        2);
    benchmark::DoNotOptimize(items.listeners.front().sum);
    state.SetItemsProcessed(state.iterations() * kChanges);
}
BENCHMARK(ThousandInventoryChangesTenListeners);

// The floor: the same raises of a bare event with the same listeners, counts in a plain array.
void ThousandBareEventRaisesTenListeners(benchmark::State& state) {
    Items items;
    platform::Event<const std::string&, int> changed;
    items.Listen(changed);
    std::vector<int> counts(kItemKeys, 0);
    TimeFrames(
        state,
        [&] {
            items.Frame([&](size_t index, int amount) {
                counts[index] += amount;
                changed.Raise(items.keys[index], counts[index]);
            });
        },
        2);
    benchmark::DoNotOptimize(items.listeners.front().sum);
    state.SetItemsProcessed(state.iterations() * kChanges);
}
BENCHMARK(ThousandBareEventRaisesTenListeners);

}  // namespace
