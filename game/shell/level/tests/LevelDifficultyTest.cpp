/*
 * Checks how entering the difficulty state scales five attributes of the enemies in the "Normals"
 * group, and how the factor overrider fills a blackboard. The fixture registers the attribute
 * keys, builds enemies whose attributes all start at 10 of 10, and enters the state on a main that
 * carries the rates. Enemies have to be in the group before Enter() is called, because the scaling
 * happens during that call. One test changes the group from inside a change listener, while the
 * scaling is still under way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/blackboards/VariableBlackboard.h"
#include "game/agents/QVAttributes.h"
#include "game/shell/level/LevelDifficulty.h"
#include "game/shell/tests/AttributeManifest.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Objects.h"

namespace qv {
namespace {

using platform::SceneObject;
using varnel::RodiNumericAttributeDataSet;

// The order matters: it matches the order of the rates given to Enter() and of the expected
// arrays, which are compared with these names by index.
const char* const kAttributes[] = {"CooldownMultiplier", "Power", "ProjectileSpeedMultiplier",
                                   "AimingSpeedMultiplier", "Health"};

class LevelDifficultyTest : public testing::LevelFlowWorld {
  protected:
    // Ties each role to the attribute of the same name that the enemies carry. This has to exist
    // before the difficulty state is entered.
    LevelDifficultyTest() {
        auto* attributes = SceneObject::Create("Attributes")->AddComponent<QVAttributes>();
        attributes->_cooldownAttribute = Key("CooldownMultiplier");
        attributes->_powerAttribute = Key("Power");
        attributes->_projectileSpeedAttribute = Key("ProjectileSpeedMultiplier");
        attributes->_aimingSpeedAttribute = Key("AimingSpeedMultiplier");
        attributes->_healthAttribute = Key("Health");
    }
    // Every scaled attribute at 10 of 10.
    static QVMain* Enemy(const std::string& name) {
        return testing::MainWithAttributes(name, [](testing::AttributeManifest& m) {
            // Base, current and maximum thus start out alike, and an expected result is simply ten
            // times the rate.
            for (const char* id : kAttributes) m.Set(id, 10, 10);
        });
    }
    static float Current(QVMain* main, const char* id) {
        return main->GetDataSet<RodiNumericAttributeDataSet>(id).Current();
    }
    // Enters the difficulty state on a main carrying these rates.
    void Enter(QVLevelDifficultyDataSetAuthored rates) {
        // The object stays inactive while its main, manifest and state are added, so nothing wakes
        // with the rates still at their defaults.
        SceneObject* object = SceneObject::Create("Difficulty");
        object->SetActive(false);
        auto* main = object->AddComponent<QVMain>();
        main->_useDataSets = true;
        // The cast picks the authored base part of the data, so the assignment replaces the rates
        // and leaves the rest of the derived object alone.
        static_cast<QVLevelDifficultyDataSetAuthored&>(
            object->AddComponent<QVLevelDifficultyHandlerManifest>()->_levelDifficultyData) = rates;
        auto* state = object->AddComponent<QVLevelDifficultyHandleState>();
        object->SetActive(true);
        // Initialising comes before entering, so that the manifest's data is on the main when the
        // state looks for its rates.
        main->InitializeIfNot();
        state->CheckoutEnter(main);
    }
};

TEST_F(LevelDifficultyTest, EnteringScalesTheFiveAttributesOfTheNormalEnemiesPresentFromTheirBaseValues) {
    QVMain* first = Enemy("First");
    QVMain* second = Enemy("Second");
    QVMain* special = Enemy("Special");
    Group("Normals").Add(*first);
    Group("Normals").Add(*second);
    Group("Specials").Add(*special);
    // Health is lowered to 3 to tell base from current: scaling the base gives 10 * 2 = 20,
    // scaling the current value would give 6.
    first->GetDataSet<RodiNumericAttributeDataSet>("Health").SetCurrent(3);
    Enter({0.5f, 2.0f, 1.5f, 3.0f, 2.0f});
    // Joins after the entry and must keep its values, since only the members present at that
    // moment are scaled.
    QVMain* late = Enemy("Late");
    Group("Normals").Add(*late);

    const float expected[] = {5.0f, 20.0f, 15.0f, 30.0f, 20.0f};
    for (QVMain* enemy : {first, second}) {
        SCOPED_TRACE(enemy->Name());
        for (int i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(expected[i], Current(enemy, kAttributes[i])) << kAttributes[i];
        // The maximum grows along with the current value; with a maximum left at 10, a health of
        // 20 would not fit.
        EXPECT_FLOAT_EQ(20.0f, enemy->GetDataSet<RodiNumericAttributeDataSet>("Health").CurrentMax());
    }
    // Neither the enemy in another group nor the latecomer may change.
    for (QVMain* untouched : {special, late})
        for (const char* id : kAttributes)
            EXPECT_FLOAT_EQ(10.0f, Current(untouched, id)) << untouched->Name();
}

// A listener of an enemy's scaled attribute that destroys, removes or adds normal enemies: each
// enemy that stays in the group is scaled once, and none that was destroyed is read.
TEST_F(LevelDifficultyTest, EachNormalEnemyThatStaysIsScaledOnceWhenAChangeListenerChangesTheGroup) {
    // What the hook leaves of an enemy: scaled by the rates, still at 10 throughout, or destroyed
    // and dropped from the map.
    enum class Outcome { Scaled, Untouched, Gone };
    struct Case {
        const char* hook;
        // Run once, as A's first attribute changes.
        std::function<void(std::map<std::string, QVMain*>&)> act;
        std::map<std::string, Outcome> outcome;
    };
    // Destroys at once rather than at the end of the frame, so any pointer the scaling loop still
    // holds is dangling right away. The map entry goes too, which keeps the test itself from using
    // the dead enemy.
    const auto destroy = [](std::map<std::string, QVMain*>& enemies, const std::string& name) {
        platform::DestroyImmediate(enemies[name]->GetSceneObject());
        enemies.erase(name);
    };
    using enum Outcome;
    // The four cases cover an enemy that is destroyed, one that merely leaves, one that joins
    // late, and the very enemy whose attribute is being changed. Here, unlike an enemy added after
    // the entry, D joins while the state is being entered and is expected to be scaled.
    const Case cases[] = {
        {"it destroys B",
         [&](auto& enemies) { destroy(enemies, "B"); },
         {{"A", Scaled}, {"B", Gone}, {"C", Scaled}}},
        {"it takes B out of the normal enemies",
         [](auto& enemies) { Group("Normals").Remove(*enemies["B"]); },
         {{"A", Scaled}, {"B", Untouched}, {"C", Scaled}}},
        {"it adds D to the normal enemies",
         [](auto& enemies) {
             enemies["D"] = Enemy("D");
             Group("Normals").Add(*enemies["D"]);
         },
         {{"A", Scaled}, {"B", Scaled}, {"C", Scaled}, {"D", Scaled}}},
        {"it destroys A",
         [&](auto& enemies) { destroy(enemies, "A"); },
         {{"A", Gone}, {"B", Scaled}, {"C", Scaled}}},
    };
    const float expected[] = {5.0f, 20.0f, 15.0f, 30.0f, 20.0f};
    platform::LifetimeToken owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        for (varnel::IMainBehaviour* left : Group("Normals").MainList()) Group("Normals").Remove(*left);
        // Declared inside the loop so that each case begins with new enemies and without names
        // left over from the last one.
        std::map<std::string, QVMain*> enemies;
        for (const char* name : {"A", "B", "C"}) {
            enemies[name] = Enemy(name);
            Group("Normals").Add(*enemies[name]);
        }
        bool heard = false;
        // The hook sits on A's cooldown attribute, so it runs in the middle of the scaling, with
        // the rest of A's attributes and the other enemies still in play.
        enemies["A"]
            ->GetDataSet<RodiNumericAttributeDataSet>(kAttributes[0])
            .onAnyCurrentChanged()
            .Add(&owner, "hook", [&](varnel::IMainBehaviour*) {
                // Makes the action run once. A second run of the case that destroys B would look
                // up the erased name, get a null pointer from the map's operator[] and dereference
                // it.
                if (std::exchange(heard, true)) return;
                c.act(enemies);
            });
        Enter({0.5f, 2.0f, 1.5f, 3.0f, 2.0f});
        // Shows that the hook really ran, so the outcomes below belong to a group that changed
        // during the scaling.
        EXPECT_TRUE(heard);
        for (const auto& [name, outcome] : c.outcome) {
            SCOPED_TRACE(name);
            EXPECT_EQ(enemies.contains(name), outcome != Gone);
            // The second test guards the lookup below: operator[] on a missing name would insert a
            // null enemy after the expectation had already failed.
            if (outcome == Gone || !enemies.contains(name)) continue;
            for (int i = 0; i < 5; ++i)
                EXPECT_FLOAT_EQ(outcome == Scaled ? expected[i] : 10.0f,
                                Current(enemies[name], kAttributes[i]))
                    << kAttributes[i];
        }
    }
}

TEST_F(LevelDifficultyTest, RatesOfOneResetTheEnemiesToTheirBaseValues) {
    QVMain* enemy = Enemy("Enemy");
    Group("Normals").Add(*enemy);
    // Every attribute is moved away from its base, so that a state which does nothing for rates of
    // one would be caught.
    for (const char* id : kAttributes) enemy->GetDataSet<RodiNumericAttributeDataSet>(id).SetCurrent(4);
    // Empty braces leave the rates at their defaults of one, so each attribute becomes 10 * 1 = 10
    // and not 4.
    Enter({});
    for (const char* id : kAttributes) EXPECT_FLOAT_EQ(10.0f, Current(enemy, id)) << id;
}

TEST_F(LevelDifficultyTest, TheOverriderInstallsBothFactorsWithTheirInitialValues) {
    auto* overrider = SceneObject::Create("Factors")->AddComponent<DifficultyVBO>();
    auto* factor = Key<varnel::floatCVK>("Factor");
    auto* inverse = Key<varnel::floatCVK>("Inverse");
    overrider->_difficultyFactor.Key = factor;
    // The two initial values differ, so factors installed under each other's key would fail the
    // checks.
    overrider->_difficultyFactor.InitialValue = 1.5f;
    overrider->_inverseDifficultyFactor.Key = inverse;
    overrider->_inverseDifficultyFactor.InitialValue = 0.5f;
    auto* blackboard = SceneObject::Create("Board")->AddComponent<varnel::VariableBlackboard>();
    // Called directly on a bare blackboard, without a main; the values are then read back through
    // the keys.
    overrider->ApplyOverrides(*blackboard);
    EXPECT_FLOAT_EQ(1.5f, factor->Get(*blackboard)->Value());
    EXPECT_FLOAT_EQ(0.5f, inverse->Get(*blackboard)->Value());
}

}  // namespace
}  // namespace qv
