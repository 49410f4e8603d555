// A store page of 60 tiles, each keeping its obtainable flag and its owned flag from the player
// inventory, answering one currency change per frame: the balance steps across the price, so
// every tile's flag flips. Beside it the floor: 60 bare count reads of the same inventory. The
// "allocations" counter reports heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchKit.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/ScriptableVariableBlackboard.h"
#include "framework/ui/InventoryData.h"
#include "framework/ui/store/StoreDisplayerHandlers.h"
#include "framework/ui/store/StorePurchases.h"
#include "platform/core/Boxed.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/World.h"
#include "platform/testing/AllocationCount.h"

namespace {

constexpr int kTiles = 60;

// One player inventory serves all the tiles. Each tile has a board of its own with its flags, an
// item board that holds the price, and two states that find the inventory through the player's key
// and write to the flags.
struct Page {
    Page() {
        platform::StaticReset::ResetAll();
        world.MakeCurrent();
        world.SetPlaying(true);
        auto* playerKey = platform::DataAsset::Create<varnel::BlackboardKey>("Player");
        playerKey->SetVariableConfigKeyID("Player");
        auto* player =
            platform::SceneObject::Create("Player")->AddComponent<varnel::ConfigurableBlackboard>();
        // The inventory already exists here, because default member initializers run before the
        // constructor body.
        auto* inventoryKey = bench::Bind<varnel::InventoryDataCVK>(*player, "Inventory", inventory);
        // The tiles are given the key, not the player's board, so the board is registered before
        // any tile's state is entered.
        varnel::GlobalBlackboardKeeper::Add(*playerKey, *player);
        auto* coin =
            platform::DataAsset::Create<varnel::ItemKeyProvider>("coin", [](auto& p) { p.SetKey("coin"); });
        // The keys are shared by all tiles; the values stay apart because each tile looks them up
        // on its own board.
        auto* cost = bench::MakeKey<varnel::floatCVK>("Cost");
        auto* obtainable = bench::MakeKey<varnel::boolCVK>("Obtainable");
        auto* obtained = bench::MakeKey<varnel::boolCVK>("Obtained");
        auto* itemKey = bench::MakeKey<varnel::stringCVK>("ItemKey");
        auto* itemBoard = bench::MakeKey<varnel::IVariableBlackboardCVK>("ItemBoard");
        // One below the price of 10 set on each item, so the page starts unaffordable and a single
        // coin more crosses the threshold.
        inventory->SetItemCount("coin", 9);
        for (int i = 0; i < kTiles; ++i) {
            auto* data = platform::DataAsset::Create<varnel::ScriptableVariableBlackboard>("Item");
            // The price sits on the item's board, not on the tile's. A state reaches it in two
            // steps: the tile's board gives the item board, which gives the cost.
            data->SetValueOrCreateNewAndSet(*cost, platform::Boxed(10.0f));
            auto* object = platform::SceneObject::Create("Tile");
            auto* board = object->AddComponent<varnel::ConfigurableBlackboard>();
            board->AddAndCreate<bool>(*obtainable, false);
            board->AddAndCreate<bool>(*obtained, false);
            // Distinct names, item0 to item59. Only "coin" is ever put in the inventory, so no
            // tile's item becomes owned.
            board->AddAndCreate<std::string>(*itemKey, "item" + std::to_string(i));
            board->AddAndCreate<platform::InterfaceRef<varnel::IVariableBlackboard>>(*itemBoard, data);
            auto* tile = object->AddComponent<bench::Ticking>();
            tile->_varnelVariableBlackboard = board;
            auto* keeper = object->AddComponent<varnel::StoreItemObtainableHandlerState>();
            keeper->_itemBlackboardCVK = itemBoard;
            keeper->_playerInventoryKey = playerKey;
            keeper->_playerInventoryCVK = inventoryKey;
            keeper->_currencyKey = coin;
            keeper->_costCVK = cost;
            keeper->_isObtainableCVK = obtainable;
            // Entered last, once the state's fields are filled and the tile has its board with the
            // variables those keys name.
            keeper->CheckoutEnter(tile);
            auto* seller = object->AddComponent<varnel::StoreItemPurchaseHandlerState>();
            seller->_itemBlackboardCVK = itemBoard;
            seller->_playerInventoryKey = playerKey;
            seller->_playerInventoryCVK = inventoryKey;
            seller->_currencyKey = coin;
            seller->_costCVK = cost;
            seller->_isObtainableCVK = obtainable;
            seller->_isObtainedCVK = obtained;
            seller->_itemKeyCVK = itemKey;
            seller->CheckoutEnter(tile);
            // Fetched once here, so the check after the run can read each flag without a lookup.
            flags.push_back(obtainable->Get(*board));
        }
    }
    platform::World world;
    std::shared_ptr<varnel::InventoryData> inventory = std::make_shared<varnel::InventoryData>();
    // Borrowed from the tiles' boards, in tile order. They are valid only as long as the world
    // that holds the tiles.
    std::vector<varnel::IVariable<bool>*> flags;
};

template <class F>
void Frames(benchmark::State& state, F&& frame) {
    // An even number of warm frames matters to callers that alternate their step: from 9 the
    // balance goes 10, 9, 10, 9, so timing starts from the same balance and direction as the
    // warm-up.
    for (int warm = 0; warm < 4; ++warm) frame();
    // Read after the warm frames, so building the page and the first answers stay out of the
    // average.
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) frame();
    const size_t allocations = platform::testing::AllocationCount() - before;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void StorePageCurrencyChange(benchmark::State& state) {
    Page page;
    int step = 1;
    Frames(state, [&] {
        // The world is not stepped in the frame, so the time is that of the inventory change and
        // whatever it sets off directly.
        page.inventory->AddItem("coin", step);
        step = -step;
    });
    // Checks the state the last frame left: after an odd number of frames the balance is 10 and
    // every flag must be true, after an even number it is 9 and every flag must be false. The 10
    // repeats the cost given to the items, so the two have to change together.
    for (varnel::IVariable<bool>* flag : page.flags)
        if (flag->Value() != (page.inventory->GetItemCount("coin") >= 10))
            state.SkipWithError("a tile missed the change");
}
BENCHMARK(StorePageCurrencyChange);

// The same change well above the price: every tile answers, no flag flips.
void StorePageCurrencyChangeAboveThePrice(benchmark::State& state) {
    Page page;
    // Lifts the balance from 9 to 29 before the warm frames, so the one flip to obtainable is not
    // timed. The frames then move between 30 and 29, both above the price of 10.
    page.inventory->AddItem("coin", 20);
    int step = 1;
    Frames(state, [&] {
        page.inventory->AddItem("coin", step);
        step = -step;
    });
}
BENCHMARK(StorePageCurrencyChangeAboveThePrice);

// The floor: 60 bare count reads of the currency.
void StorePageCurrencyChangeFloor(benchmark::State& state) {
    Page page;
    // Built once outside the frame, so no read has to make a string from a literal.
    const std::string coin = "coin";
    int sum = 0;
    Frames(state, [&] {
        for (int i = 0; i < kTiles; ++i) sum += page.inventory->GetItemCount(coin);
        benchmark::DoNotOptimize(sum);
    });
}
BENCHMARK(StorePageCurrencyChangeFloor);

}  // namespace
