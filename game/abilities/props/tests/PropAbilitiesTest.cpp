#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/RodiMain.h"
#include "game/abilities/ArrowMove.h"
#include "game/abilities/props/PropAbilities.h"
#include "game/abilities/props/tests/PropsWorld.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"

namespace qv {
namespace {

using platform::Vector3;

// An ability main whose pool is the scene's keeper.
class PropAbilityMain : public platform::Cloneable<PropAbilityMain, varnel::RodiMain> {
  public:
    varnel::IScriptableObjectPool* SOPool() override { return nullptr; }
    varnel::IGameObjectPoolKeeper* GOPool() override { return pool; }
    varnel::IGameObjectPoolKeeper* pool = nullptr;
};

class PropAbilitiesTest : public testing::PropsWorld {
  protected:
    PropAbilitiesTest() {
        tip = Shown("Tip");
        rest = Shown("Rest");
        rest->GetTransform().SetPosition({0, 2, 0});
        user = Prop<FlytrapManifest>("Plant", [&](FlytrapManifest& m) {
            m._flytrapData._tentacleTarget = &tip->GetTransform();
            m._flytrapData.TentFirstPos = &rest->GetTransform();
            m._movementData._moveTransform = &m.GetSceneObject()->GetTransform();
        });
        user->GetTransform()->SetPosition({3, 0, 4});
    }
    template <class TState>
    TState* Ability() {
        platform::SceneObject* object = platform::SceneObject::Create("Ability");
        object->SetActive(false);
        abilityMain = object->AddComponent<PropAbilityMain>();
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
    PropAbilityMain* abilityMain = nullptr;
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
    platform::Random::InitState(7);
    std::vector<int> expected;
    for (int i = 0; i < 10; ++i) expected.push_back(platform::Random::Range(0, 360));
    std::vector<int> headings;
    const Vector3 from(3, 1, 4);
    for (ArrowMove* thorn : platform::FindObjectsOfType<ArrowMove>()) {
        if (thorn->GetSceneObject()->IsTemplate()) continue;
        const platform::Transform& placed = thorn->GetSceneObject()->GetTransform();
        const Vector3 offset = placed.Position() - from;
        EXPECT_NEAR(offset.y, 0.0f, 1e-5f);
        EXPECT_NEAR(offset.Magnitude(), 0.5f, 1e-5f);
        EXPECT_NEAR(Vector3::Distance(offset * 2.0f, placed.Forward()), 0.0f, 1e-4f);
        EXPECT_EQ(thorn->Owner(), user);
        EXPECT_EQ(thorn->Applier(), abilityMain);
        EXPECT_EQ(thorn->target.Get(), nullptr);
        float yaw = placed.EulerAngles().y;
        headings.push_back(static_cast<int>(std::lround(yaw)) % 360);
    }
    std::sort(expected.begin(), expected.end());
    std::sort(headings.begin(), headings.end());
    EXPECT_EQ(headings, expected);
    state->CheckoutExit();
}

TEST_F(PropAbilitiesTest, ABiteWithoutATargetEndsAtOnceAndLeavesTheFlytrapUnableToMove) {
    auto* state = Ability<FlytrapBiteAbilityState>();
    bool finished = false;
    abilityMain->GetDataSet<varnel::RodiGeneralAbilityDataSet>().onAbilityFinished().Add(
        this, 1, [&finished](varnel::IMainBehaviour*) { finished = true; });
    state->CheckoutEnter(abilityMain);
    Step();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(user->GetDataSet<varnel::RodiMovementDataSet>().CanMove());
    EXPECT_EQ(tip->GetTransform().Position(), rest->GetTransform().Position());
    state->CheckoutExit();
}

}  // namespace
}  // namespace qv
