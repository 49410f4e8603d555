/*
 * Tests how int and list fields find a blackboard variable through their flags: locally, globally,
 * by way of an actor or along a chain of relations. A test sets a field's links and flags, Get
 * picks the route and stores the variable it finds, and Value reads it. RouteFixture gives its
 * blackboards different Health numbers, so the number read tells which route was taken. Several
 * tests then spoil a link after a successful Get to see whether the stored variable survives, and
 * the shared log separates a reported miss from a silent one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VariableField.h"
#include "framework/fields/tests/RouteFixture.h"
#include "framework/foundation/collections/CallbackedList.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Errors.h"
#include "platform/objects/Cloneable.h"

namespace varnel {
namespace {

using IntVariableField = VariableField<intCVK, int>;
using IntRelationField = RelationVariableField<intCVK, int>;
using IntRelationFieldRef = RelationVariableFieldRef<intCVK, int>;

const std::string kNotGlobalPrefix = "This variable field wasn't setup as Global! ";

// The simple variable field.

class VariableFieldTest : public testing::RouteFixture {
  protected:
    IntVariableField Field(bool global, bool byActor = false) {
        IntVariableField field;
        field.Key = health;
        field.BlackboardKey = gameKey;
        field.ActorCVK = actorKey;
        field.IsGlobal = global;
        field.ByActorCVK = byActor;
        return field;
    }
};

TEST_F(VariableFieldTest, EachRouteReachesItsBlackboard) {
    struct Route {
        const char* name;
        bool global;
        bool byActor;
        int value;
    };
    const Route routes[] = {
        {"local", false, false, 10},
        {"global", true, false, 20},
        {"local actor", false, true, 1},
        {"global actor", true, true, 5},
    };
    // A fresh field per row keeps a variable bound by one row from answering for the next. With
    // the actor flag, the local blackboard names actor 0, whose Health is 0 + 1 = 1, and the
    // global one names actor 4, giving 5.
    for (const Route& route : routes) {
        IntVariableField field = Field(route.global, route.byActor);
        ASSERT_NE(field.Get(&local), nullptr) << route.name;
        EXPECT_EQ(field.Value(), route.value) << route.name;
    }
    IntVariableField related = Field(false);
    related.GetFromRelation(relations[0], RelationStack{next});
    EXPECT_EQ(related.Value(), 2);
    EXPECT_TRUE(log.Entries().empty());
}

// The constructor's true outlasts a later IsGlobal = false: the lookup restores the flag before it
// chooses a route, so 20 is read although a local blackboard was passed.
TEST_F(VariableFieldTest, AForcedGlobalFieldIsGlobalFromItsFirstLookup) {
    IntVariableField field(true);
    field.Key = health;
    field.BlackboardKey = gameKey;
    field.IsGlobal = false;
    EXPECT_NE(field.Get(&local), nullptr);
    EXPECT_TRUE(field.IsGlobal);
    EXPECT_EQ(field.Value(), 20);

    // A second field is needed because Get has already restored the flag on the first. If
    // GetGlobal checked the flag before restoring it, this call would return null and log the
    // not-global error.
    IntVariableField forced(true);
    forced.Key = health;
    forced.BlackboardKey = gameKey;
    forced.IsGlobal = false;
    EXPECT_EQ(forced.GetGlobal(), global.Held(*health));
    EXPECT_TRUE(forced.IsGlobal);
    EXPECT_TRUE(log.Entries().empty());
}

// Once bound, a global Get without an actor returns its variable whatever the keys now say. The
// fixture puts Armor in no blackboard and registers none under unregisteredKey, so a real lookup
// could not return `bound`.
TEST_F(VariableFieldTest, TheGlobalPreTestKeepsTheBoundVariableSilently) {
    IntVariableField field = Field(true);
    IVariable<int>* bound = field.Get(nullptr);
    ASSERT_NE(bound, nullptr);
    field.Key = armor;
    EXPECT_EQ(field.Get(nullptr), bound);
    field.BlackboardKey = unregisteredKey;
    EXPECT_EQ(field.Get(nullptr), bound);
    EXPECT_TRUE(log.Entries().empty());
    // Without a local blackboard a local field keeps its variable too.
    IntVariableField localField = Field(false);
    localField.Get(&local);
    // Get returns null yet leaves the binding alone, so its result and the field's state can
    // differ.
    EXPECT_EQ(localField.Get(nullptr), nullptr);
    EXPECT_EQ(localField.Value(), 10);
}

TEST_F(VariableFieldTest, GetGlobalOnALocalFieldIsReported) {
    IntVariableField field = Field(false);
    field.Get(&local);
    EXPECT_EQ(field.GetGlobal(), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{kNotGlobalPrefix + health->ToString()});
    EXPECT_EQ(field.Value(), 10);
}

// UseDefault makes Get return null even though local holds Health, and SetValue then writes the
// field's own default. Outside play Value() gives 0 rather than the default of 4.
TEST_F(VariableFieldTest, UseDefaultNeverBindsAndWritesTheCopysDefault) {
    IntVariableField field = Field(false);
    field.UseDefault = true;
    field.DefaultValue = 4;
    EXPECT_EQ(field.Get(&local), nullptr);
    IntVariableField copy = field;
    copy.SetValue(6);
    EXPECT_EQ(copy.Value(), 6);
    EXPECT_EQ(field.Value(), 4);
    world->SetPlaying(false);
    EXPECT_EQ(field.Value(), 0);
}

// Both blackboards hold emptyActorKey with a null actor, so the key is found and the chain fails
// one step later. Here a bound variable does not cut the global lookup short, as it does without
// the actor flag.
TEST_F(VariableFieldTest, ABrokenActorChainKeepsTheBoundVariable) {
    IntVariableField field = Field(false, true);
    IVariable<int>* bound = field.Get(&local);
    field.ActorCVK = emptyActorKey;
    EXPECT_THROW(field.Get(&local), platform::NullReferenceError);
    field.IsGlobal = true;
    EXPECT_THROW(field.Get(&local), platform::NullReferenceError);
    EXPECT_EQ(field.Variable(), bound);
}

// Reading through a main needs no earlier Get and binds nothing: the key finds 2 in actor 1's
// blackboard while Variable() stays null.
TEST_F(VariableFieldTest, ValueThroughAMainGoesThroughTheKey) {
    IntVariableField field = Field(false);
    EXPECT_EQ(field.GetValue(*actors[1]), 2);
    field.SetValue(*actors[1], 9);
    EXPECT_EQ(actors[1]->VariableBlackboard().Get<int>(*health)->Value(), 2);
    EXPECT_EQ(field.Variable(), nullptr);
    field.Key = nullptr;
    EXPECT_THROW(field.GetValue(*actors[1]), platform::NullReferenceError);
}

// The three-parameter form: an abstract list variable, a concrete list as the default.

using ListKey = IListCustomVariableKey<int>;
using AbstractList = std::shared_ptr<IList<int>>;
using ListField = VariableField<ListKey, AbstractList, std::shared_ptr<VectorList<int>>>;

// Unlike the int form, this one looks its key up again although a variable is bound: an absent key
// gives null and an error, an unregistered blackboard throws. A local field given a null
// blackboard throws too, where the int form returns null.
TEST_F(VariableFieldTest, TheAbstractFormLooksUpGloballyWithoutThePreTest) {
    auto* items = Key<ListKey>("Items");
    global.Put(*items, items->CreateVariable(AbstractList(std::make_shared<VectorList<int>>())));
    ListField field;
    field.Key = items;
    field.BlackboardKey = gameKey;
    field.IsGlobal = true;
    IVariable<AbstractList>* bound = field.Get(nullptr);
    ASSERT_NE(bound, nullptr);
    field.Key = Key<ListKey>("Missing");
    EXPECT_EQ(field.Get(nullptr), nullptr);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{
                  "Key = Missing not contained in Global this was a required Get() operation."});
    field.BlackboardKey = unregisteredKey;
    EXPECT_THROW(field.Get(nullptr), platform::KeyNotFoundError);
    field.IsGlobal = false;
    EXPECT_THROW(field.Get(nullptr), platform::NullReferenceError);
}

TEST_F(VariableFieldTest, TheAbstractFormKeepsOnlyItsConcreteDefault) {
    ListField field;
    auto concrete = std::make_shared<VectorList<int>>(std::vector<int>{1, 2});
    field.SetValue(concrete);
    EXPECT_EQ(field.Value(), AbstractList(concrete));
    // The default is a VectorList pointer, so a list of another class cannot be kept: the default
    // becomes null, the earlier {1, 2} is dropped, and nothing is thrown.
    field.SetValue(std::make_shared<CallbackedList<int>>());
    EXPECT_EQ(field.DefaultValue, nullptr);
    EXPECT_EQ(field.Value(), nullptr);
}

// The relation variable field and its class twin.

template <class Field>
class RelationFieldFormsTest : public testing::RouteFixture {
  protected:
    std::unique_ptr<Field> Make(bool global, bool fromRelation, bool byActor) {
        auto field = std::make_unique<Field>();
        Link(*field);
        field->IsGlobal = global;
        field->_fromRelation = fromRelation;
        field->ByActorCVK = byActor;
        return field;
    }
};

using RelationForms = ::testing::Types<IntRelationField, IntRelationFieldRef>;
// The type list above needs the leading `::`, because inside varnel a plain `testing` means
// varnel::testing and not googletest's namespace.
TYPED_TEST_SUITE(RelationFieldFormsTest, RelationForms);

TYPED_TEST(RelationFieldFormsTest, EachRouteReachesItsBlackboard) {
    struct Route {
        const char* name;
        bool global;
        bool fromRelation;
        bool byActor;
        bool useOverridingRelation;
        int value;
    };
    // The definer's stack is two `next` links round a ring of five. From actor 4 they lead to (4 +
    // 2) % 5 = 1, Health 2; from actor 0 to actor 2, Health 3; from relations[3] to actor 0,
    // Health 1. Without the actor flag a global field ignores the relation flag, and without the
    // relation flag a local field ignores the actor flag.
    const Route routes[] = {
        {"global", true, false, false, false, 20},
        {"global, a relation without an actor", true, true, false, false, 20},
        {"global actor", true, false, true, false, 5},
        {"relation from the global actor", true, true, true, false, 2},
        {"local", false, false, false, false, 10},
        {"an actor alone changes nothing locally", false, false, true, false, 10},
        {"relation from the local actor", false, true, true, false, 3},
        {"the actor's relation ignores the overriding one", false, true, true, true, 3},
        {"relation of the definer", false, true, false, false, 5},
        {"relation from the overriding relation", false, true, false, true, 1},
    };
    for (const Route& route : routes) {
        auto field = this->Make(route.global, route.fromRelation, route.byActor);
        ASSERT_NE(field->Get(&this->local, this->relations[3], route.useOverridingRelation), nullptr)
            << route.name;
        EXPECT_EQ(field->Value(), route.value) << route.name;
    }
    // GetFromRelation follows the definer even with all flags off: two links from actor 2 reach
    // actor 4, Health 5. A start and stack passed in take the definer's place.
    auto field = this->Make(false, false, false);
    field->GetFromRelation();
    EXPECT_EQ(field->Value(), 5);
    field->GetFromRelation(this->relations[0], RelationStack{this->next});
    EXPECT_EQ(field->Value(), 2);
    EXPECT_TRUE(this->log.Entries().empty());
}

TYPED_TEST(RelationFieldFormsTest, BrokenChainsKeepTheStoredVariable) {
    auto field = this->Make(false, true, true);
    IVariable<int>* stored = field->Get(&this->local);
    field->ActorCVK = this->emptyActorKey;
    EXPECT_THROW(field->Get(&this->local), platform::NullReferenceError);
    EXPECT_THROW(field->Get(nullptr), platform::NullReferenceError);
    // With the relation flag off the empty actor no longer matters locally; what throws now is the
    // null blackboard.
    field->_fromRelation = false;
    EXPECT_THROW(field->Get(nullptr), platform::NullReferenceError);
    field->IsGlobal = true;
    field->ByActorCVK = false;
    field->BlackboardKey = this->unregisteredKey;
    // A stored variable does not spare this form the global lookup unless the caller asks for
    // that, so the unregistered key throws.
    EXPECT_THROW(field->Get(&this->local), platform::KeyNotFoundError);
    EXPECT_THROW(field->GetGlobal(), platform::KeyNotFoundError);
    EXPECT_EQ(field->Variable(), stored);
}

TYPED_TEST(RelationFieldFormsTest, ValueReadsTheDefaultUntilAVariableIsStored) {
    auto field = this->Make(false, false, false);
    field->_defaultValue = 7;
    EXPECT_EQ(field->Value(), 7);
    // Before a variable is stored, reading falls back to the default of 7 but writing throws, so
    // Get has to come before SetValue.
    EXPECT_THROW(field->SetValue(1), platform::NullReferenceError);
    EXPECT_EQ(field->GetGlobal(), nullptr);
    EXPECT_EQ(this->log.Errors(), std::vector<std::string>{kNotGlobalPrefix + this->health->ToString()});
    field->Get(&this->local);
    field->SetValue(11);
    EXPECT_EQ(this->local.Held(*this->health)->BoxedValue().template Unbox<int>(), 11);
    this->world->SetPlaying(false);
    EXPECT_EQ(field->Value(), 0);
}

using RelationVariableFieldTest = testing::RouteFixture;

// The last argument of Get, like the bool of GetFromRelation, lets a stored variable stand in for
// a new lookup. No blackboard here holds Armor, so the empty log shows that none was tried.
TEST_F(RelationVariableFieldTest, IgnorableKeepsAGlobalOrRelationVariableButNotALocalOne) {
    for (bool global : {true, false}) {
        IntRelationField field;
        Link(field);
        field.IsGlobal = global;
        field._fromRelation = !global;
        IVariable<int>* stored = field.Get(&local);
        field.Key = armor;
        EXPECT_EQ(field.Get(&local, nullptr, false, true), stored);
        EXPECT_EQ(field.GetFromRelation(true), stored);
    }
    EXPECT_TRUE(log.Entries().empty());
    IntRelationField plain;
    Link(plain);
    plain.Get(&local);
    plain.Key = armor;
    // On a plain local route the argument changes nothing: Armor is looked up, missed and reported
    // once.
    EXPECT_EQ(plain.Get(&local, nullptr, false, true), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
}

// A main that owns no blackboard and carries a blackboard component on its object.
class BoardedUnit : public platform::Cloneable<BoardedUnit>,
                    public testing::MainStub<IUnit, MainTypes::Unit> {};

TEST_F(RelationVariableFieldTest, GetByMainUsesTheMainsBlackboard) {
    IntRelationField field;
    Link(field);
    // A null main leads to the global route, hence the not-global error here and the 20 at the
    // end, once IsGlobal is set.
    EXPECT_EQ(field.GetByMain(nullptr), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{kNotGlobalPrefix + health->ToString()});

    field.GetByMain(actors[1]);
    EXPECT_EQ(field.Value(), 2);

    auto* object = platform::SceneObject::Create("Unit");
    auto* unit = object->AddComponent<BoardedUnit>();
    auto* board = object->AddComponent<ConfigurableBlackboard>();
    board->InsertVariable(*health, health->CreateVariable(6));
    field.GetByMain(unit);
    EXPECT_EQ(field.Value(), 6);

    // stubMain leads to no blackboard, so the call throws before binding and the unit's 6 stays
    // readable.
    EXPECT_THROW(field.GetByMain(&stubMain), platform::NullReferenceError);
    EXPECT_EQ(field.Value(), 6);

    field.IsGlobal = true;
    field.GetByMain(nullptr);
    EXPECT_EQ(field.Value(), 20);
}

}  // namespace
}  // namespace varnel
