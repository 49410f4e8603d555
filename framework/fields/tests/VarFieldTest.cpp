/*
 * Checks how a keyed field finds its variable on a blackboard and what its reads and writes do
 * under different options. The fixture supplies an int key, a blackboard key and two boards that
 * count lookups. A typical test puts a variable on a board, builds a field from those keys,
 * resolves it with Get, then goes through Value and SetValue. Global fields find their board
 * through GlobalBlackboardKeeper, so the order of Add and Remove there matters. Expected messages
 * are read from the fixture's log, and the closing group covers the untyped field.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/fields/VarField.h"
#include "framework/fields/VarFieldRef.h"
#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using testing::FieldBlackboard;
using Options = VariableFieldOptions;
using IntField = VarField<intCVK, int>;

// Must equal the logged error exactly, because one test compares the whole error list with it;
// Health is the name given to the fixture's key.
const std::string kNullLine =
    "Health Variable is null, field is using default value but this field was not set to CanBeNull!";

class VarFieldTest : public platform::testing::WorldFixture {
  protected:
    VarFieldTest() {
        health = platform::DataAsset::Create<intCVK>("Health", [](intCVK& k) { k._id = "Health"; });
        gameKey = platform::DataAsset::Create<BlackboardKey>(
            "Game", [](BlackboardKey& k) { k._blackboardId = "Game"; });
    }

    // Stores a new variable under the health key and returns it, so a test can compare its address
    // with the result of Get and see writes made through the field.
    std::shared_ptr<IVariable<int>> Add(FieldBlackboard& board, int value) {
        std::shared_ptr<IVariable<int>> variable = health->CreateVariable(value);
        board.Put(*health, variable);
        return variable;
    }
    // Builds an unresolved field with both keys set, so one helper serves local and global
    // options; defaultValue is what a CanBeNull field falls back to.
    IntField Field(Options options, int defaultValue = 0) {
        IntField field(options, defaultValue);
        field.Key = health;
        field.BlackboardKey = gameKey;
        return field;
    }

    intCVK* health;
    BlackboardKey* gameKey;
    FieldBlackboard local{"Local"};
    // The name is part of the expected missing-key error, so renaming this board changes that
    // text.
    FieldBlackboard global{"Global"};
};

TEST_F(VarFieldTest, LocalFieldResolvesOnceAndValueTouchesOnlyTheStoredVariable) {
    auto variable = Add(local, 5);
    IntField field = Field(Options::None);
    EXPECT_EQ(field.Get(&local), variable.get());
    // Taken after Get, so the later comparison isolates Value and SetValue: neither may go back to
    // the board.
    const int lookups = local.lookups;
    EXPECT_EQ(field.Value(), 5);
    field.SetValue(9);
    EXPECT_EQ(variable->Value(), 9);
    EXPECT_EQ(local.lookups, lookups);
    EXPECT_TRUE(log.Entries().empty());
}

// The board holds 5 under the same key, so a lookup would show up as 5 instead of the field's own
// 7. Constructing from a value alone selects Direct.
TEST_F(VarFieldTest, DirectFieldNeverLooksAndKeepsItsOwnValue) {
    Add(local, 5);
    IntField field(7);
    field.Key = health;
    EXPECT_EQ(field.Options, Options::Direct);
    EXPECT_EQ(field.Get(&local), nullptr);
    EXPECT_EQ(local.lookups, 0);
    EXPECT_EQ(field.Value(), 7);
    field.SetValue(3);
    EXPECT_EQ(field.Value(), 3);
    EXPECT_TRUE(log.Entries().empty());
}

// A missing local variable: what Get reports and what Value reads and writes, by option.
TEST_F(VarFieldTest, MissingLocalVariableByOption) {
    // The flags follow the calls Get, Value and SetValue(8); the log is cleared before each of
    // them, so a line counts for one call only. afterWrite is what a last read returns.
    struct Case {
        Options options;
        bool getLine;
        int read;
        bool readLine;
        bool writeLine;
        int afterWrite;
    };
    // The default is 4 in each row, yet only CanBeNull uses it: it reads 4, keeps the written 8 in
    // the field and reads 8 back. The other two read int's 0 before and after the write.
    // IntentionalNull silences the line for Value alone, not for Get or SetValue.
    const Case cases[] = {
        {Options::None, true, 0, true, true, 0},
        {Options::CanBeNull, false, 4, false, false, 8},
        {Options::IntentionalNull, true, 0, false, true, 0},
    };
    for (const Case& c : cases) {
        log.Clear();
        IntField field = Field(c.options, 4);
        EXPECT_EQ(field.Get(&local), nullptr);
        // The blackboard reports the miss itself; the field adds its own line unless CanBeNull.
        EXPECT_EQ(log.Contains(kNullLine), c.getLine) << static_cast<int>(c.options);
        log.Clear();
        EXPECT_EQ(field.Value(), c.read);
        EXPECT_EQ(log.Contains(kNullLine), c.readLine);
        log.Clear();
        field.SetValue(8);
        EXPECT_EQ(log.Contains(kNullLine), c.writeLine);
        EXPECT_EQ(field.Value(), c.afterWrite);
    }
}

// The first field has a board but no key, the second has its keys but no board. Value gives 0
// rather than the configured 4, and the log check at the end covers the read and the write as
// well.
TEST_F(VarFieldTest, FieldWithoutKeyOrBlackboardYieldsNothingSilently) {
    IntField field(Options::None, 4);
    EXPECT_EQ(field.Get(&local), nullptr);
    EXPECT_EQ(field.Value(), 0);
    field.SetValue(2);
    IntField noBoard = Field(Options::None);
    EXPECT_EQ(noBoard.Get(nullptr), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(VarFieldTest, OutsidePlayValueIsTheTypesDefaultAndWritesAreIgnored) {
    IntField field(7);
    world->SetPlaying(false);
    EXPECT_EQ(field.Value(), 0);
    field.SetValue(3);
    // Play must resume before the last read: it returns 7, which shows that the 3 written outside
    // play was dropped and that the earlier 0 did not replace the field's value.
    world->SetPlaying(true);
    EXPECT_EQ(field.Value(), 7);
}

TEST_F(VarFieldTest, LocalCanBeAddedAtRuntimeCreatesTheVariableInTheLocalBlackboard) {
    IntField field = Field(Options::CanBeAddedAtRuntime);
    IVariable<int>* created = field.Get(&local);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(local.Held(*health), created);
    // A second Get must return the same variable rather than create another one.
    EXPECT_EQ(field.Get(&local), created);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(VarFieldTest, IgnorableLocalLookupStillReportsAMissingKey) {
    IntField field = Field(Options::None);
    // The last argument marks the lookup as ignorable. For a local field it does not silence the
    // missing-variable line, whereas a global field skips the lookup altogether.
    EXPECT_EQ(field.Get(&local, nullptr, false, true), nullptr);
    EXPECT_TRUE(log.Contains(kNullLine));
}

TEST_F(VarFieldTest, PlainGlobalField) {
    IntField field = Field(Options::Global);
    // Unregistered: the warning line, and the variable stored before (none yet).
    EXPECT_EQ(field.Get(nullptr), nullptr);
    // Comparing the whole list also proves that the field adds no line of its own.
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Dependent Game named global bb not found while searching Health, "
                                       "this is a warning error."});
    GlobalBlackboardKeeper::Add(*gameKey, global);
    auto variable = Add(global, 3);
    EXPECT_EQ(field.Get(nullptr), variable.get());
    EXPECT_EQ(field.Value(), 3);

    // With the board gone the lookup fails again, but the field still returns the variable it
    // resolved earlier. Clearing the log makes the one counted error belong to this last Get.
    GlobalBlackboardKeeper::Remove(*gameKey);
    log.Clear();
    EXPECT_EQ(field.Get(nullptr), variable.get());
    EXPECT_EQ(log.Errors().size(), 1u);
}

// Both calls run against a registered board without the key: the ignorable one never reaches the
// board, the required one leaves only the board's error.
TEST_F(VarFieldTest, GlobalMissingKeyGivesNoFieldLineAndIgnorableSkipsTheLookup) {
    GlobalBlackboardKeeper::Add(*gameKey, global);
    IntField field = Field(Options::Global);
    EXPECT_EQ(field.Get(nullptr, nullptr, false, true), nullptr);
    EXPECT_EQ(global.lookups, 0);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(field.Get(nullptr), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{
                                "Key = Health not contained in Global this was a required Get() operation."});
}

TEST_F(VarFieldTest, GlobalCanBeAddedAtRuntimeCreatesWithTheTypesDefault) {
    GlobalBlackboardKeeper::Add(*gameKey, global);
    IntField field = Field(Options::Global | Options::CanBeAddedAtRuntime, 6);
    IVariable<int>* created = field.Get(nullptr);
    ASSERT_NE(created, nullptr);
    // The created variable starts at int's 0, not at the field's default of 6.
    EXPECT_EQ(created->Value(), 0);
    EXPECT_EQ(field.Get(nullptr), created);
    EXPECT_EQ(global.Held(*health), created);
}

TEST_F(VarFieldTest, GetGlobal) {
    IntField local_only = Field(Options::None);
    EXPECT_EQ(local_only.GetGlobal(), nullptr);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"This variable field wasn't setup as Global! " + health->ToString()});

    IntField field = Field(Options::Global);
    // Unlike Get, which logs an unregistered board and returns null, GetGlobal throws.
    EXPECT_THROW(field.GetGlobal(), platform::KeyNotFoundError);
    GlobalBlackboardKeeper::Add(*gameKey, global);
    auto variable = Add(global, 2);
    // A read that found nothing keeps its record until the next Get.
    IntField unresolved = Field(Options::Global | Options::CanBeNull, 5);
    EXPECT_EQ(unresolved.Value(), 5);
    // GetGlobal finds the variable, but its result does not reach Value, which stays at the
    // default 5; only the Get that follows makes it 2.
    EXPECT_EQ(unresolved.GetGlobal(), variable.get());
    EXPECT_EQ(unresolved.Value(), 5);
    unresolved.Get(nullptr);
    EXPECT_EQ(unresolved.Value(), 2);
}

TEST_F(VarFieldTest, ResolvingACopyLeavesTheOriginalUnresolved) {
    Add(local, 5);
    IntField original = Field(Options::None);
    IntField copy = original;
    copy.Get(&local);
    EXPECT_EQ(original.Variable(), nullptr);
    EXPECT_NE(copy.Variable(), nullptr);
}

TEST_F(VarFieldTest, ListResolvesEveryElementInPlace) {
    Add(local, 5);
    VarFieldList<intCVK, int> list;
    // Resolving an empty list must be harmless and must not stop elements assigned later from
    // being resolved.
    list.Get(&local);
    list.List = {Field(Options::None), Field(Options::None)};
    list.Get(&local);
    for (IntField& field : list.List) EXPECT_EQ(field.Value(), 5);
}

TEST_F(VarFieldTest, EventsSubscribeOnTheStoredVariable) {
    auto variable = Add(local, 1);
    IntField field = Field(Options::None);
    std::vector<int> seen;
    // Subscribed before Get, when there is no stored variable to attach to, so this handler is
    // never heard; otherwise a plain 4 would also appear in seen.
    field.AddOnVariableValueChanged(
        IntField::ValueCallback::FromLambda(&seen, 1, [&](const int& v) { seen.push_back(v); }));
    field.Get(&local);
    field.AddOnValueChanged(IntField::OldValueCallback::FromLambda(
        &seen, 2, [&](const int& a, const int& b) { seen.push_back(a * 100 + b); }));
    field.SetValue(4);
    // The second handler receives old then new value: 1 * 100 + 4 = 104.
    EXPECT_EQ(seen, (std::vector<int>{104}));
}

TEST_F(VarFieldTest, RoutesThroughActorsMainsAndRelationsAreRefused) {
    Add(local, 1);
    for (Options options : {Options::FromRelation, Options::ByMain, Options::Global | Options::ByActor}) {
        // The board is registered and the local one holds the key, so the refusal comes from the
        // option and not from a missing variable.
        GlobalBlackboardKeeper::Add(*gameKey, global);
        IntField field = Field(options);
        EXPECT_THROW(field.Get(&local), platform::NotSupportedError);
    }
    // A local field with ByActor alone reads its own blackboard.
    EXPECT_NE(Field(Options::ByActor).Get(&local), nullptr);
}

// The untyped field.

using VarFieldRefTest = VarFieldTest;

TEST_F(VarFieldRefTest, DefaultFieldIsDirectAndSilent) {
    VarFieldRef<> field;
    field.Key = health;
    EXPECT_EQ(field.Get(&local), nullptr);
    EXPECT_FALSE(field.Value().HasValue());
    field.SetValue(platform::Boxed(3));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(VarFieldRefTest, WritesAreBoxedWithoutLockOrEvents) {
    auto variable = Add(local, 1);
    // The lock and the listener are both in place before the write, so 6 arriving with heard still
    // 0 shows that the boxed write passes by both.
    variable->SetIsLocked(true);
    int heard = 0;
    variable->onVariableValueChanged().Add(&heard, 1, [&](const int&) { ++heard; });
    VarFieldRef<> field(Options::None);
    field.Key = health;
    field.Get(&local);
    field.SetValue(platform::Boxed(6));
    EXPECT_EQ(variable->Value(), 6);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(field.Value().Unbox<int>(), 6);
}

TEST_F(VarFieldRefTest, MissingKeyIsANotFoundFailureUnlessAddedAtRuntime) {
    VarFieldRef<> plain(Options::None);
    plain.Key = health;
    // The typed field logs a line and returns null in this situation; the untyped one throws and
    // leaves that line out.
    EXPECT_THROW(plain.Get(&local), platform::KeyNotFoundError);
    EXPECT_FALSE(log.Contains(kNullLine));

    VarFieldRef<> added(Options::CanBeAddedAtRuntime);
    added.Key = health;
    IVariable<>* created = added.Get(&local);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(local.Held(*health), created);
}

TEST_F(VarFieldRefTest, IntentionalNullSilencesReadsButNotWrites) {
    VarFieldRef<> field(Options::IntentionalNull);
    field.Key = health;
    EXPECT_FALSE(field.Value().HasValue());
    EXPECT_TRUE(log.Entries().empty());
    field.SetValue(platform::Boxed(1));
    // The list holds a single entry for the read and the write together, so the line comes from
    // the write.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{kNullLine});
}

// Holders of one shared field see the same resolution, whereas a copied IntField has to be
// resolved separately.
TEST_F(VarFieldRefTest, TypedFormIsSharedByItsHolders) {
    auto variable = Add(local, 8);
    auto shared = std::make_shared<VarFieldRef<intCVK, int>>(Options::None);
    shared->Key = health;
    std::shared_ptr<VarFieldRef<intCVK, int>> other = shared;
    shared->Get(&local);
    EXPECT_EQ(other->Value(), 8);
}

}  // namespace
}  // namespace varnel
