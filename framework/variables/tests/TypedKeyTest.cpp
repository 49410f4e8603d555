/*
 * Follows typed keys through the blackboards that store their variables: a key creates a variable,
 * the board takes it under that key, and lookups hand back the same object. Many tests therefore
 * compare addresses to tell a shared variable from a copied value. GoogleTest builds a new fixture
 * for each test, with one integer key and two blackboards that start without it. The later tests
 * use the key away from boards, with mains, deep copies, remote data and debug options.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/mains/tests/MainStub.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// Creates a key asset with the id used both as the asset name and as the key's own _id. The
// callback captures id by reference, so it is valid just while this call runs.
template <class T>
CustomVariableKey<T>* TypedKey(const std::string& id) {
    return platform::DataAsset::Create<CustomVariableKey<T>>(id,
                                                             [&](CustomVariableKey<T>& k) { k._id = id; });
}

class TypedKeyTest : public platform::testing::WorldFixture {
  protected:
    static ConfigurableBlackboard& Make(const std::string& name) {
        return *platform::SceneObject::Create(name)->AddComponent<ConfigurableBlackboard>();
    }
    // The board and the returned pointer share one variable, so tests can write through one side
    // and read through the other.
    std::shared_ptr<IVariable<int>> Add(IVariableBlackboard& board, int value) {
        std::shared_ptr<IVariable<int>> variable = health->CreateVariable(value);
        board.InsertVariable(*health, variable);
        return variable;
    }
    // The variable the blackboard itself holds for the key, finders aside.
    static IVariable<>* Held(IVariableBlackboard& board, const IVariableKeyProvider<>& key) {
        // HasKey is asked first because GetBoxed returns a reference and so cannot report an
        // absent key as null.
        return board.HasKey(key, false) ? &board.GetBoxed(key) : nullptr;
    }

    // These members are initialised after the WorldFixture base and in this order, so the base is
    // constructed before the key asset and the scene objects are created.
    CustomVariableKey<int>* health = TypedKey<int>("Health");
    ConfigurableBlackboard& from = Make("From");
    ConfigurableBlackboard& to = Make("To");
};

TEST_F(TypedKeyTest, CreateVariableMakesTheConcreteClassHoldingTheValue) {
    std::shared_ptr<IVariable<int>> variable = health->CreateVariable(5);
    EXPECT_NE(dynamic_cast<IntVariable*>(variable.get()), nullptr);
    EXPECT_EQ(variable->Value(), 5);
    // The key reports the general CustomVariable<int>, although the object it just made is an
    // IntVariable.
    EXPECT_EQ(health->VariableType(), platform::TypeOf<CustomVariable<int>>());
    EXPECT_EQ(health->ValueType(), platform::TypeOf<int>());
}

TEST_F(TypedKeyTest, CastVariableAcceptsOnlyItsValueType) {
    IntVariable ints;
    FloatVariable floats;
    EXPECT_EQ(health->CastVariable(&ints), &ints);
    // A variable of another value type gives null, with no conversion and no exception.
    EXPECT_EQ(health->CastVariable(&floats), nullptr);
}

TEST_F(TypedKeyTest, GetReportsAMissAndTryGetDoesNot) {
    platform::testing::LogCapture log;
    IntVariable stray;
    // Starts out non-null so that the null seen after the miss proves TryGet clears its output.
    IVariable<int>* found = &stray;
    EXPECT_FALSE(health->TryGet(from, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(log.Entries().empty());
    // Get also returns null on a miss but logs an error, so code that can live without the key
    // should use TryGet.
    EXPECT_EQ(health->Get(from), nullptr);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Key = Health not contained in From with parent  this was a required "
                                       "Get(IVariableKeyProvider<T> key) operation."});

    auto variable = Add(from, 3);
    EXPECT_TRUE(health->TryGet(from, found));
    EXPECT_EQ(found, variable.get());
}

TEST_F(TypedKeyTest, ReplaceOrAddSharesTheSourceVariable) {
    auto source = Add(from, 1);
    Add(to, 2);
    // The target's own variable, holding 2, is replaced by the source's object. From then on both
    // boards share it, and writing 9 through one is read through the other.
    health->ReplaceOrAdd(from, to);
    EXPECT_EQ(Held(to, *health), source.get());
    health->Get(to)->SetValue(9);
    EXPECT_EQ(source->Value(), 9);
}

TEST_F(TypedKeyTest, ReplaceAndMatchDoNothingWhenABlackboardLacksTheKey) {
    auto target = Add(to, 2);
    // Here the source lacks the key, so neither call may touch the target.
    health->ReplaceIfExists(from, to);
    health->MatchValueIfExists(from, to);
    EXPECT_EQ(Held(to, *health), target.get());
    EXPECT_EQ(target->Value(), 2);

    ConfigurableBlackboard& empty = Make("Empty");
    auto source = Add(from, 7);
    // Now the target lacks it: matching copies into an existing variable and does not create one.
    health->MatchValueIfExists(from, empty);
    EXPECT_EQ(Held(empty, *health), nullptr);
}

TEST_F(TypedKeyTest, MatchValueCopiesWithATracedWrite) {
    auto source = Add(from, 7);
    auto target = Add(to, 2);
    std::vector<int> seen;
    // Attached after the 2 was stored, so the 7 from the match is the single value recorded. A
    // silent write would leave the list empty.
    target->onVariableValueChanged().Add(&seen, "v", [&](const int& v) { seen.push_back(v); });
    health->MatchValueIfExists(from, to);
    EXPECT_EQ(seen, std::vector<int>{7});
    // The value was copied but the two variables stay separate, unlike after ReplaceOrAdd.
    EXPECT_NE(source.get(), target.get());
}

TEST_F(TypedKeyTest, GlobalLookupsGoThroughTheKeeper) {
    auto* board = platform::DataAsset::Create<BlackboardKey>(
        "game", [](BlackboardKey& k) { k._blackboardId = "Game"; });
    EXPECT_FALSE(health->GlobalContains(*board));
    // For a blackboard that is not registered, the contains check answers false while GetGlobal
    // throws.
    EXPECT_THROW(health->GetGlobal(*board), platform::KeyNotFoundError);

    GlobalBlackboardKeeper::Add(*board, from);
    // Registering the board is not enough, as it does not hold the variable yet.
    EXPECT_FALSE(health->GlobalContains(*board));
    auto variable = Add(from, 4);
    EXPECT_TRUE(health->GlobalContains(*board));
    EXPECT_EQ(health->GetGlobal(*board), variable.get());
    EXPECT_EQ(&health->GetGlobalBoxed(*board), static_cast<IVariable<>*>(variable.get()));
    // The string lookup uses the _blackboardId "Game", not the asset name "game".
    EXPECT_EQ(GlobalBlackboardKeeper::GetVariable<int>("Game", *health), variable.get());
}

struct Unit : testing::MainStub<IUnit, MainTypes::Unit> {};

// Supplies the given board as its blackboard. It keeps a reference, so the board must outlive the
// actor.
struct Actor : testing::ActorStub {
    explicit Actor(IVariableBlackboard& board) : board(board) {}
    IVariableBlackboard& VariableBlackboard() override { return board; }
    platform::Transform* MovementTransform() const override { return nullptr; }
    void Begin() override {}
    IVariableBlackboard& board;
};

struct Custom : testing::MainStub<IMainBehaviour, MainTypes::Custom, true> {};

// Remembers unit values per key, as a unit's keeper would.
class UnitHealthKey : public CustomVariableKey<int> {
  public:
    // The overridden method is const, hence the mutable map below. Values are stored under the
    // unit's address, so an entry means something just while that unit lives.
    void SetUnitValue(IUnit& unit, const int& value) const override { values[&unit] = value; }
    // operator[] inserts a 0 for a unit not seen before, so reading an unset value gives 0 and
    // adds an entry.
    int GetUnitValue(IUnit& unit) const override { return values[&unit]; }
    mutable std::map<IUnit*, int> values;
};

TEST_F(TypedKeyTest, ValuesOfMainsByKind) {
    Add(from, 12);
    Actor actor(from);
    Unit unit;
    Custom other;
    // The kind of main decides where the value comes from: an actor is read through its
    // blackboard, giving 12, while with this plain key the unit and the custom main give 0.
    EXPECT_EQ(health->GetValue(actor), 12);
    EXPECT_EQ(health->GetValue(unit), 0);
    EXPECT_EQ(health->GetValue(other), 0);
    health->SetValue(actor, 30);
    // Setting through an actor leaves its blackboard variable as it was, so 12 is read back and
    // not 30.
    EXPECT_EQ(health->GetValue(actor), 12);

    auto* unitKey = platform::DataAsset::Create<UnitHealthKey>("unit");
    // With a key that overrides the unit methods, the general SetValue and GetValue reach those
    // overrides.
    unitKey->SetValue(unit, 5);
    EXPECT_EQ(unitKey->GetValue(unit), 5);
}

struct Inventory {
    std::vector<int> counts;
    std::shared_ptr<Inventory> nested;
    std::shared_ptr<Inventory> CloneRecursively() const {
        // The copy constructor duplicates counts but copies nested as a pointer, leaving both
        // objects sharing it until the next line clones it. A further pointer field would need the
        // same step.
        auto copy = std::make_shared<Inventory>(*this);
        if (nested) copy->nested = LazyCloner::CloneField(nested, "nested");
        return copy;
    }
};

TEST_F(TypedKeyTest, CopyValueIsADeepCopy) {
    auto* key = TypedKey<std::shared_ptr<Inventory>>("Inventory");
    auto variable = key->CreateVariable(std::make_shared<Inventory>());
    variable->Value()->counts = {1, 2};
    variable->Value()->nested = std::make_shared<Inventory>();
    auto copy = key->CopyValue(*variable).Unbox<std::shared_ptr<Inventory>>();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, variable->Value());
    // Differing outer pointers alone would also fit a shallow copy; differing nested pointers show
    // the clone went a level deeper.
    EXPECT_NE(copy->nested, variable->Value()->nested);
    copy->counts.push_back(3);
    EXPECT_EQ(variable->Value()->counts.size(), 2u);
}

class FakeRemote : public varnel::IRemoteDataProvider {
  public:
    bool DoesRemoteDataExist(const std::string& name) override { return name == "Team=Red_Health"; }
    std::vector<std::string> asked;

  protected:
    platform::Boxed GetRemoteDataBoxed(const std::string& name, platform::Type,
                                       const platform::Boxed& fallback) override {
        // Recorded before the lookup, so requests that end in the fallback are listed as well.
        asked.push_back(name);
        return DoesRemoteDataExist(name) ? platform::Boxed(40) : fallback;
    }
};

TEST_F(TypedKeyTest, RemoteDataIsReadUnderTheIDAsItStands) {
    health->_addPrefixKeywords = true;
    health->_prefixKeyword = "Team=Red";
    FakeRemote remote;
    // The name asked for is the prefix, an underscore and the id: "Team=Red" and "Health" give
    // "Team=Red_Health", with the equals sign left as it is.
    EXPECT_EQ(health->GetRemoteData(remote).Unbox<int>(), 40);
    EXPECT_EQ(remote.asked, std::vector<std::string>{"Team=Red_Health"});
    // This name is unknown to the provider, so the fallback comes back and unboxes as 0.
    EXPECT_EQ(TypedKey<int>("Other")->GetRemoteData(remote).Unbox<int>(), 0);
}

TEST_F(TypedKeyTest, DebugOptionReadsAndWritesTheVariable) {
    health->_blackboardCategory = "Player";
    auto variable = Add(from, 3);
    std::optional<platform::DebugOption> option = health->CreateDebugOption(*variable);
    ASSERT_TRUE(option);
    EXPECT_EQ(option->Name, "Health");
    EXPECT_EQ(option->Category, "Player");
    EXPECT_EQ(option->SortOrder, 0);
    EXPECT_EQ(option->Getter().Unbox<int>(), 3);
    // The option works on the live variable and not on a snapshot, so the boxed 8 arrives in it.
    option->Setter(platform::Boxed(8));
    EXPECT_EQ(variable->Value(), 8);

    FloatVariable floats;
    // The integer key refuses a float variable by returning an empty optional.
    EXPECT_FALSE(health->CreateDebugOption(floats));
}

TEST_F(TypedKeyTest, ADebugOptionOutlivingItsVariableReadsNothingAndWritesNowhere) {
    // Held by a shared pointer or not, the option sees the variable go.
    auto unique = std::make_unique<IntVariable>();
    unique->SetValue(3);
    std::optional<platform::DebugOption> fromUnique = health->CreateDebugOption(*unique);
    std::shared_ptr<IVariable<int>> shared = health->CreateVariable(4);
    std::optional<platform::DebugOption> fromShared = health->CreateDebugOption(*shared);
    ASSERT_TRUE(fromUnique && fromShared);
    EXPECT_EQ(fromUnique->Getter().Unbox<int>(), 3);
    unique.reset();
    // shared is the last owner, because the option was made from a reference and must not keep the
    // variable alive. Both variables are gone before the loop starts.
    shared.reset();
    for (platform::DebugOption* option : {&*fromUnique, &*fromShared}) {
        // An empty box tells a vanished variable apart from one whose value is 0.
        EXPECT_FALSE(option->Getter().HasValue());
        option->Setter(platform::Boxed(8));
    }
}

}  // namespace
}  // namespace varnel
