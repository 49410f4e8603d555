/*
 * Runs the abilities of the cactus and the flytrap on a plant that stands at a fixed spot. The
 * fixture builds the ability's object around the state under test and names the plant as its user;
 * a test then enters the state and looks at what it did to the scene. Thorn headings come from the
 * global random generator, so the tests seed it right before entering, either to replay the same
 * draws or to know which walls the thorns will meet. Thorns are found by searching the scene,
 * which also turns up their template, and that one has to be skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "game/abilities/ArrowMove.h"
#include "game/abilities/props/PropAbilities.h"
#include "game/abilities/props/tests/PropsWorld.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace qv {
namespace {

using platform::Vector3;

class PropAbilitiesTest : public testing::PropsWorld {
  protected:
    PropAbilitiesTest() {
        tip = Shown("Tip");
        rest = Shown("Rest");
        // Only the rest point is raised, so the tip is found there only if an ability has moved
        // it.
        rest->GetTransform().SetPosition({0, 2, 0});
        user = Prop<FlytrapManifest>("Plant", [&](FlytrapManifest& m) {
            m._flytrapData._tentacleTarget = &tip->GetTransform();
            m._flytrapData.TentFirstPos = &rest->GetTransform();
            m._movementData._moveTransform = &m.GetSceneObject()->GetTransform();
        });
        user->GetTransform()->SetPosition({3, 0, 4});
    }
    // Builds an ability object around the given state and returns the state, not yet entered. The
    // object stays inactive while it is put together, so that its components wake with the others
    // in place. The user is set last, because the data set that takes it is read from the
    // initialized main. A second call replaces abilityMain.
    template <class TState>
    TState* Ability() {
        platform::SceneObject* object = platform::SceneObject::Create("Ability");
        object->SetActive(false);
        abilityMain = object->AddComponent<testing::PooledAbilityMain>();
        abilityMain->pool = pool;
        abilityMain->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
        abilityMain->_useDataSets = true;
        object->AddComponent<StabAbilityDataManifest>();
        auto* state = object->AddComponent<TState>();
        object->SetActive(true);
        abilityMain->InitializeIfNot();
        abilityMain->GetDataSet<varnel::RodiGeneralAbilityDataSet>().SetAbilityUser(user);
        return state;
    }

    platform::SceneObject *tip, *rest;
    QVMain* user;
    testing::PooledAbilityMain* abilityMain = nullptr;
};

TEST_F(PropAbilitiesTest, TenThornsLeaveOneAboveTheCactusEachHalfAUnitAlongItsSeededHeading) {
    auto* state = Ability<CactusThornAbilityState>();
    state->_thornProjectile = platform::Template::Create("Thorn");
    // Resting thorns that stay out of their pool while the test reads them.
    state->_thornProjectile->Root()->AddComponent<ArrowMove>()->_returnPoolAfter = 10;
    state->_thornProjectile->Root()->AddComponent<varnel::GOPoolMember>();
    platform::Random::InitState(7);
    state->CheckoutEnter(abilityMain);
    Step();
    // Seeding again with the same number replays the ability's draws. The lists agree only as long
    // as the ability draws its ten headings first and in just this way.
    platform::Random::InitState(7);
    std::vector<int> expected;
    for (int i = 0; i < 10; ++i) expected.push_back(platform::Random::Range(0, 360));
    std::vector<int> headings;
    // The plant stands at (3, 0, 4), and the thorns spread around the point one unit above it.
    const Vector3 from(3, 1, 4);
    for (ArrowMove* thorn : platform::FindObjectsOfType<ArrowMove>()) {
        if (thorn->GetSceneObject()->IsTemplate()) continue;
        const platform::Transform& placed = thorn->GetSceneObject()->GetTransform();
        const Vector3 offset = placed.Position() - from;
        EXPECT_NEAR(offset.y, 0.0f, 1e-5f);
        EXPECT_NEAR(offset.Magnitude(), 0.5f, 1e-5f);
        // An offset half a unit long becomes a unit vector when doubled, so it can be compared
        // directly with the forward direction.
        EXPECT_NEAR(Vector3::Distance(offset * 2.0f, placed.Forward()), 0.0f, 1e-4f);
        EXPECT_EQ(thorn->Owner(), user);
        EXPECT_EQ(thorn->Applier(), abilityMain);
        EXPECT_EQ(thorn->target.Get(), nullptr);
        float yaw = placed.EulerAngles().y;
        // Rounding undoes the float error of the angle, and the remainder folds a yaw such as
        // 359.9999, which rounds to 360, back to 0.
        headings.push_back(static_cast<int>(std::lround(yaw)) % 360);
    }
    // The search need not return thorns in the order they were made, so both lists are sorted.
    // Comparing them also checks that there are exactly ten.
    std::sort(expected.begin(), expected.end());
    std::sort(headings.begin(), headings.end());
    EXPECT_EQ(headings, expected);
    state->CheckoutExit();
}

// The cactus in a square room whose four walls each take the thorns of a quarter of the headings: an
// enemy with a body point ahead, the player creature to the right, a bare wall behind and a boss
// without a body point to the left. The cactus's own body stands around the point the thorns leave.
TEST_F(PropAbilitiesTest, EachThornStopsInTheFirstMainItMeetsAndSticksInAnEnemyOrASurface) {
    // The values index the met array below, so both must keep the same order.
    enum Met { kEnemy, kCreature, kWall, kBoss };
    auto* hit = Event<varnel::MainToMainEventSignalContainer>("Hit");
    std::vector<varnel::MainToMainInteractionArgs> hits;
    hit->Register(varnel::MainToMainEventSignalContainer::Action::FromLambda(
        this, 1, [&hits](const varnel::MainToMainInteractionArgs& args) { hits.push_back(args); }));
    auto* point = Key<varnel::TransformCVK>("BodyPoint");
    auto* body = user->GetSceneObject()->AddComponent<platform::SphereCollider>();
    body->SetCenter({0, 1, 0});
    // Thorns start half a unit from the centre, inside this sphere of 0.7, so each one has to pass
    // through its own cactus without counting it as a hit.
    body->SetRadius(0.7f);
    const Vector3 centre(3, 1, 4);
    auto wall = [&](const std::string& name, Vector3 along, const std::string& tag, bool main,
                    bool withPoint) {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        object->SetTag(tag);
        // The walls stand 3 units from the centre and are 8 long, so they overlap at the corners
        // and leave no gap for a thorn to escape through.
        object->GetTransform().SetPosition(centre + along * 3.0f);
        object->AddComponent<platform::BoxCollider>()->SetSize(along.x != 0.0f ? Vector3(0.4f, 2, 8)
                                                                               : Vector3(8, 2, 0.4f));
        // The bare wall ends here: it has a collider but no main, so a thorn that meets it has
        // nobody to strike.
        if (!main) return object;
        auto* wallMain = object->AddComponent<QVMain>();
        auto* board = object->AddComponent<varnel::ConfigurableBlackboard>();
        wallMain->_blackboard = board;
        wallMain->InitializeIfNot();
        if (withPoint)
            board->InsertVariable(*point, point->CreateVariable(platform::Ref<platform::Transform>(
                                              &Shown(name + " Point")->GetTransform())));
        return object;
    };
    platform::SceneObject* met[] = {wall("Enemy", Vector3::forward, "Enemy", true, true),
                                    wall("Creature", Vector3::right, "Player", true, false),
                                    wall("Wall", Vector3::back, "Untagged", false, false),
                                    wall("Boss", Vector3::left, "Boss", true, false)};

    auto* state = Ability<CactusThornAbilityState>();
    state->_thornProjectile = platform::Template::Create("Thorn");
    // Everything is set on the template's root, before the ability makes its copies from it.
    platform::SceneObject* root = state->_thornProjectile->Root();
    auto* arrow = root->AddComponent<ArrowMove>();
    arrow->_goPoolMember = root->AddComponent<varnel::GOPoolMember>();
    root->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
    arrow->_physicalHitEvent = hit;
    arrow->_targetedTransformCVK = point;
    arrow->_returnPoolAfter = 10;
    arrow->MoveSpeed = 10;
    arrow->AudioSource = root->AddComponent<platform::AudioSource>();
    // The thorn carries two colliders, a wide trigger and a small solid box, and the arrow is told
    // about each separately.
    auto* trigger = root->AddComponent<platform::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.3f);
    arrow->_collider = trigger;
    auto* solid = root->AddComponent<platform::BoxCollider>();
    solid->SetSize({0.1f, 0.1f, 0.1f});
    arrow->physicCol = solid;
    // Thorns leave from one point: their layer, as a level sets it, does not collide with itself.
    root->SetLayer(9);
    world->Physics().IgnoreLayerCollision(9, 9);

    platform::Random::InitState(36);
    state->CheckoutEnter(abilityMain);
    struct Thorn {
        ArrowMove* arrow;
        Met met;
        // The parent a thorn had before its flight, kept to tell whether a hit moved it under
        // something else.
        const platform::Transform* pooledUnder;
    };
    std::vector<Thorn> thorns;
    int expectedHits = 0;
    for (ArrowMove* thorn : platform::FindObjectsOfType<ArrowMove>()) {
        if (thorn->GetSceneObject()->IsTemplate()) continue;
        // Read before any frame is stepped, while the thorn still points along its launch heading;
        // a wall hit may turn it later.
        const Vector3 heading = thorn->GetSceneObject()->GetTransform().Forward();
        // The seed keeps every heading clear of the room's corners, and sends two thorns along one.
        ASSERT_GT(std::abs(std::abs(heading.x) - std::abs(heading.z)), 0.1f) << heading.ToString();
        // The larger component of the heading decides the wall. A yaw of 30 degrees gives about
        // (0.5, 0, 0.87): z is larger and positive, so the thorn meets the enemy.
        const Met m = std::abs(heading.z) > std::abs(heading.x) ? (heading.z > 0 ? kEnemy : kWall)
                                                                : (heading.x > 0 ? kCreature : kBoss);
        thorns.push_back({thorn, m, thorn->GetSceneObject()->GetTransform().Parent()});
        if (m != kWall) ++expectedHits;
    }
    ASSERT_EQ(thorns.size(), 10u);
    for (Met m : {kEnemy, kCreature, kWall, kBoss})
        EXPECT_TRUE(std::ranges::any_of(thorns, [m](const Thorn& t) { return t.met == m; }))
            << "the seed sends a thorn to each wall: " << m;
    // These frames make 1.2 s, enough for the flight but well below the pool delay of 10, so the
    // stopped thorns can still be examined.
    Step(60, 0.02f);

    EXPECT_EQ(static_cast<int>(hits.size()), expectedHits) << "one hit per thorn that met a main";
    for (const auto& args : hits) {
        EXPECT_EQ(args.Source.Get(), user);
        EXPECT_EQ(args.Applier.Get(), abilityMain);
        EXPECT_NE(args.Target.Get(), user) << "never its own cactus";
    }
    for (const Thorn& t : thorns) {
        SCOPED_TRACE(met[t.met]->Name());
        platform::Transform& placed = t.arrow->GetSceneObject()->GetTransform();
        const platform::Transform* parent = placed.Parent();
        EXPECT_TRUE(t.arrow->Stopped());
        EXPECT_TRUE(t.arrow->GetSceneObject()->ActiveSelf()) << "still out of its pool";
        // The height is set to that of the centre, so that only the horizontal distance counts.
        const float reach = Vector3::Distance(Vector3(placed.Position().x, 1, placed.Position().z), centre);
        EXPECT_GT(reach, 2.0f) << "it flew out to the wall";
        // The lines of two neighbouring walls cross 3 times the root of 2, about 4.24, from the
        // centre, the farthest point inside the room's square.
        EXPECT_LT(reach, 3.0f * std::sqrt(2.0f)) << "and no further";
        EXPECT_EQ(t.arrow->AudioSource->OneShotCount(), t.met == kEnemy || t.met == kBoss ? 1 : 0)
            << "the hit sound only in an enemy or a boss";
        // Only the enemy has a body point on its blackboard, so only there does the thorn change
        // its parent.
        if (t.met == kEnemy) {
            EXPECT_EQ(parent, &platform::SceneObject::Find("Enemy Point")->GetTransform())
                << "stuck to the body point";
        } else {
            EXPECT_EQ(parent, t.pooledUnder);
        }
        if (t.met == kWall) {
            EXPECT_EQ(t.arrow->TargetMain(), nullptr);
            // The bare wall lies toward negative z. A thorn flying at a yaw of 150 degrees has a
            // forward z of only about -0.87, so passing this check means it was turned to face the
            // wall squarely.
            EXPECT_LT(placed.Forward().z, -0.99f) << "points into the wall";
        } else {
            EXPECT_EQ(t.arrow->TargetMain(), met[t.met]->GetComponent<QVMain>());
        }
    }
    state->CheckoutExit();
}

TEST_F(PropAbilitiesTest, ABiteWithoutATargetEndsAtOnceAndLeavesTheFlytrapUnableToMove) {
    auto* state = Ability<FlytrapBiteAbilityState>();
    bool finished = false;
    // The listener is added before the state is entered, so that an end during the enter call is
    // noticed too.
    abilityMain->GetDataSet<varnel::RodiGeneralAbilityDataSet>().onAbilityFinished().Add(
        this, 1, [&finished](varnel::IMainBehaviour*) { finished = true; });
    state->CheckoutEnter(abilityMain);
    Step();
    EXPECT_TRUE(finished);
    // The ability has already ended at this point, and movement is still switched off.
    EXPECT_FALSE(user->GetDataSet<varnel::RodiMovementDataSet>().CanMove());
    EXPECT_EQ(tip->GetTransform().Position(), rest->GetTransform().Position());
    state->CheckoutExit();
}

}  // namespace
}  // namespace qv
