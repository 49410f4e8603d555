/*
 * Tests the numeric field, which reads an int variable as a float, over the same local, global,
 * actor and relation routes as the typed fields. Make links a field to the fixture's keys and
 * definer and sets its flags, Get resolves the route and binds, and Value shows by its number
 * which blackboard was reached. Further tests cover broken chains and the small argument type that
 * may replace a passed value.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/fields/ChangeableArgument.h"
#include "framework/fields/NumericVariableField.h"
#include "framework/fields/tests/RouteFixture.h"
#include "platform/core/Errors.h"
#include "platform/math/Color.h"

namespace varnel {
namespace {

class NumericRoutesTest : public testing::RouteFixture {
  protected:
    struct Flags {
        bool global = false;
        bool fromRelation = false;
        bool byActor = false;
    };
    NumericVariableField Make(Flags flags) {
        NumericVariableField field;
        Link(field);
        field.IsGlobal = flags.global;
        field._fromRelation = flags.fromRelation;
        field.ByActorCVK = flags.byActor;
        return field;
    }
};

// The same routes as the typed fields, ending in the untyped lookup.
TEST_F(NumericRoutesTest, EachRouteReachesItsBlackboard) {
    struct Route {
        const char* name;
        Flags flags;
        bool useOverridingRelation;
        float value;
    };
    // Flags left out of a row are false. The definer's two links start at the actor if one is
    // used, else at the overriding relation if asked for, else at the definer's own object: actor
    // 0 leads to actor 2 and Health 3, relations[3] to actor 0 and 1, relations[2] to actor 4 and
    // 5.
    const Route routes[] = {
        {"global", {.global = true}, false, 20},
        {"global, a relation without an actor", {.global = true, .fromRelation = true}, false, 20},
        {"global actor", {.global = true, .byActor = true}, false, 5},
        {"relation from the global actor", {.global = true, .fromRelation = true, .byActor = true}, false, 2},
        {"local", {}, false, 10},
        {"an actor alone changes nothing locally", {.byActor = true}, false, 10},
        {"relation from the local actor", {.fromRelation = true, .byActor = true}, false, 3},
        {"the actor's relation ignores the overriding one", {.fromRelation = true, .byActor = true}, true, 3},
        {"relation of the definer", {.fromRelation = true}, false, 5},
        {"relation from the overriding relation", {.fromRelation = true}, true, 1},
    };
    for (const Route& route : routes) {
        NumericVariableField field = Make(route.flags);
        // relations[3] is passed for all rows, so rows with the last flag false also show that a
        // given overriding relation goes unused.
        ASSERT_NE(field.Get(&local, relations[3], route.useOverridingRelation), nullptr) << route.name;
        EXPECT_EQ(field.Value(), route.value) << route.name;
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(NumericRoutesTest, RouteThroughAMainStartsFromItsBlackboard) {
    NumericVariableField field = Make({});
    // The cast makes the argument a main rather than a StillActor, which selects the overload that
    // starts from the main's blackboard; actor 1 holds 2.
    field.Get(static_cast<IMainBehaviour*>(actors[1]));
    EXPECT_EQ(field.Value(), 2.0f);
}

TEST_F(NumericRoutesTest, GetFromRelationFollowsTheDefinerOrAGivenStack) {
    NumericVariableField field = Make({});
    ASSERT_NE(field.GetFromRelation(), nullptr);
    EXPECT_EQ(field.Value(), 5.0f);
    // Two links from relations[4] wrap round the ring to (4 + 2) % 5 = 1, so 2 replaces the 5
    // found through the definer.
    ASSERT_NE(field.GetFromRelation(relations[4], RelationStack{next, next}), nullptr);
    EXPECT_EQ(field.Value(), 2.0f);
    field.Key = nullptr;
    // A null key gives null without throwing, and the variable bound earlier stays in place.
    EXPECT_EQ(field.GetFromRelation(), nullptr);
    EXPECT_NE(field.Variable(), nullptr);
}

// A chain that meets nothing fails before anything is bound: the field keeps its variable.
TEST_F(NumericRoutesTest, BrokenChainsFailAndKeepTheBoundVariable) {
    struct Break {
        const char* name;
        Flags flags;
        // A plain function pointer, so the lambdas cannot capture and are handed the fixture
        // instead. That works because RouteFixture's members are public: protected ones could not
        // be reached through a base reference.
        void (*apply)(RouteFixture&, NumericVariableField&);
        bool notFound;
    };
    // Each row spoils one link of a route that has just worked, so the failure can only come from
    // that link. A `next` or `other` link absent from a relation's list raises KeyNotFoundError; a
    // missing actor, blackboard, definer or owner raises NullReferenceError.
    const Break breaks[] = {
        {"no actor key",
         {.fromRelation = true, .byActor = true},
         [](RouteFixture&, NumericVariableField& f) { f.ActorCVK = nullptr; },
         false},
        {"no actor in the variable",
         {.fromRelation = true, .byActor = true},
         [](RouteFixture& t, NumericVariableField& f) { f.ActorCVK = t.emptyActorKey; },
         false},
        {"a global actor without a blackboard",
         {.global = true, .byActor = true},
         [](RouteFixture& t, NumericVariableField& f) { f.ActorCVK = t.lonelyActorKey; },
         false},
        {"no relation stack definer",
         {.fromRelation = true},
         [](RouteFixture&, NumericVariableField& f) { f._relationStackDefiner = nullptr; },
         false},
        {"a relation missing on the way",
         {.fromRelation = true},
         [](RouteFixture& t, NumericVariableField& f) { f._relationStackDefiner = t.brokenDefiner; },
         true},
        {"a relation without an owner actor",
         {.fromRelation = true},
         [](RouteFixture& t, NumericVariableField& f) { f._relationStackDefiner = t.ownerlessDefiner; },
         false},
    };
    for (const Break& broken : breaks) {
        NumericVariableField field = Make(broken.flags);
        // The first Get must succeed, as the check after the failure compares the field with this
        // variable.
        INumericVariable* earlier = field.Get(&local);
        ASSERT_NE(earlier, nullptr) << broken.name;
        broken.apply(*this, field);
        if (broken.notFound) {
            EXPECT_THROW(field.Get(&local), platform::KeyNotFoundError) << broken.name;
        } else {
            EXPECT_THROW(field.Get(&local), platform::NullReferenceError) << broken.name;
        }
        EXPECT_EQ(field.Variable(), earlier) << broken.name;
    }
    // No overriding relation to start from.
    NumericVariableField field = Make({.fromRelation = true});
    // The definer is intact here, yet asking for an overriding relation and passing null throws
    // instead of falling back to it.
    EXPECT_THROW(field.Get(&local, nullptr, true), platform::NullReferenceError);
}

TEST(ChangeableArgumentTest, ReplacesOnlyWhenChangeable) {
    // With CanChange false the argument comes back untouched, and 0 counts as an ordinary value:
    // it is not replaced by the stored 3.
    ChangeableArgument<float> fixed{.CanChange = false, .Value = 3.0f};
    EXPECT_EQ(fixed.Get(7.0f), 7.0f);
    EXPECT_EQ(fixed.Get(0.0f), 0.0f);
    ChangeableArgument<platform::Color> tint{.CanChange = true, .Value = platform::Color::red};
    EXPECT_EQ(tint.Get(platform::Color::white), platform::Color::red);
    ChangeableArgument<platform::Ref<platform::SceneObject>> sprite;
    EXPECT_FALSE(sprite.Get(nullptr));
}

}  // namespace
}  // namespace varnel
