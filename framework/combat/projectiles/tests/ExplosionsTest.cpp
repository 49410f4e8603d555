/*
 * Checks the life of an explosion: spawner states take one from a pool, beginning states copy data
 * from the exploding actor, a radius state grows the trigger sphere, and a stopping state returns
 * the object. Each test enters states by hand with CheckoutEnter, then changes blackboard
 * variables or steps time and reads the result from actors, colliders and particles. The fixtures
 * give source and target different starting values, so a value that was copied can be told from
 * one left untouched. A last test copies a template and checks that references lead to the copy's
 * own components.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/blackboards/BlackboardKeys.h"
#include "framework/combat/projectiles/Explosions.h"
#include "framework/combat/projectiles/ProjectileStates.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/variables/EngineKeys.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/rendering/Renderer.h"

namespace varnel {
namespace {

using platform::Vector3;
using testing::StillActor;

// A bomb actor whose body (its movement transform) sits apart from its object, and a pool holding
// three explosion actors, each with a body of its own and the hand-off and scale variables.
class ExplosionsTest : public testing::DetectionFixture {
  protected:
    // The bomb's object stands at (1, 0, 0) and its body at (1, 0, 3), so a test can tell which of
    // the two transforms an explosion was placed by. The quarter turn does the same for rotation,
    // which would otherwise be identity on both sides.
    ExplosionsTest() {
        bomb->GetTransform()->SetRotation(platform::Quaternion::Euler(0, 90, 0));
        bomb->SetMovementTransform(Child("BombBody", bomb->GetTransform(), {1, 0, 3}));
        poolKey = Bind<IGameObjectPoolKeeperCVK>(Board(), "Pool",
                                                 platform::InterfaceRef<IGameObjectPoolKeeper>(keeper));
        prefab->SetActive(false);
        SceneObjectList waiting;
        for (int i = 0; i < 3; ++i) {
            StillActor* blast = MakeActor("Blast" + std::to_string(i));
            blast->SetMovementTransform(Child("BlastBody", blast->GetTransform(), {}));
            blast->GetSceneObject()->AddComponent<GOPoolMember>();
            // Both variables must exist on the explosion before it is spawned, since the spawners
            // are expected to fill them in. The hand-off starts empty and the scale starts at 7, a
            // value no spawner test produces, so a 7 read later means that nothing wrote it.
            Put(blast->VariableBlackboard(), *handOffKey, platform::InterfaceRef<IVariableBlackboard>());
            Put(blast->VariableBlackboard(), *scaleKey, 7.0f);
            // Inactive while waiting, so ActiveSelf later shows which explosions have been taken
            // from the pool.
            blast->GetSceneObject()->SetActive(false);
            blasts.push_back(blast);
            waiting.emplace_back(blast->GetSceneObject());
        }
        // The tests rely on the pool giving out these objects in list order, so the first spawn is
        // blasts[0]. With three waiting, a test can spawn up to three times before the prepared
        // actors run out.
        keeper->TryAddPool(keeper->GetTransform(), prefab, waiting, 0);
    }
    IVariableBlackboard& Board() { return bomb->VariableBlackboard(); }
    platform::Transform* Child(const std::string& name, platform::Transform* parent, Vector3 position) {
        platform::SceneObject* child = platform::SceneObject::Create(name, parent);
        child->GetTransform().SetPosition(position);
        return &child->GetTransform();
    }
    template <class K, class V>
    void Put(IVariableBlackboard& board, const K& key, V value) {
        board.InsertVariable(key, key.CreateVariable(value));
    }
    // Works for spawner states that share these field names. The optional scale definer is left
    // unset, so a test that needs one has to add it.
    template <class S>
    S* Spawner() {
        auto* state = bomb->GetSceneObject()->AddComponent<S>();
        state->_modelGameObjectPoolCVK = poolKey;
        state->_explosionPrefab = prefab;
        state->_explosionActorBlackboardKey = handOffKey;
        state->_explosionScaleCVK = scaleKey;
        return state;
    }
    // No explosion is stopped in the tests that use this, so the number running equals the number
    // of spawns that also began the actor.
    int Begun() const {
        int begun = 0;
        for (StillActor* blast : blasts) begun += blast->IsRunning() ? 1 : 0;
        return begun;
    }
    float Scale(int blast) { return scaleKey->Get(blasts[blast]->VariableBlackboard())->Value(); }

    StillActor* bomb = MakeActor("Bomb", {1, 0, 0});
    PMDefaultHandledGameObjectPool* keeper =
        platform::SceneObject::Create("Pools")->AddComponent<PMDefaultHandledGameObjectPool>();
    platform::SceneObject* prefab = platform::SceneObject::Create("BlastTemplate");
    IVariableBlackboardCVK* handOffKey = MakeKey<IVariableBlackboardCVK>("Exploding");
    floatCVK* scaleKey = MakeKey<floatCVK>("Scale");
    // Assigned in the constructor body, because Bind needs the bomb's blackboard and the keeper,
    // which the member initializers create first.
    IGameObjectPoolKeeperCVK* poolKey;
    std::vector<StillActor*> blasts;
};

TEST_F(ExplosionsTest, AnExplosionIsPlacedAtTheSpawnerHandedItsBlackboardAndBegun) {
    Spawner<OnEnterExplosionState>()->CheckoutEnter(bomb);
    StillActor* blast = blasts[0];
    ASSERT_TRUE(blast->IsRunning());
    EXPECT_EQ(1, Begun());
    EXPECT_TRUE(blast->GetSceneObject()->ActiveSelf());
    // The explosion's object takes the place of the bomb's object, while its body goes where the
    // bomb's body is. Mixing up the two would show as a difference of 3 on the Z axis.
    EXPECT_EQ(Vector3(1, 0, 0), blast->GetTransform()->Position());
    EXPECT_EQ(bomb->GetTransform()->Rotation(), blast->GetTransform()->Rotation());
    EXPECT_EQ(Vector3(1, 0, 3), blast->MovementTransform()->Position());
    // Compares addresses: the explosion is handed the bomb's blackboard itself, not a copy of its
    // contents.
    EXPECT_EQ(&Board(), handOffKey->Get(blast->VariableBlackboard())->Value().Get());
    EXPECT_FLOAT_EQ(7.0f, Scale(0)) << "without a scale transform the scale is left alone";
}

TEST_F(ExplosionsTest, TheExplosionScaleIsTheLargestAxisOfTheDefinersWorldScale) {
    // Has no parent, so the local scale set below is also its world scale.
    platform::Transform* definer = Child("Definer", nullptr, {});
    auto* state = Spawner<OnEnterExplosionState>();
    state->_scaleDefinerTransformOptCVK =
        Bind<TransformCVK>(Board(), "Definer", platform::Ref<platform::Transform>(definer));
    struct Case {
        Vector3 scale;
        float expected;
    };
    // The last case tells the largest axis from the first one and from an average: (1, 3, 0.5)
    // must give 3, not 1 or 1.5.
    const std::vector<Case> cases{{{1, 1, 1}, 1.0f}, {{2, 2, 2}, 2.0f}, {{1, 3, 0.5f}, 3.0f}};
    for (size_t i = 0; i < cases.size(); ++i) {
        definer->SetLocalScale(cases[i].scale);
        state->CheckoutEnter(bomb);
        // The state has to be left before it can be entered again. Each entry takes the next
        // waiting explosion, which is why the case index also picks the actor to read.
        state->CheckoutExit();
        EXPECT_FLOAT_EQ(cases[i].expected, Scale(static_cast<int>(i)));
    }
}

TEST_F(ExplosionsTest, TheBoolSpawnerFiresOnEachTurnToTrueWhileItRuns) {
    auto* state = Spawner<OnBoolExplosionState>();
    state->_shouldDieCVK = Bind<boolCVK>(Board(), "ShouldDie", false);
    IVariable<bool>* shouldDie = state->_shouldDieCVK->Get(Board());
    state->CheckoutEnter(bomb);
    EXPECT_EQ(0, Begun());
    // Entering with false spawns nothing. Of the three changes, the first and the last turn to
    // true, which makes two explosions; the turn to false makes none.
    for (bool value : {true, false, true}) shouldDie->SetValue(value);
    EXPECT_EQ(2, Begun());
    state->CheckoutExit();
    // The variable is still true from the loop, so it goes to false first. Without that, setting
    // true would be no change and would not show whether the state still listens after its exit.
    shouldDie->SetValue(false);
    shouldDie->SetValue(true);
    EXPECT_EQ(2, Begun());
}

TEST_F(ExplosionsTest, TheFloatSpawnerFiresOncePerCrossingOfTheDesiredValue) {
    auto* state = Spawner<OnFloatExplosionState>();
    state->_currentValueCVK = Bind<floatCVK>(Board(), "Charge", 0.0f);
    state->_desiredValueCVK = Bind<floatCVK>(Board(), "Full", 5.0f);
    IVariable<float>* charge = state->_currentValueCVK->Get(Board());
    IVariable<float>* full = state->_desiredValueCVK->Get(Board());
    state->CheckoutEnter(bomb);
    struct Step {
        IVariable<float>* variable;
        float value;
        int begun;
    };
    // Charge starts at 0 and the desired value at 5. Setting 6 crosses it and fires; 7, a desired
    // value of 1, then 4 and 10 all stay above and add nothing. Raising the desired value to 20
    // puts 10 below it again, which arms the spawner without firing. 19 is still short, and 20
    // fires the second time because equal counts as reached.
    for (const Step& step :
         {Step{charge, 3, 0}, Step{charge, 6, 1}, Step{charge, 7, 1}, Step{full, 1, 1}, Step{charge, 4, 1},
          Step{charge, 10, 1}, Step{full, 20, 1}, Step{charge, 19, 1}, Step{charge, 20, 2}}) {
        step.variable->SetValue(step.value);
        EXPECT_EQ(step.begun, Begun()) << "after setting " << step.value;
    }
    state->CheckoutExit();
    // Goes from 0 up past the desired value of 20, a crossing that would have fired before the
    // exit.
    charge->SetValue(0);
    charge->SetValue(30);
    EXPECT_EQ(2, Begun());
}

TEST_F(ExplosionsTest, TheMinimumSpawnerFiresOncePerCrossingAndCanStopTheActor) {
    auto* state = bomb->GetSceneObject()->AddComponent<ExplodeOnFloatAtMinimumState>();
    state->_current.Key = Bind<floatCVK>(Board(), "Health", 5.0f);
    state->_max.Key = Bind<floatCVK>(Board(), "MaxHealth", 10.0f);
    state->_min.Key = Bind<floatCVK>(Board(), "MinHealth", 0.0f);
    state->_pool.Key = poolKey;
    state->_explosionPrefab = prefab;
    IVariable<float>* health = state->_current.Key->Get(Board());
    IVariable<float>* maximum = state->_max.Key->Get(Board());
    IVariable<float>* minimum = state->_min.Key->Get(Board());
    // Begun so that the later checks on IsRunning can show whether the state stopped the bomb.
    bomb->BeginIfNot();
    state->CheckoutEnter(bomb);
    struct Step {
        IVariable<float>* variable;
        float value;
        int placed;
    };
    // Health starts at 5 with a minimum of 0. It fires at 0, since equal counts, and not again at
    // -1. A new maximum changes nothing, and a minimum of -0.5 still lies above -1. A minimum of
    // -2 puts health above it again and arms the state, so -3 fires the second time.
    for (const Step& step : {Step{health, 1, 0}, Step{health, 0, 1}, Step{health, -1, 1}, Step{maximum, 8, 1},
                             Step{minimum, -0.5f, 1}, Step{minimum, -2, 1}, Step{health, -3, 2}}) {
        step.variable->SetValue(step.value);
        int placed = 0;
        // Counts active objects instead of running actors, because this state places the explosion
        // without beginning it.
        for (StillActor* blast : blasts) placed += blast->GetSceneObject()->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(step.placed, placed) << "after setting " << step.value;
    }
    EXPECT_EQ(0, Begun()) << "the placed object starts itself";
    // Here the explosion's object itself lands at the bomb's body, unlike the enter spawner above,
    // which matches object to object and body to body.
    EXPECT_EQ(Vector3(1, 0, 3), blasts[0]->GetTransform()->Position()) << "placed at the main transform";
    EXPECT_TRUE(bomb->IsRunning());

    state->CheckoutExit();
    state->_alsoStopActor = true;
    // Lifts health above the minimum, now -2, before entering, so the drop to -5 is a fresh
    // crossing. It uses the third and last waiting explosion.
    health->SetValue(5);
    state->CheckoutEnter(bomb);
    health->SetValue(-5);
    EXPECT_FALSE(bomb->IsRunning());
}

// An explosion actor with its beginning state, two shaped particles and the exploding actor's
// blackboard handed over.
class ExplosionBeginningTest : public testing::DetectionFixture {
  protected:
    // The bomb holds an energy of 40 and the explosion 0, so a 40 on the explosion proves the
    // copy. Both blackboards use the same keys, and the hand-off variable leads from the explosion
    // to the bomb's blackboard.
    ExplosionBeginningTest() {
        platform::SceneObject* object = blast->GetSceneObject();
        particles = {object->AddComponent<platform::ParticleSystem>(),
                     object->AddComponent<platform::ParticleSystem>()};
        // With play on awake off, a playing particle can only have been started by the state under
        // test.
        for (platform::ParticleSystem* particle : particles) particle->SetPlayOnAwake(false);
        energyKey = Bind<floatCVK>(bomb->VariableBlackboard(), "Energy", 40.0f);
        blast->VariableBlackboard().InsertVariable(*energyKey, energyKey->CreateVariable(0.0f));
        rendererKey =
            Bind<RendererCVK>(bomb->VariableBlackboard(), "Renderer", platform::Ref<platform::Renderer>());
        blast->VariableBlackboard().InsertVariable(
            *rendererKey, rendererKey->CreateVariable(platform::Ref<platform::Renderer>()));
        handOffKey = Bind<IVariableBlackboardCVK>(
            blast->VariableBlackboard(), "Exploding",
            platform::InterfaceRef<IVariableBlackboard>(&bomb->VariableBlackboard()));
    }
    // Both particles are listed for the renderer, but the first alone is the main one, so a test
    // can tell being given a shape from being played.
    template <class S>
    S* Beginning() {
        auto* state = blast->GetSceneObject()->AddComponent<S>();
        state->_explodingActorBlackboardCVK = handOffKey;
        state->_releasedEnergyPoolCVK = energyKey;
        state->_rendererCVK = rendererKey;
        state->_mainParticle = particles[0];
        state->_allParticles = {particles[0], particles[1]};
        return state;
    }
    void SetBombRenderer(platform::Renderer* renderer) {
        rendererKey->Get(bomb->VariableBlackboard())->SetValue(platform::Ref<platform::Renderer>(renderer));
    }

    StillActor* bomb = MakeActor("Bomb");
    StillActor* blast = MakeActor("Blast");
    std::vector<platform::ParticleSystem*> particles;
    floatCVK* energyKey;
    RendererCVK* rendererKey;
    IVariableBlackboardCVK* handOffKey;
};

TEST_F(ExplosionBeginningTest, TheParticlesTakeTheCopiedRendererOfTheirKindAndTheOtherKindClearsThem) {
    auto* skinned = bomb->GetSceneObject()->AddComponent<platform::SkinnedMeshRenderer>();
    auto* mesh = bomb->GetSceneObject()->AddComponent<platform::MeshRenderer>();
    ExplosionBeginning* character = Beginning<CharacterExplosionBeginning>();
    // Both states sit on the same object and write to the same particles, so the second half of
    // the test can watch one kind after the other.
    ExplosionBeginning* other = Beginning<NonCharacterExplosionBeginning>();
    SetBombRenderer(skinned);
    character->CheckoutEnter(blast);
    // The state does its whole work on entering, with no time step between.
    EXPECT_TRUE(character->IsFinished());
    EXPECT_TRUE(particles[0]->IsPlaying());
    EXPECT_FALSE(particles[1]->IsPlaying());
    EXPECT_FLOAT_EQ(40.0f, energyKey->Get(blast->VariableBlackboard())->Value());
    EXPECT_EQ(skinned, rendererKey->Get(blast->VariableBlackboard())->Value().Get());
    for (platform::ParticleSystem* particle : particles)
        EXPECT_EQ(skinned, particle->Shape().skinnedMeshRenderer.Get());

    SetBombRenderer(mesh);
    other->CheckoutEnter(blast);
    // Left and entered again so that the character state meets the mesh renderer too. It finds no
    // skinned renderer in it and must leave that slot empty, while the mesh slot holds what the
    // other kind set.
    character->CheckoutExit();
    character->CheckoutEnter(blast);
    for (platform::ParticleSystem* particle : particles) {
        EXPECT_EQ(mesh, particle->Shape().meshRenderer.Get());
        EXPECT_EQ(nullptr, particle->Shape().skinnedMeshRenderer.Get()) << "a mesh renderer is not skinned";
    }
}

// An explosion actor growing its trigger sphere over one second along a rising curve.
class ExplosionRadiusTest : public testing::DetectionFixture {
  protected:
    // The sphere starts disabled, so that being enabled can be credited to the state. With a
    // linear curve from 0 to 1, a range of 2 to 6 and a timer of one second, the radius at time t
    // is 2 + 4t.
    ExplosionRadiusTest() {
        sphere = blast->GetSceneObject()->AddComponent<platform::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetEnabled(false);
        state = blast->GetSceneObject()->AddComponent<ExplosionRadiusMoveState>();
        state->_collider = sphere;
        state->_explosionTimer = Timer(1.0f);
        state->_explosionCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
        state->_explosionRange = {2.0f, 6.0f};
        state->_radiusCVK = Bind<floatCVK>(blast->VariableBlackboard(), "Radius", 0.0f);
        blast->BeginIfNot();
    }
    float Radius() { return state->_radiusCVK->Get(blast->VariableBlackboard())->Value(); }

    StillActor* blast = MakeActor("Blast");
    platform::SphereCollider* sphere;
    ExplosionRadiusMoveState* state;
};

TEST_F(ExplosionRadiusTest, TheSphereGrowsAlongTheCurveAndTheActorStopsAtTheEnd) {
    state->CheckoutEnter(blast);
    // On entry the radius is a small 0.1, not the range's start of 2; the curve takes over once
    // time moves on.
    EXPECT_FLOAT_EQ(0.1f, sphere->Radius());
    EXPECT_TRUE(sphere->Enabled());
    // Thirty steps are half a second, so the curve gives 0.5 and the radius is 2 + 0.5 * 4 = 4.
    // The tolerance allows for rounding in the summed frame times.
    Step(30);
    EXPECT_NEAR(4.0f, sphere->Radius(), 0.01f);
    EXPECT_FLOAT_EQ(sphere->Radius(), Radius());
    EXPECT_TRUE(blast->IsRunning());
    // Makes 61 steps in all, one more than the second needs, so that rounding cannot leave the
    // timer just short of its end.
    Step(31);
    EXPECT_FLOAT_EQ(6.0f, Radius());
    EXPECT_FALSE(blast->IsRunning());
    // Stopping the actor does not switch the sphere off here; the test leaves the state itself and
    // expects that to do it.
    state->CheckoutExit();
    EXPECT_FALSE(sphere->Enabled());
}

TEST_F(ExplosionRadiusTest, ACurveEndingAtZeroEndsAtTheStartRadiusAndOvershootIsClamped) {
    struct Case {
        platform::AnimationCurve curve;
        float end;
    };
    // The falling curve ends at 0, which gives the start radius of 2. The constant curve of 3
    // would give 2 + 3 * 4 = 14 and has to be held at the upper end of 6.
    for (const Case& c : {Case{platform::AnimationCurve::Linear(0, 1, 1, 0), 2.0f},
                          Case{platform::AnimationCurve::Constant(0, 1, 3.0f), 6.0f}}) {
        // The end of the previous case stopped the actor, so it is begun again before each run.
        blast->BeginIfNot();
        state->_explosionCurve = c.curve;
        state->CheckoutEnter(blast);
        Step(61);
        EXPECT_FLOAT_EQ(c.end, Radius());
        state->CheckoutExit();
    }
}

TEST_F(ExplosionRadiusTest, TheScaleVariableScalesTheExplosionAndWithoutItTheScaleIsReset) {
    state->_explosionScaleOptCVK = Bind<floatCVK>(blast->VariableBlackboard(), "Scale", 2.5f);
    state->CheckoutEnter(blast);
    EXPECT_EQ(Vector3(2.5f, 2.5f, 2.5f), blast->MovementTransform()->LocalScale());
    state->CheckoutExit();
    // The body still has the scale of 2.5 from the first entry. Without the variable, the next
    // entry must set it back to 1 rather than leave it, as a reused explosion would otherwise keep
    // its old size.
    state->_explosionScaleOptCVK = nullptr;
    state->CheckoutEnter(blast);
    EXPECT_EQ(Vector3(1, 1, 1), blast->MovementTransform()->LocalScale());
}

TEST_F(ExplosionsTest, AStoppingProjectileSetsOffTheSameExplosionAndFinishes) {
    auto* stopping = bomb->GetSceneObject()->AddComponent<ProjectileStopping>();
    // This state gets its prefab through a blackboard variable, where the spawners above hold it
    // directly, but the outcome is checked against the same placement, hand-off and scale rules.
    stopping->_poolModelCVK = poolKey;
    stopping->_explosionPrefabCVK =
        Bind<GameObjectCVK>(Board(), "Explosion", platform::Ref<platform::SceneObject>(prefab));
    stopping->_explosionActorBlackboardCVK = handOffKey;
    stopping->_explosionScaleCVK = scaleKey;
    platform::Transform* definer = Child("Definer", nullptr, {});
    definer->SetLocalScale({2, 2, 2});
    stopping->_scaleDefinerTransformOptCVK =
        Bind<TransformCVK>(Board(), "Definer", platform::Ref<platform::Transform>(definer));
    stopping->CheckoutEnter(bomb);
    EXPECT_TRUE(stopping->IsFinished());
    ASSERT_TRUE(blasts[0]->IsRunning());
    EXPECT_EQ(Vector3(1, 0, 3), blasts[0]->MovementTransform()->Position());
    EXPECT_EQ(&Board(), handOffKey->Get(blasts[0]->VariableBlackboard())->Value().Get());
    EXPECT_FLOAT_EQ(2.0f, Scale(0));
}

TEST_F(ExplosionsTest, TheStoppingStateFinishesWhenItsParticleStopsAndReturnsTheExplosionWhenLeft) {
    // Spawned through the pool first, so that its pool member has a pool to go back to when the
    // stopping state is left.
    Spawner<OnEnterExplosionState>()->CheckoutEnter(bomb);
    StillActor* blast = blasts[0];
    auto* particle = blast->GetSceneObject()->AddComponent<platform::ParticleSystem>();
    // A looping particle would not end by itself, and the state would never finish.
    particle->SetLoop(false);
    particle->SetDuration(0.5f);
    particle->Play();
    auto* stopping = blast->GetSceneObject()->AddComponent<ExplosionStoppingState>();
    stopping->_waitedParticle = particle;
    stopping->_memberBehaviour = blast->GetSceneObject()->GetComponent<GOPoolMember>();
    stopping->CheckoutEnter(blast);
    // Twenty steps are a third of a second, short of the particle's half second; forty are two
    // thirds and lie past it.
    Step(20);
    EXPECT_FALSE(stopping->IsFinished());
    Step(20);
    EXPECT_TRUE(stopping->IsFinished());
    // Finishing leaves the object active. It goes back to the pool, and so turns inactive, when
    // the state is exited.
    EXPECT_TRUE(blast->GetSceneObject()->ActiveSelf());
    stopping->CheckoutExit();
    EXPECT_FALSE(blast->GetSceneObject()->ActiveSelf());
}

class ExplosionTemplateTest : public testing::DetectionFixture {};

TEST_F(ExplosionTemplateTest, ACopyCarriesTheAuthoredSettingsAndPointsAtItsOwnParts) {
    platform::Template* prefab = platform::Template::Create("Blast");
    platform::SceneObject* root = prefab->Root();
    auto* particle = root->AddComponent<platform::ParticleSystem>();
    auto* sphere = root->AddComponent<platform::SphereCollider>();
    auto* member = root->AddComponent<GOPoolMember>();
    auto* radius = root->AddComponent<ExplosionRadiusMoveState>();
    // These references point at components of the template itself. After the copy each must lead
    // to the matching component of the new object, or one explosion would drive the parts of
    // another.
    radius->_collider = sphere;
    radius->_explosionTimer = Timer(2.0f);
    radius->_explosionRange = {1.0f, 4.0f};
    radius->_explosionCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    auto* stopping = root->AddComponent<ExplosionStoppingState>();
    stopping->_waitedParticle = particle;
    stopping->_memberBehaviour = member;
    auto* beginning = root->AddComponent<CharacterExplosionBeginning>();
    beginning->_mainParticle = particle;
    beginning->_allParticles = {particle};

    platform::SceneObject* copy = platform::Instantiate(prefab);
    auto* copiedParticle = copy->GetComponent<platform::ParticleSystem>();
    auto* copiedRadius = copy->GetComponent<ExplosionRadiusMoveState>();
    EXPECT_EQ(copy->GetComponent<platform::SphereCollider>(), copiedRadius->_collider.Get());
    // The range, the timer and the curve are plain values, so here equal contents are expected,
    // not new targets. The linear curve reads 0.5 at its middle.
    EXPECT_FLOAT_EQ(2.0f, copiedRadius->_explosionTimer.Duration());
    EXPECT_EQ(platform::Vector2(1.0f, 4.0f), copiedRadius->_explosionRange);
    EXPECT_FLOAT_EQ(0.5f, copiedRadius->_explosionCurve.Evaluate(0.5f));
    auto* copiedStopping = copy->GetComponent<ExplosionStoppingState>();
    EXPECT_EQ(copiedParticle, copiedStopping->_waitedParticle.Get());
    EXPECT_EQ(copy->GetComponent<GOPoolMember>(), copiedStopping->_memberBehaviour.Get());
    auto* copiedBeginning = copy->GetComponent<CharacterExplosionBeginning>();
    EXPECT_EQ(copiedParticle, copiedBeginning->_mainParticle.Get());
    // Asserted, not just expected, because the next line reads element 0. Together they show that
    // references inside a list are redirected as well as single ones.
    ASSERT_EQ(1u, copiedBeginning->_allParticles.size());
    EXPECT_EQ(copiedParticle, copiedBeginning->_allParticles[0].Get());
    EXPECT_FALSE(copiedBeginning->IsRunning());
}

}  // namespace
}  // namespace varnel
