/*
 * Checks a keeper of per-unit variables through its installers, its template copies, its key
 * lookup and the label a displayer shows for a variable. CountingInstaller stores its own run
 * count under its key, so the value read back from the keeper tells how often that installer has
 * run. The tests assign the installer list before InitializeIfNot, then read values through Get,
 * which throws KeyNotFoundError for a key without an entry. Every test runs on WorldFixture and
 * builds its own objects and keys.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/UnitVariableKeeper.h"
#include "framework/blackboards/VariableDisplayer.h"
#include "framework/variables/ConcreteVariables.h"
#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// Each call makes a separate asset, even for an ID used before, and the last assertions on the
// Speed key depend on that.
template <class TKey>
TKey* MakeKey(const std::string& id) {
    return platform::DataAsset::Create<TKey>(id, [&](TKey& key) { key._id = id; });
}

// Writes one int and counts its runs.
class CountingInstaller : public platform::Cloneable<CountingInstaller, UnitVariableInstaller> {
  public:
    // The increment comes before the write, so the first run stores 1 and the second stores 2. The
    // key is dereferenced unchecked and must be set before the keeper initialises.
    void Install(UnitVariableKeeper& keeper) override { keeper.Set(*key, ++runs); }
    intCVK* key = nullptr;
    int runs = 0;
};

class UnitVariableKeeperTest : public platform::testing::WorldFixture {};

TEST_F(UnitVariableKeeperTest, InstallersRunOnceAndAgainOnResetKeepingOtherValues) {
    auto* object = platform::SceneObject::Create("Unit");
    auto* keeper = object->AddComponent<UnitVariableKeeper>();
    auto* installer = object->AddComponent<CountingInstaller>();
    installer->key = MakeKey<intCVK>("Level");
    keeper->_variableInstallers = {installer};
    auto* name = MakeKey<stringCVK>("Name");
    keeper->InitializeIfNot();
    // The second call must leave the installers alone; had it run them, the count below would be 2
    // instead of 1.
    keeper->InitializeIfNot();
    EXPECT_EQ(keeper->Get(*installer->key), 1);
    keeper->Set(*name, "Rex");
    // A reset runs the installers again but does not empty the keeper: Level goes from 1 to 2,
    // while Name, which no installer writes, stays "Rex".
    keeper->ResetVariables();
    EXPECT_EQ(keeper->Get(*installer->key), 2);
    EXPECT_EQ(keeper->Get(*name), "Rex");
}

TEST_F(UnitVariableKeeperTest, ACopyOfATemplateRunsItsOwnInstallersAndKeepsNoValues) {
    platform::Template* prefab = platform::Template::Create("Unit");
    auto* keeper = prefab->Root()->AddComponent<UnitVariableKeeper>();
    auto* installer = prefab->Root()->AddComponent<CountingInstaller>();
    installer->key = MakeKey<intCVK>("Level");
    // This installer sits on an object that is not part of the template, so a copy has no
    // counterpart of it to point to.
    auto* outside = platform::SceneObject::Create("Outside")->AddComponent<CountingInstaller>();
    outside->key = MakeKey<intCVK>("Rank");
    keeper->_variableInstallers = {installer, outside};
    auto* name = MakeKey<stringCVK>("Name");
    keeper->InitializeIfNot();  // run-time: values and the initialised flag
    keeper->Set(*name, "Rex");

    platform::SceneObject* copyObject = platform::Instantiate(prefab);
    auto* copy = copyObject->GetComponent<UnitVariableKeeper>();
    auto* ownInstaller = copyObject->GetComponent<CountingInstaller>();
    ASSERT_EQ(copy->_variableInstallers.size(), 2u);
    // A reference to a component inside the template is redirected to the copy's component, while
    // the reference to the outside object stays as it was.
    EXPECT_EQ(copy->_variableInstallers[0].Get(), ownInstaller);
    EXPECT_EQ(copy->_variableInstallers[1].Get(), outside);
    EXPECT_THROW(copy->Get(*name), platform::KeyNotFoundError);
    // The copy has its installers but neither values nor the initialised flag; otherwise the
    // InitializeIfNot below would do nothing.
    EXPECT_THROW(copy->Get(*installer->key), platform::KeyNotFoundError);
    copy->InitializeIfNot();
    // Compared with the copy's own counter instead of a fixed number, so the check does not depend
    // on whether copying carries the count over.
    EXPECT_EQ(copy->Get(*installer->key), ownInstaller->runs);
    EXPECT_EQ(installer->runs, 1) << "the template's installer ran only for the template";
    // The outside installer is shared: the template's initialisation brought it to 1 and the
    // copy's to 2.
    EXPECT_EQ(copy->Get(*outside->key), 2);
}

TEST_F(UnitVariableKeeperTest, KeysAreAssetsAndTwoVectorsReadAsThreeVectors) {
    auto* keeper = platform::SceneObject::Create("Unit")->AddComponent<UnitVariableKeeper>();
    auto* aim = MakeKey<Vector2CVK>("Aim");
    keeper->Set(*aim, platform::Vector2(1.0f, 2.0f));
    // The missing third component reads as zero, so (1, 2) comes back as (1, 2, 0).
    EXPECT_EQ(keeper->Get(*aim), platform::Vector3(1.0f, 2.0f, 0.0f));
    auto* speed = MakeKey<floatCVK>("Speed");
    keeper->Set(*speed, 3.0f);
    EXPECT_THROW(keeper->Get(*MakeKey<floatCVK>("Speed")), platform::KeyNotFoundError)
        << "another key asset with the same ID is another entry";
}

TEST_F(UnitVariableKeeperTest, ADisplayerNamesItsVariableByIDAndValue) {
    auto* board = platform::SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
    auto* health = MakeKey<intCVK>("Health");
    board->SetValueOrCreateNewAndSet(*health, platform::Boxed(7));
    VariableDisplayer displayer{{health, board->Variables()[0]}, board};
    EXPECT_EQ(displayer.Value.GetFoldoutName(), "Health : 7");
    // An engine object variable that refers to nothing gives an empty value text, and so does a
    // null variable below; the ID part of the label comes from the key and remains.
    displayer.Value.Variable = std::make_shared<EngineObjectVariable<platform::Ref<platform::Transform>>>();
    EXPECT_EQ(displayer.Value.GetFoldoutName(), "Health : ");
    displayer.Value.Variable = nullptr;
    EXPECT_EQ(displayer.Value.GetFoldoutName(), "Health : ");
}

}  // namespace
}  // namespace varnel
