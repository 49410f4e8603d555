#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/ModelGlobalBlackboardContainers.h"
#include "framework/foundation/serialization/VSerialization.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/LifetimeToken.h"
#include "platform/io/SaveFiles.h"
#include "platform/io/tests/TempDataFolder.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Boxed;
using IntList = std::shared_ptr<std::vector<int>>;
using Texts = std::vector<std::string>;
const char* const kFile = "ModelPersistentBlackboard.save";

class ModelGlobalBlackboardContainersTest : public platform::testing::WorldFixture {
  protected:
    ModelGlobalBlackboardContainersTest() { VSerialization::RegisterType<IntList>(); }

    static BlackboardKey* BlackboardKeyOf(const std::string& id, bool doNotPersist = false) {
        return platform::DataAsset::Create<BlackboardKey>(id, [&](BlackboardKey& k) {
            k._blackboardId = id;
            k._doNotPersist = doNotPersist;
        });
    }
    // A blackboard holding Health (int) and Scores (a list).
    ConfigurableBlackboard& Board(const std::string& name, int health) {
        auto* board = platform::SceneObject::Create(name)->AddComponent<ConfigurableBlackboard>();
        board->CreateAdd(*healthKey);
        board->CreateAdd(*scoresKey);
        SetHealth(*board, health);
        return *board;
    }
    static int HealthOf(IVariableBlackboard& board) {
        return board.GetBoxed(std::string("Health")).BoxedValue().Unbox<int>();
    }
    static void SetHealth(IVariableBlackboard& board, int value) {
        board.GetBoxed(std::string("Health")).SetBoxedValue(Boxed(value));
    }

    // The shared file, though there, cannot be read until ReadableAgain.
    void Unreadable() const {
        std::filesystem::rename(File(), data.root / "away.save");
        std::filesystem::create_symlink("/proc/self/mem", File());
    }
    void ReadableAgain() const {
        std::filesystem::remove(File());
        std::filesystem::rename(data.root / "away.save", File());
    }
    std::filesystem::path File() const { return data.data / kFile; }

    platform::testing::TempDataFolder data;
    CustomVariableKey<int>* healthKey =
        platform::DataAsset::Create<CustomVariableKey<int>>("Health", [](auto& k) { k._id = "Health"; });
    CustomVariableKey<IntList>* scoresKey =
        platform::DataAsset::Create<CustomVariableKey<IntList>>("Scores", [](auto& k) { k._id = "Scores"; });
    ModelGlobalPersistentBlackboardContainer persistent;
    ModelGlobalRuntimeBlackboardContainer runtime;
};

TEST_F(ModelGlobalBlackboardContainersTest, TheSharedFileKeepsEveryBlackboardThatPersists) {
    BlackboardKey* heroKey = BlackboardKeyOf("Hero");
    BlackboardKey* shopKey = BlackboardKeyOf("Shop");
    BlackboardKey* tempKey = BlackboardKeyOf("Temp", true);
    ConfigurableBlackboard& hero = Board("Hero", 3);
    ConfigurableBlackboard& shop = Board("Shop", 4);
    ConfigurableBlackboard& temp = Board("Temp", 5);
    EXPECT_TRUE(persistent.Register(*heroKey, hero));
    EXPECT_TRUE(persistent.Register(*shopKey, shop));
    EXPECT_TRUE(persistent.Register(*tempKey, temp));
    persistent.WriteToFile();
    EXPECT_EQ(platform::SaveFiles::GetKeys(kFile),
              (Texts{"Hero_Health", "Hero_Scores", "Shop_Health", "Shop_Scores"}));
    // The entry holds the boxed value in the facility's own form.
    EXPECT_EQ(platform::SaveFiles::LoadJson("Shop_Health", kFile)->get<Boxed>().Unbox<int>(), 4);

    for (ConfigurableBlackboard* board : {&hero, &shop, &temp}) SetHealth(*board, 0);
    platform::SaveFiles::SaveJson("Temp_Health", nlohmann::json(Boxed(9)), kFile);
    persistent.ReadFromFile();
    EXPECT_EQ(HealthOf(hero), 3);
    EXPECT_EQ(HealthOf(shop), 4);
    EXPECT_EQ(HealthOf(temp), 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ModelGlobalBlackboardContainersTest, AVariableWithoutAnEntryKeepsTheSameObject) {
    BlackboardKey* heroKey = BlackboardKeyOf("Hero");
    ConfigurableBlackboard& hero = Board("Hero", 3);
    persistent.Register(*heroKey, hero);
    IntList before = hero.GetBoxed(std::string("Scores")).BoxedValue().Unbox<IntList>();
    persistent.ReadSpecificFromFile(*heroKey);
    EXPECT_EQ(hero.GetBoxed(std::string("Scores")).BoxedValue().Unbox<IntList>(), before);
    EXPECT_EQ(HealthOf(hero), 3);
}

TEST_F(ModelGlobalBlackboardContainersTest, OneWriteFollowsTheKeyPassedInAndLeftEntriesStay) {
    BlackboardKey* heroKey = BlackboardKeyOf("Hero");
    BlackboardKey* sameIdNoPersist = BlackboardKeyOf("Hero", true);
    ConfigurableBlackboard& hero = Board("Hero", 3);
    persistent.Register(*heroKey, hero);
    persistent.WriteSpecificToFile(*sameIdNoPersist);
    EXPECT_FALSE(platform::SaveFiles::Exists(kFile));
    persistent.WriteSpecificToFile(*heroKey);
    EXPECT_TRUE(platform::SaveFiles::KeyExists("Hero_Health", kFile));

    EXPECT_TRUE(persistent.Unregister(*heroKey));
    SetHealth(hero, 8);
    persistent.WriteToFile();
    EXPECT_EQ(platform::SaveFiles::LoadJson("Hero_Health", kFile)->get<Boxed>().Unbox<int>(), 3);
}

// A key that is no engine asset, whose death the table can see.
struct PlainKey : IBlackboardKey, platform::LifetimeToken {
    std::string BlackboardID() const override { return "Plain"; }
    bool DoNotPersist() const override { return true; }
};

TEST_F(ModelGlobalBlackboardContainersTest, APlainKeyDestroyedWithoutUnregisteringReadsAbsent) {
    detail::BlackboardIdTable table;
    auto& board = Board("Board", 1);
    auto key = std::make_unique<PlainKey>();
    ASSERT_TRUE(table.Register(*key, board));
    EXPECT_EQ(table.Entries().Find("Plain")->key.Get(), key.get());
    key.reset();
    const auto* entry = table.Entries().Find("Plain");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->key.Get(), nullptr);
    EXPECT_EQ(table.Find("Plain"), &board);
}

