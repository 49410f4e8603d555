/*
 * Sends real overlaps through a collector, a controller with its filters and the responses behind
 * it, and reads from a journal which contacts came through. Zone and Visitor build the two sides,
 * and moving the visitor in and out between physics steps produces the contacts. The tests also
 * cover what happens around a contact: a collector that lost its last listener, a response that
 * destroys part of the pipeline while it runs, and a response with no controller. Steps advances
 * physics alone, so tests that depend on the end of a frame or on elapsed time use the fixture's
 * Step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "companion/core/PhysicsInteraction.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

using Journal = std::vector<std::string>;

// Notes the collider each passing contact hands it.
class NoteResponse : public platform::Cloneable<NoteResponse, BaseTriggerResponse> {
  public:
    void OnResponse(platform::Collider* other) override {
        journal->push_back(other->GetSceneObject()->Name());
    }
    // Points at the test's journal and does not own it. It has to be set before the first contact,
    // since OnResponse uses it unchecked.
    Journal* journal = nullptr;
};

class Note2DResponse : public platform::Cloneable<Note2DResponse, BaseTrigger2DResponse> {
  public:
    void OnResponse(platform::Collider2D* other) override {
        journal->push_back(other->GetSceneObject()->Name());
    }
    Journal* journal = nullptr;
};

struct Counter : platform::LifetimeToken {
    int calls = 0;
    void Heard(platform::Collider*) { ++calls; }
};

class ContactPipelineTest : public platform::testing::WorldFixture {
  protected:
    // A trigger zone with an enter collector, a self-attaching controller configured by `setup`,
    // and a response.
    TriggerController* Zone(const std::function<void(TriggerController&)>& setup = {}) {
        platform::SceneObject* zone = platform::SceneObject::Create("Zone");
        // Inactive while being put together, so the controller and response come alive with the
        // collector present and their settings made.
        zone->SetActive(false);
        zone->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
        zone->AddComponent<TriggerEnterCollector>();
        auto* controller = zone->AddComponent<TriggerController>();
        controller->selfInteractionControl = true;
        // Runs after selfInteractionControl is set, so a test's setup has the last word on the
        // controller's fields.
        if (setup) setup(*controller);
        zone->AddComponent<NoteResponse>()->journal = &journal;
        zone->SetActive(true);
        return controller;
    }
    // A kinematic body far away, with `tag` and an optional group, that a call brings into the zone.
    platform::SceneObject* Visitor(const char* name, const char* tag = "Untagged",
                                   const char* group = nullptr) {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        object->SetTag(tag);
        // Starts 50 units above the zone, so no contact happens before a test asks for one.
        object->GetTransform().SetPosition({0, 50, 0});
        object->AddComponent<platform::BoxCollider>();
        object->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        // Tests the pointer and not the text: null adds no group component, while an empty string
        // adds one with an empty name. The filter cases rely on this difference.
        if (group) object->AddComponent<PhysicsInteractionGroup>()->GroupName = group;
        return object;
    }
    void Visit(platform::SceneObject* visitor) {
        visitor->GetTransform().SetPosition({0, 0, 0});
        Steps();
        // Leaving, with steps of its own, ends the overlap. Without it a second visit would
        // continue the first and bring no new enter.
        visitor->GetTransform().SetPosition({0, 50, 0});
        Steps();
    }
    void Steps(int count = 2) {
        for (int i = 0; i < count; ++i) world->Physics().Step(0.02f);
    }

    Journal journal;
};

TEST_F(ContactPipelineTest, EveryPassingContactFiresByDefaultAndTriggerOnceFiresOnce) {
    Zone();
    platform::SceneObject* visitor = Visitor("Ball");
    Visit(visitor);
    Visit(visitor);
    EXPECT_EQ(journal, (Journal{"Ball", "Ball"}));

    journal.clear();
    TriggerController* once = Zone([](TriggerController& c) {
        c.triggerOnce = true;
        c.resetTriggerOnEnable = true;
    });
    // The first zone still stands at the origin and would write to the same journal, so this one
    // moves 100 units away. Visit can't be used here because it brings the visitor to the origin.
    once->GetTransform()->SetPosition({100, 0, 0});
    Steps();
    visitor->GetTransform().SetPosition({100, 50, 0});
    for (int i = 0; i < 2; ++i) {
        visitor->GetTransform().SetPosition({100, 0, 0});
        Steps();
        visitor->GetTransform().SetPosition({100, 50, 0});
        Steps();
    }
    EXPECT_EQ(journal, (Journal{"Ball"}));
    EXPECT_TRUE(once->IsTriggered());
    // Switching off and on brings the count back to 0 because resetTriggerOnEnable was set above.
    once->SetEnabled(false);
    once->SetEnabled(true);
    EXPECT_FALSE(once->IsTriggered()) << "enabling again resets the count";
    EXPECT_EQ(once->TriggerCount(), 0);
}

TEST_F(ContactPipelineTest, FilterRulesInTheirOrder) {
    struct Case {
        const char* name;
        std::function<void(TriggerController&)> setup;
        const char* tag;
        const char* group;
        bool passes;
    };
    // The order shows in the rows that set several rules. A player passes although it lacks the
    // group Red, and with onlySameGroup a matching group lets an Enemy in despite onlyPlayer,
    // while a Player of another group is refused. In the same-tag row the zone's tag is left
    // unset, so Enemy does not match it.
    const Case cases[] = {
        {"only the player", [](TriggerController& c) { c.onlyPlayer = true; }, "Enemy", nullptr, false},
        {"the player passes over a specific group",
         [](TriggerController& c) {
             c.onlyPlayer = true;
             c.spesificGroup = "Red";
         },
         "Player", nullptr, true},
        {"same group ignores the player rule",
         [](TriggerController& c) {
             c.hasGroup = true;
             c.groupName = "Blue";
             c.onlySameGroup = true;
             c.onlyPlayer = true;
         },
         "Enemy", "Blue", true},
        {"same group refuses another group",
         [](TriggerController& c) {
             c.hasGroup = true;
             c.groupName = "Blue";
             c.onlySameGroup = true;
         },
         "Player", "Red", false},
        {"same tag", [](TriggerController& c) { c.onlySameTag = true; }, "Enemy", nullptr, false},
        {"a specific group", [](TriggerController& c) { c.spesificGroup = "Red"; }, "Enemy", "Red", true},
        {"a group without a name is no group", [](TriggerController& c) { c.spesificGroup = "Red"; }, "Enemy",
         "", false},
        {"one of several groups",
         [](TriggerController& c) {
             c.multipleSpesificGroup = true;
             c.spesificGroupList = {"Red", "Green"};
         },
         "Enemy", "Green", true},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Zones of earlier rows are not removed, so each row works 100 units further along x,
        // where the older ones can't hear its visitor.
        x += 100.0f;
        TriggerController* zone = Zone(c.setup);
        zone->GetTransform()->SetPosition({x, 0, 0});
        platform::SceneObject* visitor = Visitor("Visitor", c.tag, c.group);
        visitor->GetTransform().SetPosition({x, 0, 0});
        Steps();
        EXPECT_EQ(journal.size(), c.passes ? 1u : 0u);
        platform::DestroyImmediate(visitor);
    }
}

TEST_F(ContactPipelineTest, AChildColliderIsTestedAgainstItsBodyButHandedOnItself) {
    Zone([](TriggerController& c) { c.onlyPlayer = true; });
    platform::SceneObject* player = Visitor("Player", "Player");
    // With the body's own collider gone at once, the child's is the one left to touch the zone. It
    // carries no player tag itself, so passing onlyPlayer shows that the filter looked at the
    // body's object.
    platform::DestroyImmediate(player->GetComponent<platform::BoxCollider>());
    platform::SceneObject* hand = platform::SceneObject::Create("Hand", &player->GetTransform());
    hand->AddComponent<platform::BoxCollider>();
    Visit(player);
    EXPECT_EQ(journal, (Journal{"Hand"}));
}

TEST_F(ContactPipelineTest, AnUnusedCollectorsObjectGoesAWhileAfterItsLastListener) {
    CollectorManager* manager = platform::SceneObject::Create("Services")->AddComponent<CollectorManager>();
    platform::Ref<platform::SceneObject> zone = platform::SceneObject::Create("Zone");
    platform::Ref<platform::BoxCollider> shape = zone->AddComponent<platform::BoxCollider>();
    platform::Ref<TriggerEnterCollector> collector = zone->AddComponent<TriggerEnterCollector>();
    Counter counter;
    const auto callback = TriggerCollector::Callback::Bind<&Counter::Heard>(counter);
    // Bound to the same method but another object, so it is a callback the collector does not
    // know. Removing it must neither push the count below 0 nor start the countdown.
    Counter stranger;
    collector->UnAssign(TriggerCollector::Callback::Bind<&Counter::Heard>(stranger));
    EXPECT_EQ(collector->AssignedCount(), 0) << "an unassigned callback does not count down";
    EXPECT_FALSE(collector->GoingToBeDestroyed());

    collector->Invoke(nullptr);
    collector->Assign(callback);
    collector->Invoke(nullptr);
    EXPECT_EQ(counter.calls, 1) << "nothing is heard before an assignment";
    collector->UnAssign(callback);
    EXPECT_TRUE(collector->GoingToBeDestroyed());
    // The collector waits 0.05 s and is then assigned again. The 0.2 s that follow are as long as
    // the wait that destroys it further down, so surviving them shows that the countdown was
    // called off.
    Step(1, 0.05f);
    collector->Assign(callback);
    Step(4, 0.05f);
    EXPECT_TRUE(collector) << "an assignment in between keeps it";
    collector->UnAssign(callback);
    // The countdown starts anew: the object still stands after 0.05 s and is gone after 0.2 s in
    // all, so the delay lies between the two.
    Step(1, 0.05f);
    EXPECT_TRUE(zone);
    Step(3, 0.05f);
    EXPECT_FALSE(zone) << "the collector's whole object goes";
    EXPECT_FALSE(collector);
    EXPECT_FALSE(shape);

    // An object destroyed by something else while it waits leaves the schedule.
    platform::SceneObject* other = platform::SceneObject::Create("Other");
    auto* waiting = other->AddComponent<TriggerEnterCollector>();
    waiting->Assign(callback);
    waiting->UnAssign(callback);
    EXPECT_TRUE(manager->IsScheduled(waiting));
    platform::Destroy(other);
    // Just 0.04 s pass, less than the 0.05 s a waiting collector survived above. The entry must
    // therefore leave the schedule because the object was destroyed, not because its time ran out.
    Step(2, 0.02f);
    EXPECT_FALSE(manager->IsScheduled(waiting));
}

TEST_F(ContactPipelineTest, AStayCollectorHearsEveryStepAfterTheEnter) {
    platform::SceneObject* zone = platform::SceneObject::Create("Zone");
    zone->SetActive(false);
    zone->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
    // Takes the place of the enter collector that Zone would add, which is why this zone is built
    // by hand.
    zone->AddComponent<TriggerStayCollector>();
    zone->AddComponent<TriggerController>()->selfInteractionControl = true;
    zone->AddComponent<NoteResponse>()->journal = &journal;
    zone->SetActive(true);
    platform::SceneObject* visitor = Visitor("Ball");
    visitor->GetTransform().SetPosition({0, 0, 0});
    // The first of the four steps is the enter, which a stay collector does not report, leaving
    // three entries.
    Steps(4);
    EXPECT_EQ(journal, (Journal{"Ball", "Ball", "Ball"}));
}

TEST_F(ContactPipelineTest, TwoDimensionalTriggersRunThroughTheSamePipeline) {
    platform::SceneObject* zone = platform::SceneObject::Create("Zone");
    zone->SetActive(false);
    zone->AddComponent<platform::BoxCollider2D>()->isTrigger = true;
    zone->AddComponent<Trigger2DStayCollector>();
    zone->AddComponent<Trigger2DController>()->selfInteractionControl = true;
    zone->AddComponent<Note2DResponse>()->journal = &journal;
    zone->SetActive(true);
    platform::SceneObject* coin = platform::SceneObject::Create("Coin");
    coin->AddComponent<platform::CircleCollider2D>();
    // Both shapes sit at the origin from the start, so the first step is the enter and the other
    // two are heard.
    Step(3, 0.02f);
    EXPECT_EQ(journal, (Journal{"Coin", "Coin"})) << "a stay collector hears every step after the first";
}

// A response that acts, on its first response, on the visitor or on the pipeline that called it.
class ActingResponse : public platform::Cloneable<ActingResponse, BaseTriggerResponse> {
  public:
    void OnResponse(platform::Collider* other) override {
        if (!act) return;
        // Emptying act before the call keeps a contact raised from inside it from acting again.
        // The function also runs from a local copy, so it does not depend on this component's own
        // member while it changes the zone.
        const std::function<void(platform::Collider&)> once = std::exchange(act, nullptr);
        once(*other);
    }
    std::function<void(platform::Collider&)> act;
};

struct ActingResponseCase {
    const char* name;
    void (*act)(platform::Collider& visitor, platform::SceneObject& zone);
    // What the response after it hears over two visits of the visitor (taken out of its pool again
    // for the second).
    Journal heard;
};

// The first four rows act while the contact is still being passed on, and the journal response
// behind still hears it. Without a visitor, a collector or a controller the second visit stays
// silent, hence one entry. Switching the collider off and on makes the visitor inside enter again,
// so the first visit gives two entries and the second a third. A pooled visitor is heard once per
// visit.
const ActingResponseCase kActingResponseCases[] = {
    {"destroys the visitor at the end of the frame",
     [](platform::Collider& v, platform::SceneObject&) { platform::Destroy(v.GetSceneObject()); },
     {"Ball"}},
    {"destroys the collector at once",
     [](platform::Collider&, platform::SceneObject& z) {
         platform::DestroyImmediate(z.GetComponent<TriggerEnterCollector>());
     },
     {"Ball"}},
    {"destroys the controller at once",
     [](platform::Collider&, platform::SceneObject& z) {
         platform::DestroyImmediate(z.GetComponent<TriggerController>());
     },
     {"Ball"}},
    {"switches the zone off and on",
     [](platform::Collider&, platform::SceneObject& z) {
         z.GetComponent<platform::BoxCollider>()->SetEnabled(false);
         z.GetComponent<platform::BoxCollider>()->SetEnabled(true);
     },
     {"Ball", "Ball", "Ball"}},
    {"sends the visitor back to its pool",
     [](platform::Collider& v, platform::SceneObject&) { v.GetSceneObject()->SetActive(false); },
     {"Ball", "Ball"}},
};

// A response earlier in the chain changes what called it: the responses after it hear that contact
// while the visitor still stands, and the pipeline hears the next visit while its parts stand.
TEST_F(ContactPipelineTest, AResponseThatChangesThePipelineLeavesTheRestHearingWhatStands) {
    for (const ActingResponseCase& c : kActingResponseCases) {
        platform::SceneObject* zone = platform::SceneObject::Create("Zone");
        zone->SetActive(false);
        zone->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
        zone->AddComponent<TriggerEnterCollector>();
        zone->AddComponent<TriggerController>()->selfInteractionControl = true;
        // Added before the journal response so that it acts first and the other one hears what is
        // left.
        auto* acting = zone->AddComponent<ActingResponse>();
        zone->AddComponent<NoteResponse>()->journal = &journal;
        zone->SetActive(true);
        acting->act = [&c, zone](platform::Collider& visitor) { c.act(visitor, *zone); };
        // Held by a Ref because one of the cases destroys the visitor; the checks below then skip
        // it instead of using a dead pointer.
        platform::Ref<platform::SceneObject> visitor = Visitor("Ball");
        for (int visit = 0; visit < 2; ++visit) {
            // Brings back a visitor that was sent to its pool during the first visit; for the
            // others it changes nothing.
            if (visitor) visitor->SetActive(true);
            if (visitor) visitor->GetTransform().SetPosition({0, 0, 0});
            // Whole frames and not bare physics steps, so a Destroy requested during the contact
            // is carried out before the second visit.
            Step(3, 0.02f);
            if (visitor) visitor->GetTransform().SetPosition({0, 50, 0});
            Step(3, 0.02f);
        }
        EXPECT_EQ(c.heard, journal) << c.name;
        // The next case builds its zone at the same place and shares the journal, so the zone, a
        // surviving visitor and the entries are cleared at once.
        platform::DestroyImmediate(zone);
        if (visitor) platform::DestroyImmediate(visitor.Get());
        journal.clear();
    }
}

TEST_F(ContactPipelineTest, AResponseWithoutAControllerRemovesItself) {
    platform::SceneObject* object = platform::SceneObject::Create("Lonely");
    // The object is active from the start and has no controller. The response is still given a
    // frame to find that out, after which the Ref shows it gone.
    platform::Ref<NoteResponse> response = object->AddComponent<NoteResponse>();
    Step();
    EXPECT_FALSE(response);
    EXPECT_EQ(log.Messages(), Journal{"No collector found!"});
}

}  // namespace
}  // namespace tavik
