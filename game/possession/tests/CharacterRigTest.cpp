#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/animation/ClipdeckPlayData.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/detection/TagContainer.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "game/agents/CharacterDataSet.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/content/PooledAgent.h"
#include "game/possession/QVRigStates.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/objects/Objects.h"

namespace qv {
namespace {

using Journal = std::vector<std::string>;
using Strings = std::vector<std::string>;
using platform::SceneObject;
using platform::Vector3;

class CharacterManifestOnly : public platform::Cloneable<CharacterManifestOnly, varnel::MBDataSetManifest> {
  public:
    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        InstallData(main, character);
        BindData<CharacterDataSet, varnel::IRodiAnimPivotOffsetDataSet>(main, character);
    }
    CharacterDataSet character;
};

// An agent with a blackboard and a model parent; models carry a right hand and a spine pivot.
class CharacterRigTest : public testing::LevelFlowWorld {
  protected:
    CharacterRigTest() {
        keeper->DefaultFactory = std::make_shared<varnel::DefaultGameObjectPoolFactory>();
        SceneObject* object = SceneObject::Create("Agent");
        object->SetActive(false);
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
    CharacterDataSet& Data() { return agent->GetDataSet<CharacterDataSet>(); }
    // A model with the two pivots (and an offset keeper unless told otherwise).
    SceneObject* Model(const std::string& name, bool withKeeper = true) {
        SceneObject* root = SceneObject::Create(name);
        auto* humanoid = root->AddComponent<QVHumanoidCharacter>();
        for (varnel::TransformCVK* key : {hand, spine}) {
            SceneObject* pivot = SceneObject::Create(key->ID(), &root->GetTransform());
            humanoid->_pivotSetups.push_back({key, &pivot->GetTransform()});
        }
        if (withKeeper) root->AddComponent<QVAnimPlayPivotOffsetKeeper>();
        return root;
    }
    platform::Transform* Pivot(varnel::TransformCVK* key) {
        return agent->VariableBlackboard().Get<platform::Ref<platform::Transform>>(*key)->Value().Get();
    }
    static PivotOffsetSetup Pose(varnel::TransformCVK* key, float x) {
        return {key, {Vector3(x, 0, 0), platform::Quaternion::identity}};
    }

    varnel::TransformCVK* hand = Key<varnel::TransformCVK>("RightHand");
    varnel::TransformCVK* spine = Key<varnel::TransformCVK>("Spine");
    varnel::PMDefaultHandledGameObjectPool* keeper =
        SceneObject::Create("Keeper")->AddComponent<varnel::PMDefaultHandledGameObjectPool>();
    PooledAgent* agent = nullptr;
    varnel::GOPoolMember* member = nullptr;
    platform::LifetimeToken owner;
    Journal journal;
};

TEST_F(CharacterRigTest, ANewModelIsPlacedUnderTheParentAndPublishesItsPivots) {
    Data().onCharacterInstanceChanged().Add(
        &owner, 1, [this](varnel::IMainBehaviour*, SceneObject* old, SceneObject* now) {
            journal.push_back((old ? old->Name() : "-") + ">" + (now ? now->Name() : "-"));
        });
    SceneObject* model = Model("Knight", false);
    model->GetTransform().SetLocalScale({2, 2, 2});
    Data().SetCharacterInstance(model);
    Data().SetCharacterInstance(model);
    EXPECT_EQ(journal, (Journal{"->Knight"}));
    EXPECT_EQ(model->GetTransform().Parent()->GetSceneObject()->Name(), "ModelParent");
    EXPECT_EQ(model->GetTransform().Position(), Vector3(1, 3, 3));
    EXPECT_EQ(model->GetTransform().LocalScale(), Vector3::one);
    EXPECT_EQ(Pivot(hand), model->GetTransform().Find("RightHand"));
    EXPECT_EQ(Data().HumanoidCharacterInstance(), model->GetComponent<QVHumanoidCharacter>());
    EXPECT_EQ(log.Errors(), (Strings{"Offset keeper not found on Knight"}));
    EXPECT_EQ(Data().GetPivotOffsetDictionary(), nullptr) << "the table stays as it was";
}

TEST_F(CharacterRigTest, TheSameModelAgainChangesNothing) {
    SceneObject* model = Model("Knight");
    Data().SetCharacterPrefab({nullptr, model});
    Data().onCharacterPrefabChanged().Add(
        &owner, 1, [this](varnel::IMainBehaviour*, auto, auto) { journal.push_back("prefab"); });
    Data().onCharacterInstanceChanged().Add(
        &owner, 2, [this](varnel::IMainBehaviour*, auto, auto) { journal.push_back("instance"); });
    Data().SetCharacterPrefab({nullptr, model});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Data().CharacterInstance(), model);
}

// Two setups of "Aim": the first moves the hand, the second the hand and the spine; "Reload"
// moves the hand only.
TEST_F(CharacterRigTest, PivotsTakeTheirFirstListedPoseAndAllGoBackTogether) {
    SceneObject* model = Model("Knight");
    auto* keeperOfOffsets = model->GetComponent<QVAnimPlayPivotOffsetKeeper>();
    keeperOfOffsets->_offsetSetups = {
        {"Aim", {Pose(hand, 1)}}, {"Aim", {Pose(hand, 2), Pose(spine, 3)}}, {"Reload", {Pose(hand, 4)}}};
    Data().SetCharacterInstance(model);
    Pivot(hand)->SetLocalPosition({9, 0, 0});
    Pivot(spine)->SetLocalPosition({8, 0, 0});
    varnel::ClipdeckPlayData aim, reload, unnamed;
    aim._key = "Aim";
    reload._key = "Reload";
    varnel::PivotOffsetData pose;
    ASSERT_TRUE(Data().TryGetAnimPlayOffset(&aim, spine, pose));
    EXPECT_EQ(pose.LocalPositionOffset.x, 3.0f);
    EXPECT_FALSE(Data().TryGetAnimPlayOffset(&reload, spine, pose));
    EXPECT_FALSE(Data().TryGetAnimPlayOffset(&unnamed, hand, pose));

    Data().HandleAnimPlayPivotOffsets(&unnamed);
    EXPECT_EQ(Pivot(hand)->LocalPosition().x, 9.0f) << "a play data without a key moves nothing";
    Data().HandleAnimPlayPivotOffsets(&aim);
    EXPECT_EQ(Pivot(hand)->LocalPosition().x, 1.0f);
    EXPECT_EQ(Pivot(spine)->LocalPosition().x, 3.0f);
    Data().HandleAnimPlayPivotOffsets(&reload);
    EXPECT_EQ(Pivot(hand)->LocalPosition().x, 4.0f);
    Data().SetPreviousPivotOffsets();
    EXPECT_EQ(Pivot(hand)->LocalPosition().x, 1.0f) << "back to the pose it had before the last move";
    EXPECT_EQ(Pivot(spine)->LocalPosition().x, 8.0f);
}

TEST_F(CharacterRigTest, TheAuthoringStepsBuildAKinematicRagdollThatDoRagdollLetsGo) {
    SceneObject* model = Model("Knight");
    SceneObject* bones = SceneObject::Create("Armature", &model->GetTransform());
    auto* animator = bones->AddComponent<platform::Animator>();
    const auto bone = [&](const char* name, platform::HumanBodyBones which, Vector3 at,
                          platform::Transform* parent) {
        SceneObject* made = SceneObject::Create(name, parent);
        made->GetTransform().SetPosition(at);
        animator->SetBoneTransform(which, &made->GetTransform());
        return &made->GetTransform();
    };
    platform::Transform* hips =
        bone("Hips", platform::HumanBodyBones::Hips, {0, 1, 0}, &bones->GetTransform());
    platform::Transform* thigh =
        bone("LThigh", platform::HumanBodyBones::LeftUpperLeg, {0.2f, 0.9f, 0}, hips);
    bone("LCalf", platform::HumanBodyBones::LeftLowerLeg, {0.2f, 0.5f, 0}, thigh);
    auto* skin = SceneObject::Create("Skin", &model->GetTransform())->AddComponent<platform::MeshRenderer>();
    skin->GetSceneObject()->AddComponent<varnel::TagDefiner>()->SetTag("Body");
    SceneObject::Create("Hat", &model->GetTransform())->AddComponent<platform::MeshRenderer>();

    auto* humanoid = model->GetComponent<QVHumanoidCharacter>();
    humanoid->UpdateCharacter();
    humanoid->UpdateCharacter();
    EXPECT_EQ(log.Messages(),
              (Strings{"Creating Ragdoll!", "Does nothing for now.", "Does nothing for now."}));
    EXPECT_EQ(humanoid->Animator(), animator);
    EXPECT_NE(humanoid->ClipdeckComponent(), nullptr);
    EXPECT_EQ(humanoid->_pivotSetups[0].Pivot.Get(), model->GetTransform().Find("RightHand"));
    ASSERT_EQ(humanoid->Rigidbodies().size(), 3u) << "hips, thigh and calf";
    for (const auto& body : humanoid->Rigidbodies()) {
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_EQ(platform::RigidbodyInterpolation::Interpolate, body->Interpolation());
    }
    for (const auto& collider : humanoid->Colliders()) EXPECT_FALSE(collider->Enabled());
    EXPECT_EQ(humanoid->GetFirstRendererWithTag("Body"), skin);
    EXPECT_EQ(humanoid->GetRenderersWithTag("Body").size(), 1u);
    EXPECT_EQ(humanoid->GetFirstRendererWithTag("Hat"), nullptr) << "object names are no renderer tags";

    humanoid->DoRagdoll();
    for (const auto& body : humanoid->Rigidbodies()) EXPECT_FALSE(body->IsKinematic());
    for (const auto& collider : humanoid->Colliders()) {
        EXPECT_TRUE(collider->Enabled());
        EXPECT_FALSE(collider->IsTrigger());
    }
}

TEST_F(CharacterRigTest, NoCloneInAGroupBossLevelAndNothingWaitsForAPower) {
    Authored()._levelTagSetup = {Key("GroupBossLevel")};
    MakeFlow();
    auto* selected = Event<varnel::ItemKeyEventSignalContainer>("PowerSelected");
    platform::Template* model = platform::Template::Create("Knight");
    model->Root()->AddComponent<QVHumanoidCharacter>();
    model->Root()->AddComponent<varnel::GOPoolMember>();
    Data().SetCharacterPrefab({model, nullptr});
    auto* clone = agent->GetSceneObject()->AddComponent<QVCloneRigState>();
    clone->_event = selected;
    clone->CheckoutEnter(agent);
    selected->Raise(nullptr);
    EXPECT_EQ(clone->CloneInstance(), nullptr);
}

TEST_F(CharacterRigTest, AClonePlaysThenFallsAndGoesWithTheCharactersMain) {
    platform::Template* model = platform::Template::Create("Knight");
    auto* humanoid = model->Root()->AddComponent<QVHumanoidCharacter>();
    model->Root()->AddComponent<varnel::GOPoolMember>();
    auto* body = model->Root()->AddComponent<platform::Rigidbody>();
    humanoid->_rigidbodies = {body};
    body->SetIsKinematic(true);
    Data().SetCharacterPrefab({model, nullptr});
    auto* started = Event("CloneStarted");
    auto* completed = Event("CloneCompleted");
    started->Register(varnel::EventAction::FromLambda(&owner, 1, [this] { journal.push_back("started"); }));
    completed->Register(
        varnel::EventAction::FromLambda(&owner, 2, [this] { journal.push_back("completed"); }));
    auto* selected = Event<varnel::ItemKeyEventSignalContainer>("PowerSelected");

    auto* clone = agent->GetSceneObject()->AddComponent<QVCloneRigState>();
    clone->_event = selected;
    clone->_cloneStartedEvent = started;
    clone->_cloneCompleteEvent = completed;
    clone->CheckoutEnter(agent);
    EXPECT_EQ(clone->CloneInstance(), nullptr) << "waits for a power";
    selected->Raise(nullptr);
    SceneObject* made = clone->CloneInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTransform().Position(), Vector3(1, 2, 3));
    selected->Raise(nullptr);
    EXPECT_EQ(clone->CloneInstance(), made) << "once per entry";
    EXPECT_EQ(journal, (Journal{"started"}));
    Step(32);
    EXPECT_EQ(journal, (Journal{"started", "completed"}));
    EXPECT_FALSE(made->GetComponent<platform::Rigidbody>()->IsKinematic());