TEST_F(ModelGlobalBlackboardContainersTest, RegistrationIsByIDAndTheFirstStays) {
    BlackboardKey* first = BlackboardKeyOf("Hero");
    BlackboardKey* second = BlackboardKeyOf("Hero");
    ConfigurableBlackboard& hero = Board("Hero", 3);
    ConfigurableBlackboard& other = Board("Other", 4);
    IModelGlobalRuntimeBlackboardContainer* containers[] = {&persistent, &runtime};
    for (IModelGlobalRuntimeBlackboardContainer* container : containers) {
        log.Clear();
        EXPECT_TRUE(container->Register(*first, hero));
        EXPECT_FALSE(container->Register(*second, other));
        EXPECT_EQ(container->GetBlackboard(*second), &hero);
        EXPECT_EQ(container->GetVariable<int>(*second, *healthKey)->Value(), 3);
        EXPECT_EQ(container->GetVariableBoxed(*first, *healthKey).BoxedValue().Unbox<int>(), 3);
        EXPECT_TRUE(container->Unregister(*second));
        EXPECT_FALSE(container->Unregister(*first));
        EXPECT_EQ(log.Errors(), (Texts{"Blackboard with id -> Hero already exists!",
                                       "Blackboard with id -> Hero doesn't exist!"}));
        EXPECT_THROW(container->GetVariableBoxed(*first, *healthKey), platform::KeyNotFoundError);
        EXPECT_THROW(container->GetVariable<int>(*first, *healthKey), platform::KeyNotFoundError);
    }
}

TEST_F(ModelGlobalBlackboardContainersTest, AnUnregisteredIDIsLoggedByTheRuntimeContainerAndFailsTheOther) {
    BlackboardKey* key = BlackboardKeyOf("Ghost");
    EXPECT_EQ(runtime.GetBlackboard(*key), nullptr);
    EXPECT_EQ(log.Errors(), Texts{"Key Ghost not found"});
    log.Clear();
    EXPECT_THROW(persistent.GetBlackboard(*key), platform::KeyNotFoundError);
    EXPECT_THROW(persistent.WriteSpecificToFile(*key), platform::KeyNotFoundError);
    EXPECT_THROW(persistent.ReadSpecificFromFile(*key), platform::KeyNotFoundError);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ModelGlobalBlackboardContainersTest, AStoredValueOfAnotherTypeEndsTheReadThere) {
    BlackboardKey* heroKey = BlackboardKeyOf("Hero");
    ConfigurableBlackboard& hero = Board("Hero", 3);
    persistent.Register(*heroKey, hero);
    platform::SaveFiles::SaveJson("Hero_Health", nlohmann::json(Boxed(std::string("tall"))), kFile);
    EXPECT_ANY_THROW(persistent.ReadFromFile());
    EXPECT_EQ(HealthOf(hero), 3);
}

