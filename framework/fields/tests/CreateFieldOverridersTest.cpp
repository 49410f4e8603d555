#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/fields/CollectionCreateFields.h"
#include "framework/fields/CreateFieldVBOs.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Ref;
using platform::SceneObject;

template <class K>
K* OverriderKey(const std::string& id) {
    return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
}

class CreateFieldOverridersTest : public platform::testing::WorldFixture {
  protected:
    ConfigurableBlackboard* board = SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
    IListGameObjectCVK* objectsKey = OverriderKey<IListGameObjectCVK>("Objects");
};

TEST_F(CreateFieldOverridersTest, AnIndexableListFieldInstallsItsOwnListUnlessRuntime) {
    SceneObject* root = SceneObject::Create("Root");
    auto* added = SceneObject::Create("Added");
    auto* overrider = root->AddComponent<GameObjectListVBO>();
    overrider->_list.Key = objectsKey;
    overrider->_list.InitialValues->Add(root);

    overrider->ApplyOverrides(*board);
    std::shared_ptr<IList<Ref<SceneObject>>> held = board->Get(*objectsKey)->Value();
    EXPECT_EQ(held, overrider->_list.InitialValues) << "the field's own list, not a copy";
    held->Add(added);
    ASSERT_EQ(overrider->_list.InitialValues->Count(), 2);
    EXPECT_EQ(overrider->_list.InitialValues->At(1).Get(), added);

    // Runtime: the key's empty list, which replaces the held one without notice.
    overrider->_list.CreateOptions = VariableCreateOptions::Runtime;
    overrider->ApplyOverrides(*board);
    EXPECT_EQ(board->Get(*objectsKey)->Value()->Count(), 0);
    EXPECT_EQ(overrider->_list.InitialValues->Count(), 2);
}

TEST_F(CreateFieldOverridersTest, CreateFieldOverridersInstallByTheFieldsRules) {
    auto* turnKey = OverriderKey<QuaternionCVK>("Turn");
    auto* tiltKey = OverriderKey<QuaternionCVK>("Tilt");
    auto* turns = board->GetSceneObject()->AddComponent<QuaternionVBOList>();
    turns->_variables.resize(2);
    turns->_variables[0].Key = turnKey;
    turns->_variables[0].InitialValue = platform::Quaternion::Euler(0, 90, 0);
    turns->_variables[1].Key = tiltKey;
    turns->_variables[1].InitialValue = platform::Quaternion::Euler(10, 0, 0);
    turns->ApplyOverrides(*board);
    EXPECT_TRUE(board->Get(*turnKey)->Value() == platform::Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(board->Get(*tiltKey)->Value() == platform::Quaternion::Euler(10, 0, 0));

    // A present key is kept unless the field may override it.
    auto* countsKey = OverriderKey<ListintCVK>("Counts");
    auto* counts = board->GetSceneObject()->AddComponent<ListIntVBO>();
    counts->_intList.Key = countsKey;
    counts->_intList.InitialValue = {1, 2};
    counts->ApplyOverrides(*board);
    counts->_intList.InitialValue = {3};
    counts->ApplyOverrides(*board);
    EXPECT_EQ(board->Get(*countsKey)->Value(), (std::vector<int>{1, 2}));
    counts->_intList.CreateOptions = VariableCreateOptions::CanOverrideWhenExists;
    counts->ApplyOverrides(*board);
    EXPECT_EQ(board->Get(*countsKey)->Value(), (std::vector<int>{3}));

    // No key: the field's own error line.
    board->GetSceneObject()->AddComponent<DateTimeVBO>()->ApplyOverrides(*board);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Key is null! Board ignoring this one!"});
}

}  // namespace
}  // namespace varnel
