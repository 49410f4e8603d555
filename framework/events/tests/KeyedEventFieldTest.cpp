/*
 * Tests event fields, which name an event by key and address instead of pointing at an asset. On
 * each call a field resolves its address, starting from the main passed in, to that main, its
 * user, a relative, the user's relative or the global table. It then looks up the event there by
 * the key's id, in a registry separate for each signature. The fixture builds a small net of mains
 * with users and relations, so each address has a different destination. Since nothing is cached
 * between calls, changing that net redirects a field that is already in use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/RodiEventField.h"
#include "framework/events/RodiReturnEventField.h"
#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "framework/mains/datasets/KespRelationDataSet.h"
#include "framework/mains/tests/MainStub.h"
#include "platform/core/Errors.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/DataAsset.h"

namespace varnel {
namespace {

// A bare main, used only as an identity to hang data sets and event tables on.
struct Main : testing::MainStub<IMainBehaviour, MainTypes::Custom> {};

struct FieldHearer : platform::LifetimeToken {
    void Heard(IMainBehaviour* main) { heard.push_back(main); }
    // Writes null, so a call without an argument is still visible in the list.
    void HeardNothing() { heard.push_back(nullptr); }
    bool Accept(int) { return true; }
    std::vector<IMainBehaviour*> heard;
};

using MainField = RodiEventField<IMainBehaviour*>;

// A character (self) used by a user; self has a relative, the user has another.
class KeyedEventFieldTest : public ::testing::Test {
  protected:
    KeyedEventFieldTest() {
        key->_id = "OnVacuumed";
        // Gives a second key asset the same id, for the test that ids and not assets name an
        // event.
        sibling->_id = "OnVacuumed";
        stack->_stack = {relation};
        // All four mains get a relation data set, since the relation walk needs one on each main
        // it steps through. The stranger gets none.
        for (auto [main, data] :
             {std::pair{&self, &selfRelations}, std::pair{&user, &userRelations},
              std::pair{&relative, &relativeRelations}, std::pair{&userRelative, &userRelativeRelations}})
            MBDataSetRegistry<KespRelationDataSet>::AddData(*main, *data);
        // Only self has a used-by data set; asking for the user of another main fails in the
        // look-up.
        MBDataSetRegistry<KespMainUsedMainDataSet>::AddData(self, used);
        used.SetUser(&user);
        selfRelations.TryAddRelation(*relation, relative);
        userRelations.TryAddRelation(*relation, userRelative);
    }

    // Returns a new field on each call. A test can register through one and raise through another,
    // because the registrations live in the registry and not in the field. Null for withKey means
    // the fixture's key, so a test that wants no key clears _eventKey afterwards.
    MainField Field(RodiEventAddressType address, RodiEventKey* withKey = nullptr) const {
        MainField field;
        field._addressType = address;
        field._eventKey = withKey ? withKey : key;
        field._relationStack = stack;
        return field;
    }

    RodiEventKey* key = platform::DataAsset::Create<RodiEventKey>("OnVacuumed");
    RodiEventKey* sibling = platform::DataAsset::Create<RodiEventKey>("OnVacuumedCopy");
    RelationKey* relation = platform::DataAsset::Create<RelationKey>("Owner");
    RelationKey* other = platform::DataAsset::Create<RelationKey>("Other");
    KespAssetRelationStack* stack = platform::DataAsset::Create<KespAssetRelationStack>("OwnerStack");
    Main self, user, relative, userRelative, stranger;
    KespRelationDataSet selfRelations, userRelations, relativeRelations, userRelativeRelations;
    KespMainUsedMainDataSet used;
    FieldHearer hearer;
    MainField::Action heard = MainField::Action::Bind<&FieldHearer::Heard>(hearer);
};

// All calls pass self, and only the address decides whose table is used. The stranger is merely
// the argument being delivered.
TEST_F(KeyedEventFieldTest, EachAddressReachesItsTable) {
    struct AddressCase {
        RodiEventAddressType address;
        IMainBehaviour* table;  // none for the global table
    };
    const AddressCase cases[] = {
        {RodiEventAddressType::Self, &self},
        {RodiEventAddressType::FromUser, &user},
        {RodiEventAddressType::FromRelative, &relative},
        {RodiEventAddressType::FromUserRelative, &userRelative},
        {RodiEventAddressType::Global, nullptr},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.address));
        MainField field = Field(c.address);
        field.Register(&self, heard);
        field.Raise(&self, &stranger);
        if (c.table) {
            EXPECT_TRUE(RodiEventRegistry<IMainBehaviour*>::ContainsEvent(c.table, "OnVacuumed"));
        } else {
            EXPECT_TRUE(RodiEventRegistry<IMainBehaviour*>::ContainsEvent("OnVacuumed"));
        }
        EXPECT_EQ(hearer.heard, (std::vector<IMainBehaviour*>{&stranger}));
        field.Unregister(&self, heard);
        // Does not throw although the last callback is gone: the event's entry stays in the table
        // after Unregister, and only a main without that entry counts as missing the event.
        field.Raise(&self, &stranger);
        EXPECT_EQ(hearer.heard.size(), 1u);
        hearer.heard.clear();
    }
}

TEST_F(KeyedEventFieldTest, TwoKeysWithOneIdNameOneEvent) {
    Field(RodiEventAddressType::Self).Register(&self, heard);
    // Registered under one key asset and raised under another; the equal id alone connects them.
    Field(RodiEventAddressType::Self, sibling).Raise(&self, &user);
    EXPECT_EQ(hearer.heard, (std::vector<IMainBehaviour*>{&user}));
}

// Intents combine as flags, and Optional decides even when joined with Raise. The stranger has no
// event table, so any intent listed without Optional throws.
TEST_F(KeyedEventFieldTest, OnlyTheOptionalIntentToleratesAMainWithoutTheEvent) {
    struct IntentCase {
        RodiEventIntent intent;
        bool tolerant;
    };
    const IntentCase cases[] = {
        {RodiEventIntent::Must, false},
        {RodiEventIntent::Raise, false},
        {RodiEventIntent::Listen, false},
        {RodiEventIntent::Optional, true},
        {RodiEventIntent::Raise | RodiEventIntent::Optional, true},
    };
    for (const IntentCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.intent));
        MainField field = Field(RodiEventAddressType::Self);
        field._intent = c.intent;
        if (c.tolerant) {
            EXPECT_NO_THROW(field.Raise(&stranger, nullptr));
        } else {
            EXPECT_THROW(field.Raise(&stranger, nullptr), platform::KeyNotFoundError);
        }
        field._addressType = RodiEventAddressType::Global;  // the global raise is always tolerant
        EXPECT_NO_THROW(field.Raise(nullptr, nullptr));
    }
}

// Register and Unregister pass over a missing key in silence, whereas Raise, Install and Remove
// throw.
TEST_F(KeyedEventFieldTest, AFieldWithoutAKeyRegistersNothingAndCannotRaise) {
    MainField field = Field(RodiEventAddressType::Self);
    field._eventKey = nullptr;
    field.Register(&self, heard);
    field.Unregister(&self, heard);
    EXPECT_THROW(field.Raise(&self, nullptr), platform::ArgumentError);
    EXPECT_THROW(field.Install(&self), platform::ArgumentError);
    // Remove does nothing on a field that is not global, so the address is switched to reach its
    // key check.
    field._addressType = RodiEventAddressType::Global;
    EXPECT_THROW(field.Remove(), platform::ArgumentError);
}

TEST_F(KeyedEventFieldTest, AnAddressWithoutAMainIsAnArgumentError) {
    MainField empty = Field(RodiEventAddressType::FromRelative);
    // An empty stack leads to no relative at all, which is an error and does not fall back to
    // self.
    empty._relationStack = platform::DataAsset::Create<KespAssetRelationStack>("Empty");
    EXPECT_THROW(empty.Register(&self, heard), platform::ArgumentError);
    EXPECT_THROW(empty.Raise(&self, nullptr), platform::ArgumentError);
    used.SetUser(nullptr);
    // The data set exists but holds no user, so the failure is the field's own ArgumentError. The
    // next check starts from a main without that data set and gets the look-up's error instead.
    EXPECT_THROW(Field(RodiEventAddressType::FromUser).Register(&self, heard), platform::ArgumentError);
    // A missing data set is the data-set look-up's failure.
    EXPECT_THROW(Field(RodiEventAddressType::FromUser).Register(&user, heard), platform::KeyNotFoundError);
}

TEST_F(KeyedEventFieldTest, TheRelationWalkFollowsTheFirstRelativeAsDeepAsItCan) {
    Main later;
    KespRelationDataSet laterRelations;
    MBDataSetRegistry<KespRelationDataSet>::AddData(later, laterRelations);
    // Adds a second relative under the same relation; the results below show that the one added
    // first is followed.
    selfRelations.TryAddRelation(*relation, later);
    stack->_stack = {relation, other};  // the relative has nothing under `other`
    // The first step goes from self to relative. The second finds nothing under the other key, so
    // the walk stops and answers with relative instead of failing.
    EXPECT_EQ(Field(RodiEventAddressType::FromRelative).AddressMain(&self), &relative);
    relativeRelations.TryAddRelation(*other, userRelative);
    // With a relation under the second key the same stack goes one step further, from self through
    // relative to userRelative.
    EXPECT_EQ(Field(RodiEventAddressType::FromRelative).AddressMain(&self), &userRelative);

    // Every relative stepped through needs its own relation data set, the last one too.
    Main bare;
    relativeRelations.TryRemoveRelation(*other, userRelative);
    relativeRelations.TryAddRelation(*other, bare);
    // The walk does reach bare, but bare has no relation data set, so the look-up throws even
    // though no further step is due.
    EXPECT_THROW(Field(RodiEventAddressType::FromRelative).AddressMain(&self), platform::KeyNotFoundError);
}

// The address is resolved anew on each call. The callback goes into the table of user, the
// Unregister looks at relative and removes nothing, and once user is set back the raise still
// finds the callback. To undo a registration, unregister while the same user is set.
TEST_F(KeyedEventFieldTest, AUserChangeMovesTheAddressBetweenCalls) {
    MainField field = Field(RodiEventAddressType::FromUser);
    field.Register(&self, heard);
    used.SetUser(&relative);
    field.Unregister(&self, heard);  // at the new user: nothing there
    used.SetUser(&user);
    field.Raise(&self, nullptr);
    EXPECT_EQ(hearer.heard.size(), 1u);
}

TEST_F(KeyedEventFieldTest, RemoveActsOnGlobalFieldsOnly) {
    MainField global = Field(RodiEventAddressType::Global);
    MainField own = Field(RodiEventAddressType::Self);
    // A global field does not need a main, so null is accepted.
    global.Register(nullptr, heard);
    own.Register(&self, heard);
    // On a field with its own main this is a quiet no-op: the global event and the one on self
    // both survive it.
    own.Remove();
    EXPECT_TRUE(RodiEventRegistry<IMainBehaviour*>::ContainsEvent("OnVacuumed"));
    global.Remove();
    EXPECT_FALSE(RodiEventRegistry<IMainBehaviour*>::ContainsEvent("OnVacuumed"));
    // The same id in a main's table is a separate entry, untouched by removing the global one.
    EXPECT_TRUE(RodiEventRegistry<IMainBehaviour*>::ContainsEvent(&self, "OnVacuumed"));
}

// Each signature has its own registry, so one key can name unrelated events. The plain event on
// self is invisible to a field with an argument and to one that returns a value.
TEST_F(KeyedEventFieldTest, FieldsOfOtherSignaturesNeverMeet) {
    RodiEventField<> plain;
    plain._eventKey = key;
    plain.Register(&self, RodiEventField<>::Action::Bind<&FieldHearer::HeardNothing>(hearer));
    EXPECT_THROW(Field(RodiEventAddressType::Self).Raise(&self, nullptr), platform::KeyNotFoundError);
    RodiReturnEventField<int, bool> request;
    request._eventKey = key;
    EXPECT_THROW((void)request.Raise(&self, 1), platform::KeyNotFoundError);
    request._addressType = RodiEventAddressType::Global;
    // A global raise tolerates a missing event, and a returning field then answers with the
    // default value, false for bool.
    EXPECT_FALSE(request.Raise(nullptr, 1));
    request.Register(nullptr, RodiReturnEventField<int, bool>::Action::Bind<&FieldHearer::Accept>(hearer));
    EXPECT_TRUE(request.Raise(nullptr, 1));
    plain.Raise(&self);
    // Only the plain raise reached the hearer's list, and its null comes from HeardNothing.
    EXPECT_EQ(hearer.heard, (std::vector<IMainBehaviour*>{nullptr}));
}

// The check compares the type names written in the key with the field's template arguments, and
// their number must agree too. With one declared name, a field with no argument and a field with
// two both fail.
TEST_F(KeyedEventFieldTest, TheEditorCheckMatchesTheKeysDeclaredNames) {
    key->_arg1Type = "IMainBehaviour";
    EXPECT_TRUE(Field(RodiEventAddressType::Self).ValidateCurrentKey());
    RodiEventField<> plain;
    plain._eventKey = key;
    EXPECT_FALSE(plain.ValidateCurrentKey());
    RodiEventField<IMainBehaviour*, float> pair;
    pair._eventKey = key;
    EXPECT_FALSE(pair.ValidateCurrentKey());
    key->_arg2Type = "float";
    EXPECT_TRUE(pair.ValidateCurrentKey());
    RodiReturnEventField<IMainBehaviour*, float, bool> request;
    request._eventKey = key;
    // Both arguments match by now, but the key does not declare a return type yet, so the
    // returning field fails until it does.
    EXPECT_FALSE(request.ValidateCurrentKey());
    key->_returnType = "bool";
    EXPECT_TRUE(request.ValidateCurrentKey());
    RodiEventField<> none;
    // A field with no key has nothing to disagree with and passes.
    EXPECT_TRUE(none.ValidateCurrentKey());

    key->_onlyGlobal = true;
    MainField field = Field(RodiEventAddressType::FromUser);
    // A key marked as global-only overrides the chosen address, here FromUser. The intent is then
    // hidden, in line with global raises tolerating a missing event under each intent tested
    // above.
    field.OnEventKeyChanged();
    EXPECT_EQ(field._addressType, RodiEventAddressType::Global);
    EXPECT_FALSE(field.ShowIntentField());
}

}  // namespace
}  // namespace varnel
