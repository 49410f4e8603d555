// The character rig fixture's body, compiled once for every test file that uses it.
#include "game/possession/tests/CharacterRigFixture.h"

#include <memory>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "game/agents/QVHumanoidCharacter.h"

namespace qv::testing {

using platform::SceneObject;

void CharacterManifestOnly::OnInstallManifestData(varnel::IMainBehaviour& main) {
    // The set is installed first, then the same object is bound to the interface, so both lookups
    // reach one `character` and a change through either is seen by the other.
    InstallData(main, character);
    BindData<CharacterDataSet, varnel::IRodiAnimPivotOffsetDataSet>(main, character);
}

CharacterRigFixture::CharacterRigFixture() {
    keeper->DefaultFactory = std::make_shared<varnel::DefaultGameObjectPoolFactory>();
    SceneObject* object = SceneObject::Create("Agent");
    // Inactive until the pool, blackboard, member and manifest are all in place; the model parent
    // in particular must be set before the manifest installs its data.
    object->SetActive(false);
    // A position away from the origin, so that a test can tell a clone placed at the agent from
    // one left at zero.
    object->GetTransform().SetPosition({1, 2, 3});
    agent = object->AddComponent<PooledAgent>();
    agent->pool = keeper;
    agent->_useDataSets = true;
    agent->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
    member = object->AddComponent<varnel::GOPoolMember>();
    SceneObject* parent = SceneObject::Create("ModelParent", &object->GetTransform());
    parent->GetTransform().SetLocalPosition({0, 1, 0});
    object->AddComponent<CharacterManifestOnly>()->character._characterParent = &parent->GetTransform();
    object->SetActive(true);
    agent->InitializeIfNot();
}

SceneObject* CharacterRigFixture::Model(const std::string& name, bool withKeeper) {
    SceneObject* root = SceneObject::Create(name);
    auto* humanoid = root->AddComponent<QVHumanoidCharacter>();
    // Each pivot is a child named after its key and is registered with the humanoid under that
    // key, which is how a pivot on the model is matched to the blackboard's variable.
    for (varnel::TransformCVK* key : {hand, spine}) {
        SceneObject* pivot = SceneObject::Create(key->ID(), &root->GetTransform());
        humanoid->_pivotSetups.push_back({key, &pivot->GetTransform()});
    }
    if (withKeeper) root->AddComponent<QVAnimPlayPivotOffsetKeeper>();
    return root;
}

}  // namespace qv::testing
