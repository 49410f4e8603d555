/*
 * Checks the pool responses against a real PoolManager filled with simple crates. The fixture
 * builds the pool, takes crates out of it and sets up response zones; the tests then call
 * OnResponse directly instead of waiting for a contact. Results are read from the idle count of
 * the pool, the clone counters and the active children of the pool object. Steps between the calls
 * matter: they move time past cooldowns, let destruction take effect and bring the physics up to
 * date for overlap queries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/core/PoolManager.h"
#include "companion/core/responses/PoolResponses.h"
#include "platform/haptics/Haptics.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

// A pooled box; clones of it may not be cloned again for `cooldown` seconds.
class Crate final : public platform::Cloneable<Crate>, public PoolableObjectState {
  public:
    Crate() = default;
    // Copies the cooldown but not the pool state, which starts fresh in each copy; name falls back
    // to its default, the same for all crates here.
    Crate(const Crate& o) : Cloneable(o), cooldown(o.cooldown) {}
    float CloneCooldown() const override { return cooldown; }
    const std::string& PoolName() const override { return name; }
    platform::SceneObject* GameObject() const override { return GetSceneObject(); }
    void Activate() override {}
    // Hiding the object is what lets the tests tell idle crates from taken ones by ActiveSelf.
    void Deactivate() override { GetSceneObject()->SetActive(false); }

    float cooldown = 0.0f;
    std::string name = "Crate";
};

// Pool has to be called before Taken or Active, since the pool pointer is null until then.
class PoolResponsesTest : public platform::testing::WorldFixture {
  protected:
    // A pool of `count` crates on layer 3, built.
    void Pool(int count, float cooldown = 0.0f) {
        platform::SceneObject* crate = platform::SceneObject::Create("Crate");
        // Matches the 1 << 3 mask that the zone tests give their responses.
        crate->SetLayer(3);
        crate->AddComponent<platform::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        crate->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        crate->AddComponent<Crate>()->cooldown = cooldown;
        // The template stays inactive, so it does not take part as a crate of its own.
        crate->SetActive(false);
        platform::SceneObject* object = platform::SceneObject::Create("Pool");
        // Inactive while it is being set up, so that PoolObjects is filled in before the manager
        // comes to life.
        object->SetActive(false);
        pool = object->AddComponent<PoolManager>();
        pool->PoolObjects = {{crate->GetComponent<Crate>(), count}};
        object->SetActive(true);
        Step();
    }
    // A crate taken from the pool at `position`, a frame old.
    platform::Collider* Taken(platform::Vector3 position) {
        IPoolableObject* crate = pool->GetObject("Crate");
        crate->GameObject()->GetTransform().SetPosition(position);
        return crate->GameObject()->GetComponent<platform::Collider>();
    }
    // Builds the response on an inactive object, so that setup can write the authored fields
    // before activation. An empty setup keeps the defaults.
    template <class R>
    R* Zone(const std::function<void(R&)>& setup = {}, bool triggerOnce = false) {
        platform::SceneObject* zone = platform::SceneObject::Create("Zone");
        zone->SetActive(false);
        zone->AddComponent<TriggerController>()->triggerOnce = triggerOnce;
        R* response = zone->AddComponent<R>();
        if (setup) setup(*response);
        zone->SetActive(true);
        return response;
    }
    // A box zone of size 4 at the origin, on layer 9, seen by the zone clone responses.
    platform::BoxCollider* ZoneBox() {
        platform::SceneObject* box = platform::SceneObject::Create("ZoneBox");
        // Outside the mask for layer 3, so the query does not find the zone box itself.
        box->SetLayer(9);
        auto* collider = box->AddComponent<platform::BoxCollider>();
        collider->SetSize({4, 4, 4});
        collider->SetIsTrigger(true);
        return collider;
    }
    // Counts crates out of the pool, and holds only after Pool(10).
    int Active() const { return 10 - pool->GetPoolableCount("Crate"); }

    PoolManager* pool = nullptr;
};

TEST_F(PoolResponsesTest, BackToPoolReturnsPooledObjectsAndDestroysOthersOnlyWhenAsked) {
    Pool(2);
    platform::Collider* crate = Taken({});
    Zone<T_BackToPool>()->OnResponse(crate);
    // One of the two crates was out, so a count of 2 shows that it came back.
    EXPECT_EQ(pool->GetPoolableCount("Crate"), 2);

    // Held by Ref, which turns false once the object is destroyed and so can be tested afterwards.
    platform::Ref<platform::SceneObject> loose = platform::SceneObject::Create("Loose");
    auto* looseCollider = loose->AddComponent<platform::SphereCollider>();
    Zone<T_BackToPool>()->OnResponse(looseCollider);
    Step();
    EXPECT_TRUE(loose) << "left untouched";
    Zone<T_BackToPool>([](T_BackToPool& r) { r.DestroyIfNotInPool = true; })->OnResponse(looseCollider);
    Step();
    EXPECT_FALSE(loose);
}

TEST_F(PoolResponsesTest, ABlackHoleSwallowsThenPoolsOrDestroysAndKeepsWorking) {
    Pool(2);
    platform::SceneObject* target = platform::SceneObject::Create("Hole");
    target->GetTransform().SetPosition({0, 0, 10});
    auto* hole = Zone<T_BlackHole>([&](T_BlackHole& r) { r.movePosition = &target->GetTransform(); });
    platform::Collider* crate = Taken({});
    crate->GetSceneObject()->GetTransform().SetLocalScale({2, 2, 2});
    hole->OnResponse(crate);
    EXPECT_FALSE(crate->Enabled());
    EXPECT_TRUE(crate->GetSceneObject()->GetComponent<platform::Rigidbody>()->IsKinematic());

    // A second object while the first is still being drawn in; it has no poolable component, so it
    // takes the destroy path.
    platform::Ref<platform::SceneObject> rock = platform::SceneObject::Create("Rock");
    auto* rockCollider = rock->AddComponent<platform::SphereCollider>();
    rock->AddComponent<platform::Rigidbody>();
    hole->OnResponse(rockCollider);
    EXPECT_TRUE(rock->GetComponent<platform::Rigidbody>()->IsKinematic());

    // Thirty steps of 1/30 second make the default destroyTime of 1 second, past the 0.9 seconds
    // of shrinking.
    Step(30, 1.0f / 30.0f);
    // The starting scale of 2 times the default targetScale of 0.3.
    EXPECT_NEAR(crate->GetSceneObject()->GetTransform().LocalScale().x, 0.6f, 1e-4f);
    EXPECT_EQ(pool->GetPoolableCount("Crate"), 2) << "the pooled one went back";
    // One more step for the destruction to take effect.
    Step();
    EXPECT_FALSE(rock) << "the unpooled one is destroyed";
}

TEST_F(PoolResponsesTest, CloneMakesAtMostItsMaximumOverItsLife) {
    // Plenty of crates, so that it is the maximum and not an empty pool that stops the cloning.
    Pool(30);
    auto* clone = Zone<T_Clone>([](T_Clone& r) {
        r.cloneAmount = 3;
        r.maxCloneAmount = 10;
        r.clonePositionRandomness = 1.0f;
    });
    platform::Collider* crate = Taken({5, 0, 0});
    crate->GetSceneObject()->GetTransform().SetEulerAngles({0, 45, 0});
    // Time has to move on even with a cooldown of 0, because the cooldown comparison is strict.
    Step();
    const int before = pool->GetPoolableCount("Crate");
    clone->OnResponse(crate);
    EXPECT_EQ(pool->GetPoolableCount("Crate"), before - 3);
    // After the first 3, these calls bring the count to 6, 9 and 10, and the last two do nothing.
    for (int i = 0; i < 5; ++i) clone->OnResponse(crate);
    EXPECT_EQ(clone->ClonedAmount(), 10);
    EXPECT_EQ(pool->GetPoolableCount("Crate"), before - 10);

    // Clones keep the original's rotation and stay within the randomness on x only.
    for (int i = 0; i < pool->GetTransform()->ChildCount(); ++i) {
        platform::SceneObject* child = pool->GetTransform()->GetChild(i)->GetSceneObject();
        // Leaves out the idle crates and the original, so that only clones are measured.
        if (!child->ActiveSelf() || child == crate->GetSceneObject()) continue;
        const platform::Vector3 p = child->GetTransform().Position();
        EXPECT_LE(std::abs(p.x - 5.0f), 1.0f);
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_EQ(p.z, 0.0f);
        EXPECT_NEAR(child->GetTransform().EulerAngles().y, 45.0f, 1e-3f);
    }
}

TEST_F(PoolResponsesTest, CloneWaitsForTheCooldownAndSkipsAnEmptyPool) {
    // One crate serves as the original, which leaves a single idle one to clone from.
    Pool(2, 0.5f);
    auto* clone = Zone<T_Clone>([](T_Clone& r) { r.cloneAmount = 3; });
    platform::Collider* crate = Taken({});
    Step();
    clone->OnResponse(crate);
    EXPECT_EQ(clone->ClonedAmount(), 0) << "left the pool a frame ago";
    // Enough frames to get past the cooldown of half a second.
    Step(40);
    clone->OnResponse(crate);
    // The first repetition takes the last idle crate; the other two find the pool empty and are
    // not counted.
    EXPECT_EQ(clone->ClonedAmount(), 1) << "one idle crate: the other repetitions are skipped";
}

TEST_F(PoolResponsesTest, AZoneClonesWhatItHoldsAndGoesWithTriggerOnce) {
    Pool(10);
    platform::BoxCollider* box = ZoneBox();
    auto* zone = Zone<T_EncapsluatedClone>(
        [&](T_EncapsluatedClone& r) {
            r.Collider = box;
            r.LayerMask = platform::LayerMask(1 << 3);
            r.cloneAmount = 2;
            r.clonePositionMinRandomness = {0.5f, 0, 0};
            r.clonePositionMaxRandomness = {-0.5f, 0, 0};
        },
        true);
    platform::Collider* inside = Taken({1, 0, 0});
    platform::Collider* outside = Taken({3.5f, 0, 0});  // inside a box of half extents 4, outside one of 2
    Step();
    // Brings the physics up to date with the crates' new positions before the overlap query.
    world->Physics().Step(0.02f);
    // Drops earlier entries, so that the first one played below belongs to this touch.
    platform::Haptics::ClearPlayed();

    zone->OnResponse(inside);
    EXPECT_EQ(zone->ClonedAmount(), 2) << "only the crate within the zone's size is cloned";
    // The two crates taken by the test and the two clones.
    EXPECT_EQ(Active(), 4);
    ASSERT_FALSE(platform::Haptics::Played().empty());
    EXPECT_EQ(platform::Haptics::Played()[0].kind, platform::HapticKind::MediumImpact);
    // The zone is hidden, not destroyed, so its pointer can still be read here.
    EXPECT_FALSE(zone->GetSceneObject()->ActiveSelf()) << "TriggerOnce";
    (void)outside;
}

TEST_F(PoolResponsesTest, AZoneWalksOnlyWhatItsLatestQueryFound) {
    Pool(10);
    platform::BoxCollider* box = ZoneBox();
    auto* zone = Zone<T_EncapsluatedClone>([&](T_EncapsluatedClone& r) {
        r.Collider = box;
        r.LayerMask = platform::LayerMask(1 << 3);
        // High enough that the maximum plays no part in the counts below.
        r.maxCloneAmount = 20;
    });
    platform::Collider* stays = Taken({1, 0, 0});
    platform::Collider* leaves = Taken({-1, 0, 0});
    Step();
    world->Physics().Step(0.02f);
    zone->OnResponse(stays);
    // One clone, the default amount, for each of the two crates in the zone.
    EXPECT_EQ(zone->ClonedAmount(), 2);
    // The clones go back, and one crate drops out of the physics while still inside the zone.
    for (int i = 0; i < pool->GetTransform()->ChildCount(); ++i) {
        platform::SceneObject* child = pool->GetTransform()->GetChild(i)->GetSceneObject();
        auto* crate = child->GetComponent<Crate>();
        if (child->ActiveSelf() && child != stays->GetSceneObject() && child != leaves->GetSceneObject())
            pool->BackToPool(crate);
    }
    // Only the collider is switched off: the crate stays active and in place, so a walk over stale
    // slots could still reach it.
    leaves->SetEnabled(false);
    Step();
    world->Physics().Step(0.02f);
    zone->OnResponse(stays);
    // Two clones from the first touch and one from the second, whose query finds just the
    // remaining crate.
    EXPECT_EQ(zone->ClonedAmount(), 3) << "the slot the earlier query filled is not walked again";
}

TEST_F(PoolResponsesTest, AnOrderedZonePlacesASquareGridAndGoesAtItsMaximum) {
    struct Case {
        int cloneAmount, maximum, made;
        bool zoneDestroyed;
    };
    // 9 makes a full 3 by 3 grid; 2 has a root of 1.41, which rounds to one cell; 9 with a maximum
    // of 4 stops early and removes the zone.
    for (const Case& c : {Case{9, 20, 9, false}, Case{2, 20, 1, false}, Case{9, 4, 4, true}}) {
        Pool(30);
        platform::BoxCollider* box = ZoneBox();
        // A Ref, because the zone may destroy itself during the test.
        platform::Ref<T_OrderedEncapsluatedClone> zone =
            Zone<T_OrderedEncapsluatedClone>([&](T_OrderedEncapsluatedClone& r) {
                r.Collider = box;
                r.LayerMask = platform::LayerMask(1 << 3);
                r.cloneAmount = c.cloneAmount;
                r.maxCloneAmount = c.maximum;
            });
        platform::Collider* inside = Taken({0, 0, 0});
        Step();
        world->Physics().Step(0.02f);
        zone->OnResponse(inside);
        Step();
        if (zone) {
            EXPECT_EQ(zone->ClonedAmount(), c.made) << c.cloneAmount;
        }
        // The 1 taken off is the original crate; what remains of the crates in use are clones.
        // Counting through the pool also works when the zone is gone.
        EXPECT_EQ(30 - pool->GetPoolableCount("Crate") - 1, c.made);
        EXPECT_EQ(!zone, c.zoneDestroyed);
        if (c.cloneAmount == 9 && !c.zoneDestroyed) {
            // Three columns half a unit apart centred on the crate, rows going forward.
            std::vector<platform::Vector3> cells;
            for (int i = 0; i < pool->GetTransform()->ChildCount(); ++i) {
                platform::SceneObject* child = pool->GetTransform()->GetChild(i)->GetSceneObject();
                if (child->ActiveSelf() && child != inside->GetSceneObject())
                    cells.push_back(child->GetTransform().Position());
            }
            // Asserted, not just expected, because the lines below index into the vector.
            ASSERT_EQ(cells.size(), 9u);
            // The cells are read in child order, so the indexes follow the grid as long as the
            // pool hands its crates out in that order.
            EXPECT_EQ(cells[0], platform::Vector3(-0.5f, 0, 0));
            EXPECT_EQ(cells[2], platform::Vector3(0.5f, 0, 0));
            // The last cell is column 2, row 2: half a unit to the side and two depths of 0.5
            // forward.
            EXPECT_EQ(cells[8], platform::Vector3(0.5f, 0, 1.0f));
        }
        // Clears the pool, zone and box, so that the next case starts with its own manager and an
        // empty zone.
        platform::Destroy(pool->GetSceneObject());
        if (zone) platform::Destroy(zone->GetSceneObject());
        platform::Destroy(box->GetSceneObject());
        Step();
    }
}

}  // namespace
}  // namespace tavik
