#include <gtest/gtest.h>

#include "framework/variables/FloatCVK.h"
#include "framework/variables/FoundationKeys.h"
#include "framework/variables/ListVariableKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The scalar, foundation and list keys.
using Catalogue = platform::TypeList<
    boolCVK, intCVK, floatCVK, stringCVK, ListintCVK, ListfloatCVK, ListstringCVK, AnimationEventWindowCVK,
    EngineEventCVK, EngineObjectPoolCVK, GameObjectPoolMemberBehaviourCVK, IScriptableObjectPoolCVK,
    PositionalEventRegistryCVK, IGameObjectPoolKeeperCVK, ListColliderCVK, ListRigidbodyCVK, ListRendererCVK,
    ListSkinnedMeshRendererCVK, ListVector3CVK, ListTransformCVK, ListGameObjectCVK, ListMaterialCVK,
    ListSpriteCVK, IListGameObjectCVK, ListHashSetstringCVK, SignalingListGameObjectCVK,
    SignalingListGenericKeyCVK, GenericKeyGameObjectDictionaryCVK>;

TEST_F(KeyVariableClassTest, FoundationAndListKeysMakeTheVariableClassOfTheirValueType) {
    CheckAll(Catalogue{});
}

}  // namespace
}  // namespace varnel::keycheck
