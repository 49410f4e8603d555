/*
 * Checks the lists that group mains: the named ones that mains join and leave by themselves, and
 * local ones filled by hand. A list holds each main once, keeps the order of joining, and raises
 * events for real changes while logging refused ones. Walking a list must survive whatever the
 * called code does to it, and a main destroyed without leaving must drop out. One test covers the
 * tags of a main, whose events and queries behave differently before initialisation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/mains/datasets/UniqueMainListDataSet.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/variables/GenericKey.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// A main that joins its groups when created and leaves them when destroyed, as custom mains do.
class GroupedMain : public platform::Cloneable<GroupedMain, testing::StillActor> {
  public:
    // Joining happens on waking, so the group tags have to be in place before the object becomes
    // active.
    void Awake() override { TryAddToExistingGroup(); }
    void OnDestroy() override {
        // Leaves the groups first, while the main is still whole, and only then runs the base
        // class's destruction.
        TryRemoveFromExistingGroup();
        testing::StillActor::OnDestroy();
    }
};

class MainGroupListTest : public platform::testing::WorldFixture {
  protected:
    GroupedMain* Make(const std::string& name, const std::vector<GenericKey*>& groups = {}) {
        auto* object = platform::SceneObject::Create(name);
        // Kept inactive while the component and its group tags are added, so that Awake, run by
        // the activation below, sees all the tags.
        object->SetActive(false);
        auto* main = object->AddComponent<GroupedMain>();
        for (GenericKey* key : groups) main->_groupTags.emplace_back(key);
        object->SetActive(true);
        return main;
    }
    static std::vector<std::string> Names(const UniqueMainListDataSet& list) {
        std::vector<std::string> names;
        for (IMainBehaviour* main : list.MainList()) names.push_back(main->Name());
        return names;
    }
    platform::testing::LogCapture log;
};

TEST_F(MainGroupListTest, MainsJoinExistingRenamedByTheirPlaceAndTheirKeyedGroups) {
    // The ID of the key is also the name under which the group list is fetched later.
    auto* enemies =
        platform::DataAsset::Create<GenericKey>("Enemies", [](GenericKey& k) { k.SetID("Enemies"); });
    Make("Enemy");
    GroupedMain* second = Make("Enemy", {enemies});
    Make("Enemy", {enemies});
    UniqueMainListDataSet& existing = MainBehaviour::GetOrCreateMainGroupList("Existing");
    // Each main joins "Existing" and gets its place there added to its name, so three objects
    // called Enemy become Enemy1 to Enemy3.
    EXPECT_EQ(Names(existing), (std::vector<std::string>{"Enemy1", "Enemy2", "Enemy3"}));
    // Joining a keyed group does not rename: the first member of "Enemies" keeps its 2 from
    // "Existing".
    EXPECT_EQ(Names(MainBehaviour::GetOrCreateMainGroupList("Enemies")),
              (std::vector<std::string>{"Enemy2", "Enemy3"}));
    // Asking again for a known name gives the same list object, which is why the reference above
    // stays good to use.
    EXPECT_EQ(&MainBehaviour::GetOrCreateMainGroupList("Existing"), &existing);

    platform::DestroyImmediate(second->GetSceneObject());
    // The destroyed main has left both lists, and those that remain keep their numbers; Enemy3
    // does not become Enemy2.
    EXPECT_EQ(Names(existing), (std::vector<std::string>{"Enemy1", "Enemy3"}));
    EXPECT_EQ(Names(MainBehaviour::GetOrCreateMainGroupList("Enemies")),
              (std::vector<std::string>{"Enemy3"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MainGroupListTest, AListRefusesARepeatedAddAndAnAbsentRemoval) {
    // A list of its own, which no main joins by itself.
    UniqueMainListDataSet list("Players");
    GroupedMain* main = Make("Hero");  // "Hero1" in Existing
    int added = 0, removed = 0, changed = 0;
    list.onAdded().Add(this, "added", [&](UniqueMainListDataSet&, IMainBehaviour&) { ++added; });
    list.onRemoved().Add(this, "removed", [&](UniqueMainListDataSet&, IMainBehaviour&) { ++removed; });
    list.onChanged().Add(this, "changed", [&](UniqueMainListDataSet&) { ++changed; });
    list.Add(*main);
    list.Add(*main);
    EXPECT_EQ(list.Count(), 1);
    list.Remove(*main);
    list.Remove(*main);
    EXPECT_FALSE(list.Contains(*main));
    // One real add and one real removal raise a change each, hence 2. The repeated calls raise no
    // event at all and only log.
    EXPECT_EQ((std::vector<int>{added, removed, changed}), (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(
        log.Errors(),
        (std::vector<std::string>{
            "You've already added main with name Hero1 to Players list, something is wrong with your logic",
            "Main with name Hero1 is already doesn't exist in Players UniqueMainListDataSet"}));
}

// A walk whose call on the first member destroys, removes, adds or moves members: every member that
// stays in the list is reached once, one that joins on the way too, one that went before its turn not.
TEST_F(MainGroupListTest, AWalkReachesEveryMemberThatStaysOnceWhateverItsCallsDoToTheList) {
    using Members = std::map<std::string, IMainBehaviour*>;
    struct Case {
        const char* call;
        // Run once, during the call on the first member, with the list being walked and the
        // members by name.
        std::function<void(UniqueMainListDataSet&, Members&)> act;
        std::vector<std::string> reached;
    };
    // Plain actors join no group when they wake, so their names stay exactly as given and can be
    // compared with the expected ones.
    const auto make = [](const std::string& name) {
        return platform::SceneObject::Create(name)->AddComponent<testing::StillActor>();
    };
    const Case cases[] = {
        {"destroys B",
         [](UniqueMainListDataSet&, Members& m) { platform::DestroyImmediate(m["B"]->GetSceneObject()); },
         {"A", "C"}},
        {"removes B", [](UniqueMainListDataSet& list, Members& m) { list.Remove(*m["B"]); }, {"A", "C"}},
        {"adds D",
         [&](UniqueMainListDataSet& list, Members&) { list.Add(*make("D")); },
         {"A", "B", "C", "D"}},
        {"removes itself and joins again",
         [](UniqueMainListDataSet& list, Members& m) {
             // A is back at the end of the list after this, yet the walk does not call it again
             // because it has had its turn.
             list.Remove(*m["A"]);
             list.Add(*m["A"]);
         },
         {"A", "B", "C"}},
        {"moves B to the end",
         [](UniqueMainListDataSet& list, Members& m) {
             // The order becomes A, C, B, and B is reached at its new place: moving back neither
             // skips it nor calls it twice.
             list.Remove(*m["B"]);
             list.Add(*m["B"]);
         },
         {"A", "C", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // A new list and new members for each case, so changes made by one do not reach the next.
        UniqueMainListDataSet list("Walked");
        Members members;
        for (const char* name : {"A", "B", "C"}) {
            members[name] = make(name);
            list.Add(*members[name]);
        }
        std::vector<std::string> reached;
        list.ForEachMain([&](IMainBehaviour& main) {
            reached.push_back(main.Name());
            // Acts only on the first call, when A has been reached and B and C are still to come.
            if (reached.size() == 1) c.act(list, members);
        });
        EXPECT_EQ(reached, c.reached);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MainGroupListTest, TagEventsRepeatAndTagsReadAbsentBeforeInitialisation) {
    auto* main = platform::SceneObject::Create("M")->AddComponent<testing::StillActor>();
    std::vector<std::string> events;
    main->onTagAdded().Add(this, "a",
                           [&](MainBehaviour&, const std::string& t) { events.push_back("added " + t); });
    main->onTagRemoved().Add(this, "r",
                             [&](MainBehaviour&, const std::string& t) { events.push_back("removed " + t); });
    main->onTagsChanged().Add(
        this, "c", [&](MainBehaviour&, const std::string& t) { events.push_back("changed " + t); });
    // Adding the same tag twice raises both events both times; there is no check for a repeat.
    main->AddTag("Boss");
    main->AddTag("Boss");
    EXPECT_FALSE(main->ContainsTag("Boss")) << "not initialised yet";
    main->ModifyFlagTag("Boss", true);   // adds again: the tag reads absent
    main->ModifyFlagTag("Boss", false);  // nothing: the tag reads absent
    // Removing a tag the main never had still raises the removed and changed events.
    main->RemoveTag("Ghost");
    // Three adds, two from AddTag and one from ModifyFlagTag, and one removal, each raising its
    // own event and then the changed event: eight entries in all.
    EXPECT_EQ(events,
              (std::vector<std::string>{"added Boss", "changed Boss", "added Boss", "changed Boss",
                                        "added Boss", "changed Boss", "removed Ghost", "changed Ghost"}));
    main->InitializeIfNot();
    // Tags added early are not lost; they become readable once the main is initialised.
    EXPECT_TRUE(main->ContainsTag("Boss"));
}

// A main destroyed while in a list, without leaving it, is no member: the count is of the live
// members, and a new main (in an optimised build often at the gone one's address) joins.
TEST_F(MainGroupListTest, AMainDestroyedWithoutLeavingIsNoMemberAndANewOneJoins) {
    UniqueMainListDataSet list("Players");
    GroupedMain* stays = Make("Stays");
    list.Add(*stays);
    // Repeated many times because the reuse of an address depends on the allocator and may not
    // happen in a single round.
    for (int round = 0; round < 40; ++round) {
        GroupedMain* gone = Make("Player");
        list.Add(*gone);
        // On its way out the main leaves the groups it joined itself, but nothing calls Remove on
        // this list.
        platform::DestroyImmediate(gone->GetSceneObject());
        EXPECT_EQ(list.Count(), 1);
        EXPECT_EQ(list.MainList(), std::vector<IMainBehaviour*>{stays});
        GroupedMain* next = Make("Player");
        // Must be false even if the new main has the address of the destroyed one, so membership
        // cannot rest on the address alone.
        EXPECT_FALSE(list.Contains(*next));
        list.Add(*next);
        EXPECT_TRUE(list.Contains(*next));
        EXPECT_EQ(list.Count(), 2);
        // Brings the list back to its one lasting member, so each round can expect a count of 1
        // and then 2.
        list.Remove(*next);
    }
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace varnel
