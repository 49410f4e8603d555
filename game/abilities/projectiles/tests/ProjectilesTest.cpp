/*
 * Checks bullets, arrows and water balls by stepping a small world and reading where they are and
 * what they reported. Bullet and Arrow each build a template, take a copy out of the pool and
 * return its component, while Main supplies something to hit. Hits raised on the shared hitEvent
 * collect in hits. Flights run through Step, but arrow entries are made by calling the trigger
 * handler directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "game/abilities/ArrowMove.h"
#include "game/abilities/projectiles/ProjectileMover.h"
#include "game/abilities/projectiles/WaterBall.h"
#include "game/abilities/tests/AbilityScene.h"
#include "game/content/PooledProjectiles.h"
#include "platform/core/Boxed.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

using testing::kFrame;

class ProjectilesTest : public platform::testing::WorldFixture {
  protected:
    // The listener stores a copy of each event's arguments, so a test can still check target,
    // source and applier after the projectile is back in its pool.
    ProjectilesTest() {
        keeper = testing::MakeKeeper();
        hitEvent = platform::DataAsset::Create<varnel::MainToMainEventSignalContainer>("Hit");
        hitEvent->Register(varnel::MainToMainEventSignalContainer::Action::FromLambda(
            &token, 1, [this](const varnel::MainToMainInteractionArgs& args) { hits.push_back(args); }));
        // Main stores a body point under this key and Arrow gives the same key to the arrow; the
        // two must match for an arrow to stick.
        pointKey = platform::DataAsset::Create<varnel::TransformCVK>(
            "BodyPoint", [](varnel::TransformCVK& key) { key._id = "BodyPoint"; });
    }
    // A main on a static box collider at `at`, its object tagged.
    testing::AbilityUser* Main(const std::string& name, Vector3 at, const std::string& tag,
                               bool withPoint = false) {
        SceneObject* object = SceneObject::Create(name);
        object->SetTag(tag);
        object->GetTransform().SetPosition(at);
        object->AddComponent<platform::BoxCollider>();
        auto* main = object->AddComponent<testing::AbilityUser>();
        auto* board = object->AddComponent<varnel::ConfigurableBlackboard>();
        main->SetVariableBlackboard(board);
        main->InitializeIfNot();
        if (withPoint) {
            // The arrow test recognises the arrow's new parent by this name, the main's own name
            // with " Point" added.
            SceneObject* point = SceneObject::Create(name + " Point", &object->GetTransform());
            board->SetValueOrCreateNewAndSet(
                *pointKey, platform::Boxed(platform::Ref<platform::Transform>(&point->GetTransform())));
        }
        return main;
    }
    // Returns the mover of the copy in flight, not the one on the template. Each call creates a
    // new template, so a test about reuse has to retrieve twice from one template instead of
    // calling this twice.
    ProjectileMover* Bullet(Vector3 at, Vector3 forward) {
        platform::Template* made = platform::Template::Create("Bullet");
        SceneObject* root = made->Root();
        root->AddComponent<varnel::GOPoolMember>();
        root->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
        root->AddComponent<platform::SphereCollider>()->SetRadius(0.1f);
        root->AddComponent<ProjectileMover>()->_physicalHitEvent = hitEvent;
        SceneObject* copy =
            varnel::VPoolExtension::Retrieve(*keeper, root, at, platform::Quaternion::LookRotation(forward));
        return copy->GetComponent<ProjectileMover>();
    }
    // The fields are filled in on the template, so they must be set before Retrieve hands out the
    // copy. The sphere is the trigger; the box goes to physicCol.
    ArrowMove* Arrow(Vector3 at) {
        platform::Template* made = platform::Template::Create("Arrow");
        SceneObject* root = made->Root();
        auto* member = root->AddComponent<varnel::GOPoolMember>();
        root->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
        auto* arrow = root->AddComponent<ArrowMove>();
        arrow->_goPoolMember = member;
        arrow->_physicalHitEvent = hitEvent;
        arrow->_targetedTransformCVK = pointKey;
        // Far longer than the three frames the arrow test steps, so the arrow's age does not end
        // its flight during the checks.
        arrow->_returnPoolAfter = 10.0f;
        arrow->MoveSpeed = 5.0f;
        arrow->AudioSource = root->AddComponent<platform::AudioSource>();
        auto* trigger = root->AddComponent<platform::SphereCollider>();
        trigger->SetIsTrigger(true);
        arrow->_collider = trigger;
        arrow->physicCol = root->AddComponent<platform::BoxCollider>();
        SceneObject* copy =
            varnel::VPoolExtension::Retrieve(*keeper, root, at, platform::Quaternion::identity);
        return copy->GetComponent<ArrowMove>();
    }

    varnel::PMDefaultHandledGameObjectPool* keeper = nullptr;
    varnel::MainToMainEventSignalContainer* hitEvent = nullptr;
    varnel::TransformCVK* pointKey = nullptr;
    std::vector<varnel::MainToMainInteractionArgs> hits;
    // Declared after hits, so it is destroyed first, while the vector the listener writes to still
    // exists.
    platform::LifetimeToken token;
};

// Runs once with a separate shooter and once with the wall itself as the owner. Both times the
// bullet must end in the pool, but only the first may raise a hit: running into its owner uses the
// bullet up silently.
TEST_F(ProjectilesTest, ABulletHitsAMainButItsOwnerAndGoesBackToItsPool) {
    for (bool ownerHit : {false, true}) {
        SCOPED_TRACE(ownerHit);
        hits.clear();
        testing::AbilityUser* wall = Main("Wall", {0, 0, 2}, "Enemy");
        testing::AbilityUser* shooter = ownerHit ? wall : Main("Shooter", {0, 0, -20}, "Enemy");
        auto* applier = Main("Ability", {0, 0, -40}, "Untagged");
        ProjectileMover* bullet = Bullet({0, 0, 0}, Vector3::forward);
        bullet->SetOwner(shooter);
        bullet->SetApplier(applier);
        Step(20, kFrame);
        EXPECT_FALSE(bullet->GetSceneObject()->ActiveSelf()) << "back in the pool";
        if (ownerHit) {
            EXPECT_TRUE(hits.empty());
        } else {
            ASSERT_EQ(hits.size(), 1u);
            EXPECT_EQ(hits[0].Target.Get(), wall);
            EXPECT_EQ(hits[0].Source.Get(), shooter);
            EXPECT_EQ(hits[0].Applier.Get(), applier);
            // The wall's centre is at z 2, so a source point beyond 1 lies near the impact and not
            // at the launch position.
            EXPECT_GT(hits[0].PositionalEffectData.SourcePoint.z, 1.0f);
        }
        platform::Destroy(wall->GetSceneObject());
    }
}

// With 30 percent covered per step, 0.7 of the rest remains each time: 10 becomes 7, then 4.9,
// then 3.43. The multiplier of 3 must leave that ratio alone and show only in the free flight
// afterwards, where 15 times 3 gives 45 along z.
TEST_F(ProjectilesTest, AHomingBulletCoversThirtyPercentOfTheRestPerStepUntilItsTargetIsGone) {
    SceneObject* aim = SceneObject::Create("Aim");
    aim->GetTransform().SetPosition({10, 0, 0});
    ProjectileMover* bullet = Bullet({0, 0, 0}, Vector3::forward);
    bullet->Target = &aim->GetTransform();
    bullet->SetSpeedMultiplier(3.0f);
    platform::Transform& flying = bullet->GetSceneObject()->GetTransform();
    Step(1, kFrame);
    float rest = 10.0f - flying.Position().x;
    for (int step = 0; step < 3; ++step) {
        Step(1, kFrame);
        const float now = 10.0f - flying.Position().x;
        EXPECT_NEAR(now / rest, 0.7f, 1e-3f);
        rest = now;
    }
    platform::Destroy(aim);
    Step(2, kFrame);
    const Vector3 velocity = bullet->GetSceneObject()->GetComponent<platform::Rigidbody>()->Velocity();
    EXPECT_NEAR(velocity.z, 15.0f * 3.0f, 1e-3f) << "straight on along its forward, multiplied";
    EXPECT_NEAR(velocity.x, 0.0f, 1e-3f);
}

// The first shot ends near the mark at x 10. Homing on from there, say from x 9, would put the
// bullet at 9.3 after one step, whereas 30 percent of the way from the origin is 3.
TEST_F(ProjectilesTest, AHomingBulletTakenOutAgainHomesFromWhereItWasPlacedNotWhereItLastHit) {
    testing::AbilityUser* mark = Main("Mark", {10, 0, 0}, "Enemy");
    SceneObject* bullet = BulletTemplate(hitEvent)->Root();
    ProjectileMover* first = nullptr;
    // Fired twice from the origin: the second time it is the same pooled bullet, back from the mark.
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        SceneObject* fired =
            varnel::VPoolExtension::Retrieve(*keeper, bullet, {0, 0, 0}, platform::Quaternion::identity);
        auto* mover = fired->GetComponent<ProjectileMover>();
        if (shot == 1) {
            // Unless the same instance comes back, the second shot proves nothing about reuse.
            ASSERT_EQ(mover, first);
        }
        first = mover;
        mover->Target = mark->GetTransform();
        Step(1, kFrame);
        EXPECT_NEAR(fired->GetTransform().Position().x, 3.0f, 0.01f)
            << "30 % of the way from where it was placed";
        Step(20, kFrame);
        // The list is not cleared between shots, so the count goes 1, then 2.
        EXPECT_EQ(hits.size(), static_cast<size_t>(shot + 1));
        EXPECT_FALSE(fired->ActiveSelf()) << "back in the pool, by the mark";
    }
}

// The bullet flies up with nothing in its way, so only its age can send it back. The checks after
// 149 and 151 frames bracket the three seconds and leave room for rounding in between.
TEST_F(ProjectilesTest, ABulletGoesBackToItsPoolThreeSecondsAfterItWasTakenOut) {
    ProjectileMover* bullet = Bullet({0, 0, 0}, Vector3::up);
    Step(149, kFrame);
    EXPECT_TRUE(bullet->GetSceneObject()->ActiveSelf());
    Step(2, kFrame);
    EXPECT_FALSE(bullet->GetSceneObject()->ActiveSelf());
}

// A Player is hit without sound or sticking, an Enemy without a body point sounds but holds no
// arrow, and a Boss with a point does both. An arrow that meets its owner reports nothing and
// flies on.
TEST_F(ProjectilesTest, AnArrowStopsInTheFirstMainItEntersAndSticksOnlyToAnEnemy) {
    struct Case {
        const char* tag;
        bool withPoint;
        bool owner;
        size_t hits;
        int sounds;
        bool parented;
    } cases[] = {
        {"Player", true, false, 1, 0, false},
        {"Enemy", false, false, 1, 1, false},
        {"Boss", true, false, 1, 1, true},
        {"Enemy", true, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.withPoint ? " with point" : "") + (c.owner ? " owner" : ""));
        hits.clear();
        // Stands 30 units off, out of reach within three frames at speed 5, so only the direct
        // calls below count as entries.
        testing::AbilityUser* main = Main(c.tag, {0, 0, 30}, c.tag, c.withPoint);
        ArrowMove* arrow = Arrow({0, 0, 0});
        arrow->SetOwner(c.owner ? main : nullptr);
        platform::Collider& body = *main->GetSceneObject()->GetComponent<platform::Collider>();
        arrow->OnTriggerEnter(body);
        EXPECT_EQ(hits.size(), c.hits);
        // A second entry (another collider of the main) sounds no second time.
        arrow->OnTriggerEnter(body);
        const Vector3 at = arrow->GetSceneObject()->GetTransform().Position();
        Step(3, kFrame);
        EXPECT_EQ(arrow->AudioSource->OneShotCount(), c.sounds);
        const Vector3 now = arrow->GetSceneObject()->GetTransform().Position();
        EXPECT_EQ(now != at, c.owner)
            << "stopped where it entered: " << at.ToString() << " " << now.ToString();
        const platform::Transform* parent = arrow->GetSceneObject()->GetTransform().Parent();
        EXPECT_EQ(parent && parent->GetSceneObject()->Name() == std::string(c.tag) + " Point", c.parented)
            << "stuck to the body point";
        if (!c.owner) {
            EXPECT_FALSE(arrow->Collider()->Enabled());
        }
        platform::Destroy(main->GetSceneObject());
    }
}

TEST_F(ProjectilesTest, AWaterBallSpillsOnlyWhenItCameInAtASlant) {
    struct Case {
        Vector3 from;
        size_t spills;
    } cases[] = {{{0, 5, 0}, 0}, {{1, 5, 0}, 0}, {{5, 1, 0}, 1}};
    platform::Template* splash = platform::Template::Create("Splash");
    splash->Root()->SetTag("Splash");
    platform::Template* spill = platform::Template::Create("Spill");
    spill->Root()->SetTag("Spill");
    // Thrown as a copy of its template: the copy's trail is its own.
    platform::Template* made = platform::Template::Create("Water");
    auto* authored = made->Root()->AddComponent<WaterBall>();
    authored->_waterBallParticleSystem =
        SceneObject::Create("Trail", &made->Root()->GetTransform())->AddComponent<platform::ParticleSystem>();
    // With this curve the share of the way equals the progress, and speed 2 fills it in half a
    // second.
    authored->_speedCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    authored->_speed = 2.0f;
    authored->_splashPrefab = splash;
    authored->_spillPrefab = spill;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToString());
        SceneObject* object = platform::Instantiate(made, c.from, platform::Quaternion::identity);
        const platform::Ref<SceneObject> thrown = object;
        auto* ball = object->GetComponent<WaterBall>();
        platform::ParticleSystem* trail = ball->_waterBallParticleSystem.Get();
        ASSERT_NE(trail, nullptr);
        // Shows that the reference was moved to the copy's own child, which is the work of
        // RemapRefs; otherwise the throw would clear the template's trail.
        EXPECT_EQ(trail->GetSceneObject()->GetTransform().Parent(), &object->GetTransform());
        // Counted before the throw, so effects left by earlier cases do not disturb the
        // comparison.
        const size_t splashes = SceneObject::FindObjectsWithTag("Splash").size();
        const size_t spills = SceneObject::FindObjectsWithTag("Spill").size();
        ball->Throw({0, 0, 0});
        Step(1, kFrame);
        EXPECT_TRUE(trail->IsPlaying()) << "on its way";
        Step(39, kFrame);
        // The trail is held by a plain pointer, so it may be read only before the ball's delayed
        // destruction; thrown is a Ref and can be tested afterwards.
        EXPECT_TRUE(trail->IsStopped()) << "cleared where it arrived";
        EXPECT_EQ(SceneObject::FindObjectsWithTag("Splash").size(), splashes + 1);
        EXPECT_EQ(SceneObject::FindObjectsWithTag("Spill").size(), spills + c.spills);
        Step(30, kFrame);
        EXPECT_FALSE(thrown) << "gone half a second after it arrived";
    }
}

}  // namespace
}  // namespace qv
