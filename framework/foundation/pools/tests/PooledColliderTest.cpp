/*
 * Checks that a pooled copy with a collider takes no part in physics while it is back in the pool,
 * and meets a trigger zone afresh when handed out again. Build sets up the zone and the pool,
 * HandOut connects a copy to the shared list of lines, and Steps advances physics so that contacts
 * are reported. The same sequence runs for a copy without a body and for one on a kinematic body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/pools/tests/PoolTestSupport.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactHandler.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::PoolFixture;

// Writes the trigger contacts its object hears: "<own object> enter|exit <other object>".
class TriggerJournal : public platform::Cloneable<TriggerJournal>, public platform::IContactHandler {
  public:
    void OnTriggerEnter(platform::Collider& other) override { Note("enter", other); }
    void OnTriggerExit(platform::Collider& other) override { Note("exit", other); }
    // Not owned, and used by Note without a null check, so it must be set before a physics step
    // can report a contact.
    std::vector<std::string>* lines = nullptr;

  private:
    void Note(const char* kind, const platform::Collider& other) {
        lines->push_back(GetSceneObject()->Name() + " " + kind + " " + other.GetSceneObject()->Name());
    }
};

struct CopyCase {
    const char* name;
    bool body;  // the copy moves on a kinematic body of its own
};
const CopyCase kCopyCases[] = {{"static copy", false}, {"copy on a body", true}};

class PooledColliderTest : public PoolFixture {
  protected:
    // A kinematic trigger zone at `place`, and a pool of copies with a sphere that overlaps it.
    void Build(const CopyCase& c, platform::Vector3 place) {
        zone = SceneObject::Create("Zone");
        zone->GetTransform().SetPosition(place);
        zone->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        zone->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
        zone->AddComponent<TriggerJournal>()->lines = &lines;
        platform::Template* made = MakeTemplate("Copy");
        made->Root()->GetTransform().SetPosition(place);
        made->Root()->AddComponent<platform::SphereCollider>();
        if (c.body) made->Root()->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        made->Root()->AddComponent<TriggerJournal>();
        // No copies are made up front, so the first HandOut has to create the one named Copy
        // [Pooled_0].
        pool = MakePool(made, 0);
    }
    SceneObject* HandOut() {
        SceneObject* copy = pool->Retrieve();
        // The template's journal component has no target list, so it is set here on each hand-out,
        // before physics is stepped.
        copy->GetComponent<TriggerJournal>()->lines = &lines;
        return copy;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world->Physics().Step(0.02f);
    }

    SceneObject* zone = nullptr;
    std::shared_ptr<GameObjectPool> pool;
    std::vector<std::string> lines;
};

TEST_F(PooledColliderTest, ACopyGivenBackMeetsNothingAndHandedOutAgainMeetsTheZoneOnce) {
    // The comparison is exact: one line from each side, the zone's first. A repeated contact or
    // another order fails the test.
    const std::vector<std::string> met{"Zone enter Copy [Pooled_0]", "Copy [Pooled_0] enter Zone"};
    float x = 0.0f;
    for (const CopyCase& c : kCopyCases) {
        // The cases stand apart, the first at x = 10 and the second at x = 20.
        const platform::Vector3 place{x += 10.0f, 0, 0};
        Build(c, place);
        SceneObject* copy = HandOut();
        Steps(3);
        EXPECT_EQ(met, lines) << c.name;
        lines.clear();
        MemberOf(copy).ReturnPool();
        // The lines were cleared before the return, so an exit reported because of it would also
        // fail the check below.
        Steps(3);
        EXPECT_TRUE(lines.empty()) << c.name;
        EXPECT_EQ(std::vector<platform::Collider*>{zone->GetComponent<platform::Collider>()},
                  world->Physics().OverlapSphere(place, 0.1f))
            << c.name;
        platform::RaycastHit hit;
        // The ray runs from 5 above the place to 5 below it. Triggers are ignored, so the zone
        // cannot be hit and only a leftover solid sphere could be.
        EXPECT_FALSE(world->Physics().Raycast(place + platform::Vector3{0, 5, 0}, platform::Vector3::down,
                                              hit, 10, platform::PhysicsWorld::kDefaultRaycastLayers,
                                              platform::QueryTriggerInteraction::Ignore))
            << c.name;
        // The pointer must be the same, which shows that the next meeting comes from the reused
        // copy and not from a new one.
        EXPECT_EQ(copy, HandOut()) << c.name;
        Steps(3);
        EXPECT_EQ(met, lines) << c.name;
        lines.clear();
        zone->SetActive(false);
    }
}

}  // namespace
}  // namespace varnel
