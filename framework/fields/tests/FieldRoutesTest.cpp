#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/fields/VarField.h"
#include "framework/fields/VarFieldRef.h"
#include "framework/fields/tests/RouteFixture.h"
#include "platform/core/Errors.h"

namespace varnel {
namespace {

using Options = VariableFieldOptions;
using IntField = VarField<intCVK, int>;

int Read(IntField& field) { return field.Value(); }
int Read(VarFieldRef<>& field) { return field.Value().Unbox<int>(); }

// Every route runs through the typed field and, through the untyped lookups, the untyped one.
template <class Field>
class FieldRoutesTest : public testing::RouteFixture {
  protected:
    std::unique_ptr<Field> Make(Options options) {
        auto field = std::make_unique<Field>(options);
        Link(*field);
        return field;
    }
};

using FieldForms = ::testing::Types<IntField, VarFieldRef<>>;
TYPED_TEST_SUITE(FieldRoutesTest, FieldForms);

// One row per row of the lookup table: which blackboard each mix of options reaches.
TYPED_TEST(FieldRoutesTest, EachRouteReachesItsBlackboard) {
    struct Route {
        const char* name;
        Options options;
        bool useOverridingRelation;
        int value;
    };
    const Route routes[] = {
        {"global", Options::Global, false, 20},
        {"global, a relation without an actor", Options::Global | Options::FromRelation, false, 20},
        {"global actor", Options::Global | Options::ByActor, false, 5},
        {"global main is the global actor", Options::Global | Options::ByMain, false, 5},
        {"relation from the global actor", Options::Global | Options::ByActor | Options::FromRelation, false,
         2},
        {"relation from the global actor by main", Options::Global | Options::ByMain | Options::FromRelation,
         false, 2},
        {"local", Options::None, false, 10},
        {"an actor alone changes nothing locally", Options::ByActor, false, 10},
        {"local main", Options::ByMain, false, 2},
        {"relation from the local actor", Options::FromRelation | Options::ByActor, false, 3},
        {"the actor's relation ignores the overriding one", Options::FromRelation | Options::ByActor, true,
         3},
        {"the actor before the main", Options::FromRelation | Options::ByActor | Options::ByMain, false, 3},
        {"relation from the local main", Options::FromRelation | Options::ByMain, false, 4},
        {"relation of the definer", Options::FromRelation, false, 5},
        {"relation from the overriding relation", Options::FromRelation, true, 1},
    };
    for (const Route& route : routes) {
        auto field = this->Make(route.options);
        IVariable<>* found = field->Get(&this->local, this->relations[3], route.useOverridingRelation);
        ASSERT_NE(found, nullptr) << route.name;
        EXPECT_EQ(Read(*field), route.value) << route.name;
    }
    EXPECT_TRUE(this->log.Entries().empty());
}

TYPED_TEST(FieldRoutesTest, IgnorableRoutesKeepTheStoredVariableWhereTheTargetLacksTheKey) {
    for (Options options : {Options::Global | Options::ByActor, Options::FromRelation | Options::ByMain,
                            Options::FromRelation}) {
        auto field = this->Make(options);
        IVariable<>* earlier = field->Get(&this->local);
        field->Key = this->armor;
        EXPECT_EQ(field->Get(&this->local, nullptr, false, true), earlier);
        EXPECT_EQ(field->Variable(), earlier);
    }
    EXPECT_TRUE(this->log.Entries().empty());
}

TYPED_TEST(FieldRoutesTest, IgnorableLocalMainFieldReadsTheLocalBlackboardWhenItHoldsTheKey) {
    auto field = this->Make(Options::ByMain);
    field->Get(&this->local, nullptr, false, true);
    EXPECT_EQ(Read(*field), 10);
}

TYPED_TEST(FieldRoutesTest, LocalMainFieldCreatesAMissingVariableLocallyAndReadsTheMains) {
    auto field = this->Make(Options::ByMain | Options::CanBeAddedAtRuntime);
    field->Get(&this->bare);
    EXPECT_EQ(Read(*field), 2);
    IVariable<>* created = this->bare.Held(*this->health);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->BoxedValue().template Unbox<int>(), 0);
    EXPECT_NE(created, field->Variable());
    EXPECT_TRUE(this->log.Entries().empty());
}

TYPED_TEST(FieldRoutesTest, GetFromRelationOfTheDefiner) {
    auto field = this->Make(Options::None);
    IVariable<>* found = field->GetFromRelation();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(Read(*field), 5);
    field->Key = this->armor;
    EXPECT_EQ(field->GetFromRelation(true), found);
}

TYPED_TEST(FieldRoutesTest, GetFromRelationAlongAGivenStackReadsTheOwnerMainsBlackboard) {
    auto field = this->Make(Options::Global | Options::Direct);
    const RelationStack stack{this->next, this->next};
    ASSERT_NE(field->GetFromRelation(this->relations[4], stack), nullptr);
    EXPECT_EQ(field->Variable(), this->boards[1].Held(*this->health));
    // An actor starts from its relation object.
    field->GetFromRelation(this->actors[0], stack);
    EXPECT_EQ(field->Variable(), this->boards[2].Held(*this->health));
    // The main must be the blackboard owner itself.
    auto* loose = this->ownerlessDefiner->_relationObject.Get();
    loose->_mainObject = nullptr;
    EXPECT_THROW(field->GetFromRelation(loose, RelationStack{}), platform::NullReferenceError);
    EXPECT_EQ(field->Variable(), this->boards[2].Held(*this->health));
}

TYPED_TEST(FieldRoutesTest, GetFromRelationKeepsTheNullRecordOfTheLastGet) {
    auto field = this->Make(Options::FromRelation | Options::CanBeNull | Options::ByActor);
    field->ActorCVK = this->emptyActorKey;
    EXPECT_THROW(field->Get(&this->local), platform::NullReferenceError);
    field->NullCheckVariable();
    field->GetFromRelation();
    EXPECT_NE(field->Variable(), nullptr);
    field->ActorCVK = this->actorKey;
    field->Get(&this->local);
    EXPECT_EQ(Read(*field), 3);
}

// A chain that meets nothing fails before anything is stored: the field keeps what it had.
TYPED_TEST(FieldRoutesTest, EachBrokenChainFailsAndKeepsTheStoredVariable) {
    using Field = TypeParam;
    enum Failure { kNull, kNotFound };
    struct Break {
        const char* name;
        Options options;
        std::function<void(testing::RouteFixture&, Field&)> apply;
        Failure failure;
        bool withOverridingRelation = true;
    };
    using F = testing::RouteFixture;
    const Break breaks[] = {
        {"no actor key", Options::FromRelation | Options::ByActor, [](F&, Field& f) { f.ActorCVK = nullptr; },
         kNull},
        {"no actor in the variable", Options::FromRelation | Options::ByActor,
         [](F& t, Field& f) { f.ActorCVK = t.emptyActorKey; }, kNull},
        {"no actor variable", Options::FromRelation | Options::ByActor,
         [](F& t, Field& f) { f.ActorCVK = t.unheldActorKey; }, kNull},
        {"no actor in the global variable", Options::Global | Options::ByActor,
         [](F& t, Field& f) { f.ActorCVK = t.emptyActorKey; }, kNull},
        {"a global actor without a blackboard", Options::Global | Options::ByActor,
         [](F& t, Field& f) { f.ActorCVK = t.lonelyActorKey; }, kNull},
        {"an unregistered global blackboard", Options::Global | Options::ByMain,
         [](F& t, Field& f) { f.BlackboardKey = t.unregisteredKey; }, kNotFound},
        {"no blackboard key", Options::Global | Options::ByActor,
         [](F&, Field& f) { f.BlackboardKey = nullptr; }, kNull},
        {"no main in the variable", Options::ByMain, [](F& t, Field& f) { f.MainCVK = t.emptyMainKey; },
         kNull},
        {"a main that owns no blackboard", Options::ByMain, [](F& t, Field& f) { f.MainCVK = t.stubMainKey; },
         kNull},
        {"a main that is no relation object", Options::FromRelation | Options::ByMain,
         [](F& t, Field& f) { f.MainCVK = t.stubMainKey; }, kNull},
        {"no relation stack definer", Options::FromRelation,
         [](F&, Field& f) { f._relationStackDefiner = nullptr; }, kNull},
        {"a relation missing on the way", Options::FromRelation,
         [](F& t, Field& f) { f._relationStackDefiner = t.brokenDefiner; }, kNotFound},
        {"a relation without an owner actor", Options::FromRelation,
         [](F& t, Field& f) { f._relationStackDefiner = t.ownerlessDefiner; }, kNull},
        {"an overriding relation missing", Options::FromRelation, [](F&, Field&) {}, kNull, false},
    };
    for (const Break& broken : breaks) {
        auto field = this->Make(broken.options);
        IVariable<>* earlier = field->Get(&this->local, this->relations[3], !broken.withOverridingRelation);
        ASSERT_NE(earlier, nullptr) << broken.name;
        broken.apply(*this, *field);
        IRelationObject* overriding = broken.withOverridingRelation ? this->relations[3] : nullptr;
        try {
            field->Get(&this->local, overriding, !broken.withOverridingRelation);
            ADD_FAILURE() << broken.name << " did not fail";
        } catch (const platform::NullReferenceError& error) {
            EXPECT_EQ(broken.failure, kNull) << broken.name << ": " << error.what();
        } catch (const platform::KeyNotFoundError& error) {
            EXPECT_EQ(broken.failure, kNotFound) << broken.name << ": " << error.what();
        }
        EXPECT_EQ(field->Variable(), earlier) << broken.name;
    }
}

TYPED_TEST(FieldRoutesTest, AMissingLinkNamesTheFieldsKeyAndTheLink) {
    auto field = this->Make(Options::FromRelation | Options::ByActor);
    field->ActorCVK = this->emptyActorKey;
    try {
        field->Get(&this->local);
        FAIL();
    } catch (const platform::NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "The field of Health has no actor in the variable of NoActor");
    }
}

// The typed field's relation lookup yields null with the blackboard's line; the untyped one fails.

using FieldRouteLookupTest = testing::RouteFixture;

TEST_F(FieldRouteLookupTest, AKeyMissingAtTheEndOfARouteByForm) {
    IntField typed(Options::FromRelation);
    Link(typed);
    typed.Key = armor;
    EXPECT_EQ(typed.Get(&local), nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Key = Armor not contained in Board this was a required Get() operation.",
                                "Armor Variable is null, field is using default value but this field was "
                                "not set to CanBeNull!"}));
    // GetFromRelation writes no line of the field's own.
    log.Clear();
    EXPECT_EQ(typed.GetFromRelation(), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);

    VarFieldRef<> untyped(Options::FromRelation);
    Link(untyped);
    IVariable<>* earlier = untyped.Get(&local);
    untyped.Key = armor;
    EXPECT_THROW(untyped.Get(&local), platform::KeyNotFoundError);
    EXPECT_THROW(untyped.GetFromRelation(), platform::KeyNotFoundError);
    EXPECT_THROW(untyped.GetFromRelation(relations[0], RelationStack{}), platform::KeyNotFoundError);
    EXPECT_EQ(untyped.Variable(), earlier);
}

}  // namespace
}  // namespace varnel