    clone->CheckoutExit();
    clone->CheckoutEnter(agent);
    clone->CheckoutExit();
    selected->Raise(nullptr);
    EXPECT_EQ(clone->CloneInstance(), made) << "leaving drops the wait for a power";
    platform::Ref<SceneObject> watched = made;
    member->onReturnPool().Raise();
    Step();
    EXPECT_FALSE(watched) << "the clone goes when its character returns to the pool";

    clone->_disallowAbilitySelectKey = Key("NoPowers");
    agent->AddTag("NoPowers");
    clone->CheckoutEnter(agent);
    EXPECT_NE(clone->CloneInstance(), nullptr) << "a main that may not select a power clones at once";
}

TEST_F(CharacterRigTest, OnlyPindleMaterialsOfTaggedRenderersTakeTheRandomColour) {
    SceneObject* model = Model("Knight");
    auto* skin = SceneObject::Create("Skin", &model->GetTransform())->AddComponent<platform::MeshRenderer>();
    skin->GetSceneObject()->AddComponent<varnel::TagDefiner>()->SetTag("PindleRandomColor");
    auto* eyes = platform::DataAsset::Create<platform::Material>("Eyes");
    auto* pindle = platform::DataAsset::Create<platform::Material>("PindleBase");
    auto* red = platform::DataAsset::Create<platform::Material>("Red");
    skin->materials = {eyes, pindle};
    model->GetComponent<QVHumanoidCharacter>()->FindRenderers();
    Data().SetCharacterInstance(model);
    auto* setter = agent->GetSceneObject()->AddComponent<QVPindleRandomColorSetter>();
    setter->_pindleMaterialList = {red};
    setter->CheckoutEnter(agent);
    EXPECT_EQ(skin->materials[0].Get(), eyes);
    EXPECT_EQ(skin->materials[1].Get(), red);
    EXPECT_EQ(log.Messages(),
              (Strings{"Setting Skin", "Setting Skin's material PindleBase (Material) to Red"}));
}

}  // namespace
}  // namespace qv
