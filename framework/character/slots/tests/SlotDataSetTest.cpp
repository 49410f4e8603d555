/*
 * Checks how occupiers claim, take over and give back slots, and which events and log lines each
 * step yields, in exact order. The simple tests work on the fixture's shared `slots` and compare
 * its journal, which fills only after Record(), with a list of strings. Two table-driven tests
 * then step into a claim or release from one of its own events: in the first the listener makes
 * another request, in the second it destroys an object that takes part. Both build a new body for
 * each row, so no row inherits slots or listeners from the one before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/character/slots/tests/SlotWorld.h"
#include "platform/core/Ref.h"
#include "platform/objects/Objects.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

using testing::Journal;

class SlotDataSetTest : public testing::SlotWorld {};

// "added X" falls between the two claims, so a listener to it sees A held and B still free. X is
// listed once although it ends up with two slots.
TEST_F(SlotDataSetTest, AnOccupierClaimsFreeSlotsAndIsAddedAfterTheFirstChange) {
    Record();
    slots.BeginOccupation(Occupier("X", {{"A", 5}, {"B", 5}}));
    EXPECT_EQ(journal,
              (Journal{"claim A X", "changed nobody>X", "added X", "claim B X", "changed nobody>X"}));
    // An ASSERT, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(slots.OccupierList().size(), 1u);
    EXPECT_EQ(slots.OccupierList()[0]->PrefabID(), "X");
}

// Equal priority is enough: Y's 5 against X's 5 moves A. X loses just the slot Y asked for, so it
// keeps B, stays in the list beside Y and no "removed X" is heard.
TEST_F(SlotDataSetTest, ASamePriorityClaimTakesTheSlotAndTheHolderKeepsItsOthers) {
    slots.BeginOccupation(Occupier("X", {{"A", 5}, {"B", 5}}));
    Record();
    platform::testing::LogCapture log;
    slots.BeginOccupation(Occupier("Y", {{"A", 5}}));
    EXPECT_EQ(journal, (Journal{"override A X>Y", "changed X>Y", "added Y"}));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Override-claiming slot A, previous = X, new = Y"}));
    EXPECT_EQ(Holder("B"), "X");
    EXPECT_EQ(slots.OccupierList().size(), 2u);
}

// Z fails the check on A, where its 3 is below Y's 5; the free C is optional and does not make up
// for that. BeginOccupation does not refuse the set as a whole: it passes over A and still claims
// C, so a caller that wants all or nothing has to ask the check first.
TEST_F(SlotDataSetTest, ARequiredLowerPriorityClaimIsRefusedAndSkipsTheHeldSlot) {
    slots.BeginOccupation(Occupier("Y", {{"A", 5}}));
    RodiSlotOccupierDataSet& z = Occupier("Z", {{"A", 3}, {"C", 1, true}});
    EXPECT_FALSE(slots.IsAllRequiredSlotsAvailableOrLowerOrSamePriority(z));
    slots.BeginOccupation(z);
    EXPECT_EQ(Holder("A"), "Y");
    EXPECT_EQ(Holder("C"), "Z") << "the free slot is still taken";
}

// Both orders end up with A held and B freed before the second BeginOccupation. With A first, the
// walk meets a slot X already holds and ends there, so B stays free and nothing is told. With B
// first, it claims B, which gives two entries (the claim and the change), before it comes to A.
TEST_F(SlotDataSetTest, ProcessingStopsAtASlotTheOccupierAlreadyHolds) {
    Record();
    for (auto [order, claimsB] : {std::pair{std::vector<testing::Intent>{{"A", 1}, {"B", 1}}, false},
                                  {std::vector<testing::Intent>{{"B", 1}, {"A", 1}}, true}}) {
        RodiSlotOccupierDataSet& x = Occupier("X", order);
        slots.BeginOccupation(x);
        slots.ReleaseSlotIfOccupied(*SlotKey("B"));
        ASSERT_EQ(Holder("A"), "X");
        ASSERT_EQ(Holder("B"), "nobody");
        // Drops what the first claim and the release of B wrote, so the size below counts the
        // second BeginOccupation alone.
        journal.clear();
        slots.BeginOccupation(x);
        EXPECT_EQ(Holder("B"), claimsB ? "X" : "nobody");
        EXPECT_EQ(journal.size(), claimsB ? 2u : 0u);
        // Frees what X still holds, so that the next order starts from empty slots.
        slots.ReleaseOccupation("X");
    }
}

// With nothing but optional intents, one slot within reach is enough. Blocked wants only A, held
// at 9, and fails with its 1; Optional also names the free B and passes. Its claim then takes A
// from High as well, 1 against 9, so passing the check does not mean that higher holders are left
// alone.
TEST_F(SlotDataSetTest, AnAllOptionalOccupierPassesWithOneFreeSlotAndTakesOverTheOthers) {
    slots.BeginOccupation(Occupier("High", {{"A", 9}}));
    RodiSlotOccupierDataSet& blocked = Occupier("Blocked", {{"A", 1, true}});
    EXPECT_FALSE(slots.IsAllRequiredSlotsAvailableOrLowerOrSamePriority(blocked));
    RodiSlotOccupierDataSet& optional = Occupier("Optional", {{"A", 1, true}, {"B", 1, true}});
    EXPECT_TRUE(slots.IsAllRequiredSlotsAvailableOrLowerOrSamePriority(optional));
    slots.BeginOccupation(optional);
    EXPECT_EQ(Holder("A"), "Optional") << "taken over though its priority is lower";
    EXPECT_EQ(Holder("B"), "Optional");
    // An occupier without intents has nothing that could be refused, so it passes too.
    EXPECT_TRUE(slots.IsAllRequiredSlotsAvailableOrLowerOrSamePriority(Occupier("None", {})));
}

// Losing the last slot takes the occupier off the list, and "removed X" is told after the release
// and the change of that slot.
TEST_F(SlotDataSetTest, ReleasingTheLastSlotRemovesTheOccupier) {
    slots.BeginOccupation(Occupier("X", {{"A", 1}}));
    Record();
    platform::testing::LogCapture log;
    slots.ReleaseOccupation("X");
    EXPECT_EQ(journal, (Journal{"release A X", "changed X>nobody", "removed X"}));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"ReleaseSlotsOfPrefab", "Releasing slot A",
                                                        "Removed occupier completely X"}));
    EXPECT_TRUE(slots.OccupierList().empty());
    // X is no longer listed, so this second release finds no occupier and logs an error.
    slots.ReleaseOccupation("X");
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Could not found occupier = X"}));
}

// Y holds A and B at priority 2 and C is free. Of the two required slots of x, A is taken and C is
// open, so "all empty" is false while "any empty" is true and hands back C alone.
TEST_F(SlotDataSetTest, TheQueriesReadTheRecords) {
    RodiSlotOccupierDataSet& x = Occupier("X", {{"A", 4}, {"B", 4, true}, {"C", 4}});
    slots.BeginOccupation(Occupier("Y", {{"A", 2}, {"B", 2}}));
    EXPECT_FALSE(slots.IsAllRequiredSlotsEmpty(x));
    std::vector<platform::Ref<GenericKey>> empty;
    EXPECT_TRUE(slots.IsAnyRequiredSlotsEmpty(x, &empty));
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0]->ID(), "C");
    std::unordered_set<RodiSlotOccupierDataSet*> holders;
    slots.FillSetByOccupiersInRequiredSlots(x, holders);
    EXPECT_EQ(holders.size(), 1u) << "only the holder of the required A; B is optional";
    EXPECT_TRUE(slots.IsSlotOccupiedByOccupier(*SlotKey("A"), Occupier("Y", {})))
        << "another instance of the same template is the same occupant";
    RodiSlotOccupierDataSet* found = nullptr;
    EXPECT_TRUE(slots.TryGetOccupier("Y", found));
    EXPECT_FALSE(slots.TryGetOccupier("X", found));
    // The limit is inclusive: A is held at 2, so a claim at 2 may have it and one at 1 may not.
    EXPECT_TRUE(slots.IsSlotAvailableOrLowerOrSamePriority(*SlotKey("A"), 2));
    EXPECT_FALSE(slots.IsSlotAvailableOrLowerOrSamePriority(*SlotKey("A"), 1));
}

// Outside play, beginning an occupation with a main only records it, and duplicates are kept: two
// calls give two entries. A single release is enough for ContainsOccupier to find neither of them.
TEST_F(SlotDataSetTest, OutsidePlayAMainBecomesAnInitialOccupierThatClaimsAtInitialisation) {
    testing::StillActor* equipment = OccupierMain("Hat", {{"Head", 1}});
    world->SetPlaying(false);
    slots.BeginOccupation(*equipment);
    slots.BeginOccupation(*equipment);
    EXPECT_EQ(slots._initialOccupiers.size(), 2u);
    EXPECT_TRUE(slots.ContainsOccupier(*equipment));
    slots.ReleaseOccupation(*equipment);
    EXPECT_FALSE(slots.ContainsOccupier(*equipment));
    slots.BeginOccupation(*equipment);
    world->SetPlaying(true);
    auto& fresh = Keep<RodiOccupiableSlotDataSet>();
    // The recorded mains have to be in place before InstallData below, because that call, now made
    // in play, turns them into claims.
    fresh._initialOccupiers = slots._initialOccupiers;
    testing::StillActor* character = OccupierMain("Other", {});
    MBDataSetManifest::InstallData(*character, fresh);
    EXPECT_TRUE(fresh.IsSlotOccupied("Head"));
}

// A listener claims or releases while a claim or release is under way: the request made last
// stands, and no change is told twice or after a later one overtook it.
TEST_F(SlotDataSetTest, AClaimOrReleaseAskedFromAListenerStandsAndNothingIsToldTwice) {
    struct Case {
        // The event whose first occurrence makes the listener act.
        const char* event;
        bool release;     // X gives back A and B, else X takes A over from Y and claims B
        const char* act;  // what the listener does, once
        const char* a;    // A's holder afterwards
        const char* b;
        // The whole journal of the call, with the act in square brackets at the point where it
        // ran. A "release X" asked while A is being released frees B and tells "removed X" first;
        // the outer call then still tells the change of A, as no later request overtook it. A
        // "begin X" at the same point claims A again, so that change is left out and B stays with
        // X.
        Journal heard;
    };
    // The first row, traced: Y holds A at 5 and X takes it over. At "override" the listener
    // releases A, which tells the release, the change to nobody and "removed X" before the outer
    // claim goes on. That claim then leaves out its own "changed A Y>X", since A has moved on,
    // tells "removed Y" and carries on with B, where X joins the list as if for the first time.
    const Case cases[] = {
        {"override",
         false,
         "release A",
         "nobody",
         "X",
         {"override A Y>X", "[release A]", "release A X", "changed A X>nobody", "removed X", "removed Y",
          "claim B X", "changed B nobody>X", "added X"}},
        {"claim",
         false,
         "release X",
         "nobody",
         "nobody",
         {"override A Y>X", "changed A Y>X", "removed Y", "added X", "claim B X", "[release X]",
          "release A X", "changed A X>nobody", "release B X", "changed B X>nobody", "removed X"}},
        {"changed",
         false,
         "begin Z",
         "Z",
         "X",
         {"override A Y>X", "changed A Y>X", "[begin Z]", "override A X>Z", "changed A X>Z", "removed X",
          "added Z", "removed Y", "claim B X", "changed B nobody>X", "added X"}},
        {"removed",
         false,
         "begin Z",
         "Z",
         "X",
         {"override A Y>X", "changed A Y>X", "removed Y", "[begin Z]", "override A X>Z", "changed A X>Z",
          "removed X", "added Z", "claim B X", "changed B nobody>X", "added X"}},
        {"added",
         false,
         "release X",
         "nobody",
         "X",
         {"override A Y>X", "changed A Y>X", "removed Y", "added X", "[release X]", "release A X",
          "changed A X>nobody", "removed X", "claim B X", "changed B nobody>X", "added X"}},
        {"release",
         true,
         "begin X",
         "X",
         "X",
         {"release A X", "[begin X]", "claim A X", "changed A nobody>X"}},
        {"release",
         true,
         "release X",
         "nobody",
         "nobody",
         {"release A X", "[release X]", "release B X", "changed B X>nobody", "removed X",
          "changed A X>nobody"}},
        {"changed",
         true,
         "begin Z",
         "Z",
         "nobody",
         {"release A X", "changed A X>nobody", "[begin Z]", "claim A Z", "changed A nobody>Z", "added Z",
          "release B X", "changed B X>nobody", "removed X"}},
        {"removed",
         true,
         "begin X",
         "X",
         "X",
         {"release A X", "changed A X>nobody", "release B X", "changed B X>nobody", "removed X", "[begin X]",
          "claim A X", "changed A nobody>X", "added X", "claim B X", "changed B nobody>X"}},
    };
    platform::testing::LogCapture log;
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + (c.release ? " of a release, " : " of a claim, ") + c.act);
        auto& body = Keep<RodiOccupiableSlotDataSet>();
        // Each row has a main of its own, numbered by the round, so the fixture's `slots` plays no
        // part here.
        MBDataSetManifest::InstallData(*OccupierMain("Body" + std::to_string(++round), {}), body);
        // X's 5 equals Y's 5, so X can take A over. Z's 9 is above both, so "begin Z" gets A
        // whoever holds it at that moment.
        RodiSlotOccupierDataSet& x = Occupier("X", {{"A", 5}, {"B", 5}});
        RodiSlotOccupierDataSet& z = Occupier("Z", {{"A", 9}});
        // Done before any listener is added, so the opening claim does not show up in `heard`.
        body.BeginOccupation(c.release ? x : Occupier("Y", {{"A", 5}}));
        Journal heard;
        auto id = [](const RodiSlotOccupierDataSet* o) { return o ? o->PrefabID() : std::string("nobody"); };
        // A std::string, like `event` below, because == between the table's const char* and a
        // literal would compare addresses.
        const std::string act = c.act;
        bool done = false;
        // Accepts any arguments, so that one lambda fits all six events in spite of their
        // different signatures.
        auto request = [&](auto&&...) {
            // The flag is set before the act runs, because the act raises events itself. "begin Z"
            // asked at "changed" raises "changed" again, and without the flag the listener would
            // answer its own request.
            if (std::exchange(done, true)) return;
            heard.push_back("[" + act + "]");
            if (act == "release A") body.ReleaseSlot(*SlotKey("A"));
            if (act == "release X") body.ReleaseOccupation("X");
            if (act == "begin Z") body.BeginOccupation(z);
            if (act == "begin X") body.BeginOccupation(x);
        };
        const std::string event = c.event;
        body.onOverrideClaimSlot().Add(
            &owner, 2,
            [&](IMainBehaviour*, const OccupationIntentInfo& intent, const OccupationInfo& was,
                const OccupationInfo& now) {
                heard.push_back("override " + intent.ID() + " " + id(was.Occupier) + ">" + id(now.Occupier));
            });
        body.onClaimSlot().Add(
            &owner, 2, [&](IMainBehaviour*, const OccupationIntentInfo& intent, const OccupationInfo& now) {
                heard.push_back("claim " + intent.ID() + " " + id(now.Occupier));
            });
        body.onReleaseSlot().Add(&owner, 2, [&](IMainBehaviour*, const OccupationInfo& was) {
            heard.push_back("release " + was.ID() + " " + id(was.Occupier));
        });
        body.onSlotOccupationChanged().Add(
            &owner, 2, [&](IMainBehaviour*, const OccupationInfo& was, const OccupationInfo& now) {
                // A claim of a free slot has no former occupier and a release has no new one, so
                // the slot's ID is read from a side that does have an occupier.
                heard.push_back("changed " + (was.Occupier ? was : now).ID() + " " + id(was.Occupier) + ">" +
                                id(now.Occupier));
            });
        body.onOccupierAdded().Add(&owner, 2, [&](IMainBehaviour*, RodiSlotOccupierDataSet* o) {
            heard.push_back("added " + id(o));
        });
        body.onOccupierRemoved().Add(&owner, 2, [&](IMainBehaviour*, RodiSlotOccupierDataSet* o) {
            heard.push_back("removed " + id(o));
        });
        // After the journal, so what the request tells comes after the event it answers.
        if (event == "override") body.onOverrideClaimSlot().Add(&owner, 3, request);
        if (event == "claim") body.onClaimSlot().Add(&owner, 3, request);
        if (event == "release") body.onReleaseSlot().Add(&owner, 3, request);
        if (event == "changed") body.onSlotOccupationChanged().Add(&owner, 3, request);
        if (event == "added") body.onOccupierAdded().Add(&owner, 3, request);
        if (event == "removed") body.onOccupierRemoved().Add(&owner, 3, request);
        if (c.release) {
            body.ReleaseOccupation("X");
        } else {
            body.BeginOccupation(x);
        }
        EXPECT_EQ(heard, c.heard);
        // GetOccupation is asked only about an occupied slot; a free one reads as "nobody", the
        // word the table uses.
        auto holder = [&](const char* slot) {
            return body.IsSlotOccupied(slot) ? id(body.GetOccupation(*SlotKey(slot)).Occupier) : "nobody";
        };
        EXPECT_EQ(holder("A"), c.a);
        EXPECT_EQ(holder("B"), c.b);
        // A set, so one occupier of both slots counts once: Z on A and X on B give {X, Z}, X on
        // both gives {X}. "nobody" is erased because a free slot has no entry in the occupier
        // list.
        std::unordered_set<std::string> holders{holder("A"), holder("B")};
        holders.erase("nobody");
        std::unordered_set<std::string> listed;
        // insert().second is false for an ID that is already there. This catches an occupier
        // listed twice, which comparing the two sets would hide.
        for (const RodiSlotOccupierDataSet* o : body.OccupierList()) EXPECT_TRUE(listed.insert(id(o)).second);
        EXPECT_EQ(listed, holders) << "the occupier list holds the holders, once each";
    }
    // One capture spans all rows, so an error from any of them fails here, outside the trace that
    // would name the row.
    EXPECT_TRUE(log.Errors().empty());
}

// The slot data set and the occupiers' data sets stand on components of their own objects, so
// destroying an object frees its data set.
class OwnedSlotsTest : public testing::SlotWorld {
  protected:
    // The manifest installs its data set on the actor before the actor is initialised. The
    // returned reference points into the new object and dangles once that object is destroyed.
    RodiOccupiableSlotDataSet& Body(const std::string& name) {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        auto* body = object->AddComponent<testing::StillActor>();
        object->AddComponent<RodiOccupiableSlotManifest>()->InstallManifestData(*body);
        body->InitializeIfNot();
        return body->GetDataSet<RodiOccupiableSlotDataSet>();
    }
    // The pool member with the ID and the intents are put in place before the manifest installs
    // its data and the actor initialises, so both steps work on complete data. As with Body, the
    // reference lives no longer than its object.
    RodiSlotOccupierDataSet& Owned(const std::string& id, const std::vector<testing::Intent>& intents) {
        platform::SceneObject* object = platform::SceneObject::Create(id);
        auto* member = object->AddComponent<GOPoolMember>();
        member->SetPrefabID(id);
        auto* actor = object->AddComponent<testing::StillActor>();
        actor->_poolMember = member;
        auto* manifest = object->AddComponent<RodiSlotOccupierManifest>();
        for (const testing::Intent& intent : intents)
            manifest->_dataSet.DataSet._occupiedSlots.push_back(
                {SlotKey(intent.slot), intent.priority, intent.optional});
        manifest->InstallManifestData(*actor);
        actor->InitializeIfNot();
        return actor->GetDataSet<RodiSlotOccupierDataSet>();
    }
    // Adds the callback to the named event of the slot data set, under the given key.
    void On(RodiOccupiableSlotDataSet& body, const std::string& event, int key,
            std::function<void()> callback) {
        // Drops the event's arguments and holds `callback` by copy, since the listener stays
        // registered after On has returned.
        auto call = [callback](auto&&...) { callback(); };
        // A name that matches none of the six adds nothing; the test below would then fail at
        // EXPECT_TRUE(done).
        if (event == "override") body.onOverrideClaimSlot().Add(&owner, key, call);
        if (event == "claim") body.onClaimSlot().Add(&owner, key, call);
        if (event == "release") body.onReleaseSlot().Add(&owner, key, call);
        if (event == "changed") body.onSlotOccupationChanged().Add(&owner, key, call);
        if (event == "added") body.onOccupierAdded().Add(&owner, key, call);
        if (event == "removed") body.onOccupierRemoved().Add(&owner, key, call);
    }
};

// A listener destroys the body, the occupier that claims or gives back, or the holder it takes
// over from, at once, outside a frame: the claim or release ends without reading freed memory,
// and the listeners after it are still told.
TEST_F(OwnedSlotsTest, AListenerThatDestroysAnOwnerAtOnceLeavesTheClaimOrReleaseToEndCleanly) {
    struct Case {
        const char* event;
        bool release;      // X gives back A and B, else X takes A over from Y and claims B
        const char* goes;  // "body", "X" or "Y"
    };
    // Y is destroyed only in claim rows, at "override", "changed" and "removed". In a release row
    // Y exists but holds no slot.
    const Case cases[] = {
        {"override", false, "body"}, {"override", false, "X"},  {"override", false, "Y"},
        {"claim", false, "body"},    {"claim", false, "X"},     {"changed", false, "body"},
        {"changed", false, "X"},     {"changed", false, "Y"},   {"removed", false, "body"},
        {"removed", false, "Y"},     {"added", false, "body"},  {"added", false, "X"},
        {"release", true, "body"},   {"release", true, "X"},    {"changed", true, "body"},
        {"changed", true, "X"},      {"removed", true, "body"}, {"removed", true, "X"},
    };
    platform::testing::LogCapture log;
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + (c.release ? " of a release" : " of a claim") + ", " + c.goes);
        const std::string n = std::to_string(++round);
        RodiOccupiableSlotDataSet& body = Body("Body" + n);
        RodiSlotOccupierDataSet& y = Owned("Y" + n, {{"A", 5}});
        RodiSlotOccupierDataSet& x = Owned("X" + n, {{"A", 5}, {"B", 5}});
        if (c.release) {
            body.BeginOccupation(x);
        } else {
            body.BeginOccupation(y);
        }
        const std::string goes = c.goes;
        // Looked up now, while all three references are still valid.
        platform::SceneObject* object = (goes == "body" ? body.Main()
                                         : goes == "X"  ? x.Main()
                                                        : y.Main())
                                            ->GetSceneObject();
        // Turns false once the object is destroyed, so the check below does not have to touch the
        // object itself.
        const platform::Ref<platform::SceneObject> alive(object);
        bool done = false;
        // The event can come again for slot B, and the flag keeps the object from being destroyed
        // a second time.
        On(body, c.event, 1, [&done, object] {
            if (std::exchange(done, true)) return;
            platform::DestroyImmediate(object);
        });
        // Key 2 is told after key 1, so this counts calls made once the destruction has happened.
        // The check asks for at least 1, not exactly 1, because the event may come once per slot.
        int later = 0;
        On(body, c.event, 2, [&later] { ++later; });
        if (c.release) {
            body.ReleaseOccupation(x.PrefabID());
        } else {
            body.BeginOccupation(x);
        }
        EXPECT_TRUE(done);
        EXPECT_FALSE(alive);
        EXPECT_GE(later, 1) << "the listener after the destroying one is still told";
    }
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace varnel
