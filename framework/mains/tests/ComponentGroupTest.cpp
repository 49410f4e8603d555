/*
 * Checks how a component group collects the markers of its member beings, alone or connected to an
 * object group, and how a linked dictionary mirrors an object group. The fixture supplies one
 * group and one journal; tests that call Listen get the group's events in that journal and compare
 * it with an exact sequence. Initial members are taken in lazily and silently, so the point at
 * which a test first reads the list matters. Further tests cover filling the authored lists from
 * children, cloning, and members or components that disappear without an explicit removal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/detection/TagContainer.h"
#include "framework/mains/ComponentGroup.h"
#include "framework/mains/GameObjectBeing.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/relations/LinkedGameObjectGroupDictionary.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

// The component type the groups collect.
class Marker : public platform::Cloneable<Marker> {};

// The group and the journal are members, so they are made anew for each test. The handlers capture
// the fixture rather than the group, so the journal can still be read after a test has destroyed
// the group.
class ComponentGroupTest : public platform::testing::WorldFixture {
  protected:
    // An object that reports its disposal, with a marker unless told otherwise.
    static GameObjectBeing* Being(const std::string& name, bool marked = true,
                                  SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name);
        if (parent) object->GetTransform().SetParent(&parent->GetTransform());
        if (marked) object->AddComponent<Marker>();
        return object->AddComponent<GameObjectBeing>();
    }
    // Writes each event of the group into the journal.
    void Listen(ComponentGroup<Marker>& group) {
        group.onComponentAdded().Add(this, "added", [this](IGameObjectBeing& being, Marker& marker) {
            // Runs inside the add event, so a group that reported another object's marker fails
            // here even if the order of events is right.
            EXPECT_EQ(being.GetComponent<Marker>(), &marker);
            events.push_back("added " + being.Name());
        });
        // Records the name only. This event also arrives while a member is being destroyed, and
        // the marker is left untouched.
        group.onComponentRemoved().Add(this, "removed", [this](IGameObjectBeing& being, Marker&) {
            events.push_back("removed " + being.Name());
        });
        group.onComponentCountChanged().Add(this, "count", [this] { events.push_back("count"); });
    }
    // Unwraps the entries to plain pointers so that they compare by identity; an empty entry would
    // appear as a null and break the comparison.
    static std::vector<Marker*> Members(ComponentGroup<Marker>& group) {
        std::vector<Marker*> members;
        for (const auto& member : group.ComponentList()) members.push_back(member.Get());
        return members;
    }
    ComponentGroup<Marker>* group = SceneObject::Create("Markers")->AddComponent<ComponentGroup<Marker>>();
    std::vector<std::string> events;
};

TEST_F(ComponentGroupTest, InitialMembersRaiseNothingAndRunTimeChangesRaiseOnceEach) {
    GameObjectBeing* initial = Being("Initial");
    GameObjectBeing* unmarked = Being("Unmarked", false);
    GameObjectBeing* late = Being("Late");
    group->_initialComponentBeings = {initial, unmarked};
    Listen(*group);
    EXPECT_EQ(group->Count(), 0) << "nothing is taken in before the first operation";
    // Reading the list is the first operation that takes the initial beings in. Count alone did
    // not, which is why it was checked before this line. Unmarked has no marker and is passed over
    // without an event or an error.
    EXPECT_EQ(Members(*group), std::vector<Marker*>{initial->GetComponent<Marker>()});
    group->AddActor(*late);
    // Adding Late twice and removing the non-member Unmarked are both refused: they log the two
    // errors expected below, in this order, and add nothing to the journal.
    group->AddActor(*late);
    group->RemoveActor(*unmarked);
    EXPECT_TRUE(group->ContainsComponent(late->GetComponent<Marker>()));
    // No RemoveActor is needed: destroying the object takes its marker out, so Count falls from 2
    // back to 1, which is Initial.
    platform::DestroyImmediate(late->GetSceneObject());
    EXPECT_EQ(events, (std::vector<std::string>{"added Late", "count", "removed Late", "count"}));
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Component already exists!", "GameObject doesn't exists!"}));
    EXPECT_EQ(group->Count(), 1);
}

TEST_F(ComponentGroupTest, AConnectedGroupFollowsItsObjectGroupAndLosesADestroyedMemberOnce) {
    auto* objects = SceneObject::Create("Objects")->AddComponent<GameObjectGroup>();
    GameObjectBeing* first = Being("First");
    GameObjectBeing* second = Being("Second");
    objects->_initialGameObjects = {first->GetSceneObject()};
    group->_connectGameObjectGroup = true;
    group->_connectedGameObjectGroup = objects;
    Listen(*group);
    // First comes from the connected object group, as the component group's own initial list is
    // empty. It is an initial member there, so it joins silently here too.
    EXPECT_EQ(Members(*group), std::vector<Marker*>{first->GetComponent<Marker>()});
    objects->AddActor(*second);
    // Two reports of one loss must give one removal. A second attempt would show as an extra
    // journal line or as an error in the log, which has to stay empty.
    platform::DestroyImmediate(first->GetSceneObject());  // both the object group and the being report it
    objects->RemoveActor(*second);
    EXPECT_EQ(events, (std::vector<std::string>{"added Second", "count", "removed First", "count",
                                                "removed Second", "count"}));
    EXPECT_TRUE(log.Errors().empty());
    platform::DestroyImmediate(group->GetSceneObject());
    // The journal holds 6 lines so far, two for each of three changes. A subscription that
    // outlived the component group would add two more. The fixture's group pointer must not be
    // used after the destruction.
    objects->AddActor(*second);
    EXPECT_EQ(events.size(), 6u) << "a destroyed component group no longer follows";
}

TEST_F(ComponentGroupTest, ALinkedDictionaryMirrorsItsGroupUntilUnlinked) {
    auto* objects = SceneObject::Create("Objects")->AddComponent<GameObjectGroup>();
    GameObjectBeing* first = Being("First");
    GameObjectBeing* second = Being("Second");
    GameObjectBeing* third = Being("Third");
    GameObjectBeing* fourth = Being("Fourth");
    objects->_initialGameObjects = {first->GetSceneObject(), second->GetSceneObject()};
    LinkedGameObjectGroupDictionary<Marker> linked;
    linked.onAdded().Add(this, "added", [this](SceneObject* object, Marker* marker) {
        EXPECT_EQ(object->GetComponent<Marker>(), marker);
        events.push_back("added " + object->Name());
    });
    linked.onRemoved().Add(this, "removed", [this](SceneObject* object, Marker* marker) {
        EXPECT_EQ(object->GetComponent<Marker>(), marker);
        events.push_back("removed " + object->Name());
    });
    // Linking copies the two present members into the map without raising events; only later
    // changes of the group reach the handlers.
    linked.LinkIfNotLinked(*objects);
    EXPECT_EQ(linked.Count(), 2);
    EXPECT_TRUE(events.empty());
    objects->AddActor(*third);
    // Two linked members, plus Third, minus First leave Second and Third in the map.
    objects->RemoveActor(*first);
    EXPECT_EQ(linked.Dictionary().at(third->GetSceneObject()).Get(), third->GetComponent<Marker>());
    EXPECT_FALSE(linked.Dictionary().contains(first->GetSceneObject()));
    linked.UnlinkIfLinked();
    objects->AddActor(*fourth);
    // Unlinking keeps the entries but stops the updates, so the map stays at Second and Third
    // while the group gains Fourth.
    EXPECT_EQ(linked.Count(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"added Third", "removed First"}));
    linked.LinkIfNotLinked(*objects);
    // The group now holds Second, Third and Fourth. The journal was compared before this second
    // link, so it says nothing about events raised while linking again.
    EXPECT_EQ(linked.Count(), 3) << "linking again rebuilds the map from the group";
}

TEST_F(ComponentGroupTest, FillingTakesTheActiveObjectsTaggedOnTheObjectNotOnAMain) {
    SceneObject* parent = SceneObject::Create("Parent");
    GameObjectBeing* contained = Being("Contained", true, parent);
    // A container and a definer on the object both count as its tag, so Contained and Defined are
    // expected to match.
    contained->GetSceneObject()->AddComponent<TagContainer>()->_tagList = {"Loot"};
    GameObjectBeing* defined = Being("Defined", true, parent);
    defined->GetSceneObject()->AddComponent<TagDefiner>()->SetTag("Loot");
    GameObjectBeing* otherTag = Being("Other", true, parent);
    otherTag->GetSceneObject()->AddComponent<TagDefiner>()->SetTag("Junk");
    GameObjectBeing* mainTagged = Being("MainTagged", true, parent);
    auto* main = mainTagged->GetSceneObject()->AddComponent<testing::StillActor>();
    // The right tag in the wrong place: it is held by the main, which the fill does not consult.
    main->AddTag("Loot");
    GameObjectBeing* hidden = Being("Hidden", true, parent);
    hidden->GetSceneObject()->AddComponent<TagDefiner>()->SetTag("Loot");
    // Hidden has the tag and the right parent, so only its inactive state can keep it out.
    hidden->GetSceneObject()->SetActive(false);
    // Tells the two fills apart: the object group lists plain objects and takes this one, while
    // the component group lists beings and has none to take here.
    SceneObject* beingless = SceneObject::Create("Beingless");
    beingless->GetTransform().SetParent(&parent->GetTransform());
    beingless->AddComponent<TagDefiner>()->SetTag("Loot");

    auto* objects = SceneObject::Create("Objects")->AddComponent<GameObjectGroup>();
    objects->_parent = parent;
    objects->_tag = "Loot";
    // Filling writes the authored initial list, not the running member list, so the test reads
    // _initialGameObjects and never Count.
    objects->FillListByChildren();
    objects->FillListByChildren();
    std::vector<SceneObject*> filled;
    for (const auto& object : objects->_initialGameObjects) filled.push_back(object.Get());
    EXPECT_EQ(filled,
              (std::vector<SceneObject*>{contained->GetSceneObject(), defined->GetSceneObject(), beingless,
                                         contained->GetSceneObject(), defined->GetSceneObject(), beingless}))
        << "filling again without clearing appends again";
    objects->_clearFirst = true;
    objects->FillListByChildren();
    // The six entries left by the two earlier fills are dropped first, then the three matches are
    // added again.
    EXPECT_EQ(objects->_initialGameObjects.size(), 3u);

    group->_parent = parent;
    group->_tag = "Loot";
    group->FillListByChildren();
    std::vector<GameObjectBeing*> beings;
    for (const auto& being : group->_initialComponentBeings) beings.push_back(being.Get());
    EXPECT_EQ(beings, (std::vector<GameObjectBeing*>{contained, defined}));
    EXPECT_TRUE(dynamic_cast<ITagContainer&>(*main).Tags().contains("Loot")) << "the main keeps its own tags";
}

TEST_F(ComponentGroupTest, ACloneOfAGroupCarriesItsSettingsAndNoMembers) {
    SceneObject* parent = SceneObject::Create("Parent");
    // Initial hangs below the object that is cloned, so the copy contains its own Initial and
    // references to it can be redirected there.
    GameObjectBeing* initial = Being("Initial", true, parent);
    auto* objects = parent->AddComponent<GameObjectGroup>();
    auto* markers = parent->AddComponent<ComponentGroup<Marker>>();
    objects->_initialGameObjects = {initial->GetSceneObject()};
    objects->_parent = parent;
    markers->_initialComponentBeings = {initial};
    markers->_connectGameObjectGroup = true;
    markers->_connectedGameObjectGroup = objects;
    markers->_parent = parent;
    markers->_tag = "Loot";
    markers->_clearFirst = true;
    // Makes the source take its member in before the cloning. Without a running member here, the
    // zero count of the copy would prove nothing.
    ASSERT_EQ(markers->ComponentList().size(), 1u);

    SceneObject* copy = platform::Instantiate(parent);
    auto* copiedMarkers = copy->GetComponent<ComponentGroup<Marker>>();
    auto* copiedObjects = copy->GetComponent<GameObjectGroup>();
    GameObjectBeing* copiedInitial = copy->GetComponentInChildren<GameObjectBeing>();
    // Has to come before the copy's ComponentList is read, as that read takes the members in; the
    // last line relies on it to get 1.
    EXPECT_EQ(copiedMarkers->Count(), 0);
    // References into the cloned tree point at the copy's counterparts. If they still named the
    // source, the copy would follow the wrong object group.
    EXPECT_EQ(copiedMarkers->_connectedGameObjectGroup.Get(), copiedObjects);
    EXPECT_EQ(copiedMarkers->_initialComponentBeings[0].Get(), copiedInitial);
    EXPECT_EQ(copiedMarkers->_parent.Get(), copy);
    EXPECT_EQ(copiedMarkers->_tag, "Loot");
    EXPECT_TRUE(copiedMarkers->_clearFirst);
    EXPECT_EQ(copiedObjects->_initialGameObjects[0].Get(), copiedInitial->GetSceneObject());
    EXPECT_EQ(copiedObjects->Count(), 0);
    EXPECT_EQ(copiedMarkers->ComponentList().size(), 1u);
}

// A member object that never woke and is destroyed leaves the object group and its mirror; a new
// object (in an optimised build often at the gone one's address) is taken in.
TEST_F(ComponentGroupTest, AnObjectGroupLosesAMemberThatNeverWokeAndTakesANewOne) {
    auto* objects = SceneObject::Create("Objects")->AddComponent<GameObjectGroup>();
    LinkedGameObjectGroupDictionary<Marker> linked;
    linked.LinkIfNotLinked(*objects);
    auto sleeper = [] {
        SceneObject* object = SceneObject::Create("Sleeper");
        // Switched off before the components are added, so neither of them wakes. The group must
        // notice the loss of such a member as well.
        object->SetActive(false);
        object->AddComponent<Marker>();
        return object->AddComponent<GameObjectBeing>();
    };
    for (int round = 0; round < 20; ++round) {
        objects->AddActor(*sleeper());
        // Takes the object from the group's own list, where it is the only entry; the end of the
        // round empties the group again to keep that true.
        platform::DestroyImmediate(objects->GameObjectList().front());
        EXPECT_EQ(objects->Count(), 0);
        EXPECT_EQ(linked.Count(), 0);
        GameObjectBeing* next = sleeper();
        objects->AddActor(*next);
        EXPECT_EQ(objects->GameObjectList(), std::vector<SceneObject*>{next->GetSceneObject()});
        // Looks up the new object as a key and compares its marker, so an entry left from the
        // destroyed object could not pass for the new one.
        EXPECT_EQ(linked.Dictionary().at(next->GetSceneObject()).Get(), next->GetComponent<Marker>());
        platform::DestroyImmediate(next->GetSceneObject());
    }
    EXPECT_TRUE(log.Errors().empty());
    // The group goes with the world after its members: it reads none of them.
}

// A member's component destroyed alone, its object staying, is no member: the list holds no empty
// entry and a new component on the object (often at the old one's address) joins.
TEST_F(ComponentGroupTest, AMembersComponentDestroyedAloneIsNoMemberAndANewOneJoins) {
    GameObjectBeing* being = Being("Member");
    Listen(*group);
    group->AddActor(*being);
    for (int round = 0; round < 20; ++round) {
        // Only the marker goes; the being stays alive and raises no disposal, so the group has to
        // discover the loss from the component itself.
        platform::DestroyImmediate(being->GetComponent<Marker>());
        EXPECT_EQ(group->Count(), 0);
        EXPECT_TRUE(Members(*group).empty());
        Marker* next = being->GetSceneObject()->AddComponent<Marker>();
        // Accepted because the being no longer counts as a member. An entry left behind would turn
        // this into an "already exists" error.
        group->AddActor(*being);
        EXPECT_EQ(Members(*group), std::vector<Marker*>{next});
    }
    platform::DestroyImmediate(being->GetSceneObject());
    EXPECT_EQ(group->Count(), 0);
    // One join before the loop and 20 in it give 21 times two lines, and the final leave gives two
    // more, 44 in all. The markers destroyed alone therefore add no line.
    EXPECT_EQ(events.size(), 21u * 2 + 2) << "each join heard, the last leave heard once";
    EXPECT_EQ(events.back(), "count");
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace varnel