// A shared file the read could not read is read again by the next write of each blackboard: the
// variables the run has left alone take in their entries, those it has changed (even back to what
// the read left) are written, and every other entry stays. While it still cannot be read, nothing is
// written over it. The next run reads what the writes left.
TEST_F(ModelGlobalBlackboardContainersTest, AFileTheReadCouldNotReadIsReadAgainByTheNextWrite) {
    const std::filesystem::path file = File();
    BlackboardKey* heroKey = BlackboardKeyOf("Hero");
    BlackboardKey* shopKey = BlackboardKeyOf("Shop");
    ConfigurableBlackboard& hero = Board("Hero", 3);
    ConfigurableBlackboard& shop = Board("Shop", 4);
    persistent.Register(*heroKey, hero);
    persistent.Register(*shopKey, shop);
    auto scoresOf = [](IVariableBlackboard& board) -> IVariable<>& {
        return board.GetBoxed(std::string("Scores"));
    };
    scoresOf(hero).SetBoxedValue(Boxed(std::make_shared<std::vector<int>>(std::vector<int>{1, 2})));
    persistent.WriteToFile();
    platform::SaveFiles::SaveJson("Other_Health", nlohmann::json(Boxed(9)), kFile);
    // The next run starts from the defaults, and the file, though there, cannot be read.
    SetHealth(hero, 0);
    SetHealth(shop, 0);
    scoresOf(hero).SetBoxedValue(Boxed(std::make_shared<std::vector<int>>()));
    Unreadable();
    persistent.ReadFromFile();
    EXPECT_EQ(HealthOf(hero), 0);
    auto* shopHealth = healthKey->Get(shop);
    shopHealth->SetValue(6);
    persistent.WriteToFile();
    EXPECT_TRUE(std::filesystem::is_symlink(file)) << "not written over while it cannot be read";

    ReadableAgain();
    shopHealth->SetValue(0);
    const IntList held = scoresOf(hero).BoxedValue().Unbox<IntList>();
    log.Clear();
    persistent.WriteToFile();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
    EXPECT_EQ(HealthOf(hero), 3) << "left alone: the file's";
    EXPECT_EQ(scoresOf(hero).BoxedValue().Unbox<IntList>(), held) << "taken in where the run holds it";
    EXPECT_EQ(*held, (std::vector<int>{1, 2}));
    EXPECT_EQ(HealthOf(shop), 0) << "changed, and set back: the run's";
    EXPECT_EQ(platform::SaveFiles::LoadJson("Hero_Health", kFile)->get<Boxed>().Unbox<int>(), 3);
    EXPECT_EQ(platform::SaveFiles::LoadJson("Shop_Health", kFile)->get<Boxed>().Unbox<int>(), 0);
    EXPECT_EQ(platform::SaveFiles::LoadJson("Other_Health", kFile)->get<Boxed>().Unbox<int>(), 9);

    // Read now: the next writes write every variable as always.
    SetHealth(hero, 5);
    persistent.WriteSpecificToFile(*heroKey);
    SetHealth(hero, 0);
    persistent.ReadFromFile();
    EXPECT_EQ(HealthOf(hero), 5);
}

// A text that is not UTF-8 in a value changed in place after a read that could not read the file
// costs only its own entry at the next write: it is refused with one line, and the file's entry
// and every other variable are written as always.
TEST_F(ModelGlobalBlackboardContainersTest, AValueThatIsNotUtf8CostsOnlyItsOwnEntry) {
    using TextList = std::shared_ptr<std::vector<std::string>>;
    VSerialization::RegisterType<TextList>();
    auto* labelsKey =
        platform::DataAsset::Create<CustomVariableKey<TextList>>("Labels", [](auto& k) { k._id = "Labels"; });
    ConfigurableBlackboard& hero = Board("Hero", 3);
    ConfigurableBlackboard& shop = Board("Shop", 4);
    hero.CreateAdd(*labelsKey);
    const TextList labels = std::make_shared<std::vector<std::string>>(Texts{"gate"});
    labelsKey->Get(hero)->SetValue(labels);
    persistent.Register(*BlackboardKeyOf("Hero"), hero);
    persistent.Register(*BlackboardKeyOf("Shop"), shop);
    persistent.WriteToFile();
    // The next run cannot read the file; meanwhile its list changes in place, with no change heard.
    Unreadable();
    persistent.ReadFromFile();
    ReadableAgain();
    labels->push_back("bad\xFF");
    SetHealth(shop, 6);
    log.Clear();
    persistent.WriteToFile();
    EXPECT_EQ(log.Errors(), Texts{"Save file '" + File().string() +
                                  "': the value under 'Hero_Labels' is not written: it holds text that is "
                                  "not valid UTF-8"});
    EXPECT_EQ(*platform::SaveFiles::LoadJson("Hero_Labels", kFile)->get<Boxed>().Unbox<TextList>(),
              Texts{"gate"});
    EXPECT_EQ(platform::SaveFiles::LoadJson("Shop_Health", kFile)->get<Boxed>().Unbox<int>(), 6);
}

}  // namespace
}  // namespace varnel
