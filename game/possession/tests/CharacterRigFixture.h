#pragma once

#include <string>
#include <vector>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/variables/EngineKeys.h"
#include "game/agents/CharacterDataSet.h"
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"
#include "game/content/PooledAgent.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/core/LifetimeToken.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/SceneObject.h"

namespace qv::testing {

// Installs the character data set alone, also as the pivot-offset data.
class CharacterManifestOnly : public platform::Cloneable<CharacterManifestOnly, varnel::MBDataSetManifest> {
  public:
    void OnInstallManifestData(varnel::IMainBehaviour& main) override;
    CharacterDataSet character;
};

// An agent with a blackboard and a model parent; models carry a right hand and a spine pivot.
class CharacterRigFixture : public LevelFlowWorld {
  protected:
    CharacterRigFixture();
    CharacterDataSet& Data() { return agent->GetDataSet<CharacterDataSet>(); }
    // A model with the two pivots (and an offset keeper unless told otherwise).
    platform::SceneObject* Model(const std::string& name, bool withKeeper = true);
    platform::Transform* Pivot(varnel::TransformCVK* key) {
        return agent->VariableBlackboard().Get<platform::Ref<platform::Transform>>(*key)->Value().Get();
    }
    static PivotOffsetSetup Pose(varnel::TransformCVK* key, float x) {
        return {key, {platform::Vector3(x, 0, 0), platform::Quaternion::identity}};
    }

    varnel::TransformCVK* hand = Key<varnel::TransformCVK>("RightHand");
    varnel::TransformCVK* spine = Key<varnel::TransformCVK>("Spine");
    varnel::PMDefaultHandledGameObjectPool* keeper =
        platform::SceneObject::Create("Keeper")->AddComponent<varnel::PMDefaultHandledGameObjectPool>();
    PooledAgent* agent = nullptr;
    varnel::GOPoolMember* member = nullptr;
    platform::LifetimeToken owner;
    std::vector<std::string> journal;
};

}  // namespace qv::testing
