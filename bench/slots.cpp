// Cost of one frame of 200 characters, each starting a child main through its delegated main
// runner that claims two body slots (validated, occupied) and cancelling it again (released),
// beside a plain loop that marks and clears two slots per character in an array. The
// "allocations" counter reports heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/runner/RodiDelegatedMainRunnerDataSet.h"
#include "framework/character/slots/SlotDataSets.h"
#include "framework/character/slots/SlotRunnerStates.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "framework/mains/datasets/KespRelationDataSet.h"
#include "framework/mains/datasets/MBDataSetRegistry.h"
#include "framework/mains/tests/TickingActor.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/World.h"
#include "platform/testing/AllocationCount.h"

namespace {

constexpr int kCharacters = 200;
constexpr float kFrame = 1.0f / 60.0f;

// The engine log lines of every claim and release go nowhere.
class QuietSink : public platform::ILogSink {
  public:
    void Write(const platform::LogEntry&) override {}
};

// A child main that claims the slots its template names and, as a pooled ability does, stops at
// its cancel and goes back to its pool.
class SlotChild : public platform::Cloneable<SlotChild, varnel::testing::TickingActor> {
  public:
    SlotChild() = default;
    SlotChild(const SlotChild& o) : Cloneable(o), occupier(o.occupier) {}
    varnel::KespMainUsedMainDataSet used;
    varnel::KespRelationDataSet relations;
    varnel::RodiSlotOccupierDataSet occupier;

    void PreparePrefabData() override {
        TickingActor::PreparePrefabData();
        InstallOccupier();
    }
    void Stop() override {
        TickingActor::Stop();
        if (varnel::GOPoolMember* member = PoolMember()) member->ReturnPool();
    }

  protected:
    void InitializeAction() override {
        TickingActor::InitializeAction();
        used._stopOnFinish = true;
        varnel::MBDataSetRegistry<varnel::KespMainUsedMainDataSet>::AddData(*this, used);
        varnel::MBDataSetRegistry<varnel::KespRelationDataSet>::AddData(*this, relations);
        _poolMember = GetSceneObject()->GetComponent<varnel::GOPoolMember>();
        InstallOccupier();
    }

  private:
    void InstallOccupier() {
        if (!varnel::MBDataSetRegistry<varnel::RodiSlotOccupierDataSet>::ContainsData(*this))
            varnel::MBDataSetRegistry<varnel::RodiSlotOccupierDataSet>::AddData(*this, occupier);
    }
};

// A user that hands out copies of templates from its pool.
class User : public platform::Cloneable<User, varnel::testing::TickingActor> {
  public:
    varnel::IGameObjectPoolKeeper* GOPool() override { return pool; }
    varnel::IGameObjectPoolKeeper* pool = nullptr;
};

// The data sets of one character, kept apart from the scene so they outlive its teardown.
struct CharacterData {
    varnel::RodiRunningMainListDataSet list;
    varnel::RodiRunningMainDictionaryDataSet dictionary;
    varnel::KespRelationDataSet relations;
    varnel::RodiDelegatedMainRunnerDataSet runner;
    varnel::RodiOccupiableSlotDataSet slots;
};

varnel::GenericKey* Key(const std::string& id) {
    return platform::DataAsset::Create<varnel::GenericKey>(id,
                                                           [&](varnel::GenericKey& key) { key.SetID(id); });
}

struct Crowd {
    Crowd() {
        platform::StaticReset::ResetAll();
        world.MakeCurrent();
        world.SetPlaying(true);
        previousSink = platform::Log::SetSink(&quiet);
        swing = platform::Template::Create("Swing");
        auto* child = swing->Root()->AddComponent<SlotChild>();
        child->occupier._occupiedSlots = {{Key("RightHand"), 1, false}, {Key("Torso"), 1, false}};
        swing->Root()->AddComponent<varnel::GOPoolMember>()->SetPrefabID("Swing");
        for (int i = 0; i < kCharacters; ++i) {
            auto& data = *datas.emplace_back(std::make_unique<CharacterData>());
            platform::SceneObject* object = platform::SceneObject::Create("Character");
            auto* user = object->AddComponent<User>();
            auto* keeper =
                platform::SceneObject::Create("Pool")->AddComponent<varnel::PMDefaultHandledGameObjectPool>();
            keeper->DefaultFactory = std::make_shared<varnel::DefaultGameObjectPoolFactory>();
            user->pool = keeper;
            user->SetVariableBlackboard(object->AddComponent<varnel::ConfigurableBlackboard>());
            user->InitializeIfNot();
            varnel::MBDataSetRegistry<varnel::KespRelationDataSet>::AddData(*user, data.relations);
            varnel::MBDataSetRegistry<varnel::RodiRunningMainListDataSet>::AddData(*user, data.list);
            varnel::MBDataSetRegistry<varnel::RodiRunningMainDictionaryDataSet>::AddData(*user,
                                                                                         data.dictionary);
            varnel::MBDataSetRegistry<varnel::RodiDelegatedMainRunnerDataSet>::AddData(*user, data.runner);
            varnel::MBDataSetRegistry<varnel::RodiOccupiableSlotDataSet>::AddData(*user, data.slots);
            object->AddComponent<varnel::RodiDMRSlotValidatorState>()->CheckoutEnter(user);
            object->AddComponent<varnel::RodiDMRSlotOccupyAndReleaseState>()->CheckoutEnter(user);
        }
    }
    ~Crowd() {
        platform::Log::SetSink(previousSink);
        platform::StaticReset::ResetAll();
    }
    void Frame() {
        for (auto& data : datas) {
            data->runner.RequestStartMain(
                varnel::DMRRequestStartSendArgs{"Mind", "Swing", swing->Root(), {}, {}});
            data->runner.RequestCancelMain("Mind", "Swing");
        }
        world.Step(kFrame);
    }

    // Declared first: torn down after the world.
    std::vector<std::unique_ptr<CharacterData>> datas;
    platform::World world;
    QuietSink quiet;
    platform::ILogSink* previousSink = nullptr;
    platform::Template* swing = nullptr;
};

void CharactersClaimAndReleaseTwoSlots(benchmark::State& state) {
    Crowd crowd;
    // Warm: twenty seconds, so the pools' usage window has filled once.
    for (int i = 0; i < 1200; ++i) crowd.Frame();
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) crowd.Frame();
    const size_t allocations = platform::testing::AllocationCount() - before;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(CharactersClaimAndReleaseTwoSlots);

// The floor: per character two slots marked held and cleared again in a plain array.
void PlainLoopFloor(benchmark::State& state) {
    struct Plain {
        int holder[2] = {-1, -1};
        int claims = 0;
    };
    std::vector<Plain> plains(kCharacters);
    for (auto _ : state) {
        for (Plain& p : plains) {
            for (int& slot : p.holder)
                if (slot < 1) slot = 1;
            ++p.claims;
            for (int& slot : p.holder) slot = -1;
        }
        benchmark::DoNotOptimize(plains.data());
    }
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(PlainLoopFloor);

}  // namespace
