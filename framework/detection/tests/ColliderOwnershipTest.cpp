#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/CharacterBodyPart.h"
#include "framework/detection/ActorEnterExitEvaluator.h"
#include "framework/detection/ColliderOwnerPointer.h"
#include "framework/detection/TagContainer.h"
#include "framework/detection/contacts/ColliderHandler.h"
#include "framework/detection/contacts/CollisionDetectable.h"
#include "framework/detection/contacts/GameObjectEvents.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "platform/objects/Objects.h"
#include "platform/physics/IgnoredCollisions.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::Journal;
using testing::StillActor;

class ColliderOwnershipTest : public testing::DetectionFixture {
  protected:
    IReferencePointer<platform::Transform>* TransformPointerOf(SceneObject& object) {
        return object.GetComponent<IReferencePointer<platform::Transform>>();
    }
};

TEST_F(ColliderOwnershipTest, AMainModePointerAnswersItsInitialOwner) {
    StillActor* owner = MakeActor("Owner");
    SceneObject* part = SceneObject::Create("Part");
    auto* pointer = part->AddComponent<ColliderOwnerPointer>();
    pointer->SetInitialOwner(owner);
    // The transform pointer resolves on its own, before any owner question.
    EXPECT_EQ(owner->GetTransform(), TransformPointerOf(*part)->Pointed());
    EXPECT_EQ(owner, pointer->Owner());
    EXPECT_EQ(owner->GetSceneObject(), pointer->OwnerGameObject());
    EXPECT_TRUE(pointer->OwnerIsMainBehaviour());
    EXPECT_EQ(owner, pointer->GetFinalOwner());
    EXPECT_EQ(owner->GetSceneObject(), pointer->GetFinalGameObjectOwner());
}

TEST_F(ColliderOwnershipTest, AGameObjectModePointerOnAnObjectWithoutMainOwnsOnlyTheObject) {
    StillActor* stale = MakeActor("Stale");
    SceneObject* crate = SceneObject::Create("Crate");
    auto* pointer = SceneObject::Create("Part")->AddComponent<ColliderOwnerPointer>();
    pointer->SetInitialOwner(stale);
    pointer->_useGameObject = true;
    pointer->_initialGameObjectOwner = crate;
    EXPECT_EQ(nullptr, pointer->Owner());
    EXPECT_FALSE(pointer->OwnerIsMainBehaviour());
    EXPECT_EQ(crate, pointer->OwnerGameObject());
    EXPECT_EQ(nullptr, pointer->_initialOwner.Get()) << "overwritten at resolution";
    EXPECT_EQ(crate, pointer->GetFinalGameObjectOwner());
}

TEST_F(ColliderOwnershipTest, SettingTheOwnerFirstResolvesTheInitialOwnerThenReplacesIt) {
    StillActor* first = MakeActor("First");
    StillActor* second = MakeActor("Second");
    SceneObject* part = SceneObject::Create("Part");
    auto* pointer = part->AddComponent<ColliderOwnerPointer>();
    pointer->SetInitialOwner(first);
    pointer->SetOwner(static_cast<IMainBehaviour*>(second));
    EXPECT_EQ(second, pointer->Owner());
    EXPECT_EQ(second->GetSceneObject(), pointer->OwnerGameObject());
    EXPECT_EQ(first->GetTransform(), TransformPointerOf(*part)->Pointed()) << "kept from the resolution";
    pointer->SetOwner(SceneObject::Create("Plain"));
    EXPECT_EQ(nullptr, pointer->Owner());
    EXPECT_FALSE(pointer->OwnerIsMainBehaviour());
}

TEST_F(ColliderOwnershipTest, AChainOfPointersLeadsToTheFinalOwner) {
    StillActor* rider = MakeActor("Rider");
    StillActor* mount = MakeActor("Mount");
    // The rider's object points on to the mount.
    rider->GetSceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(mount);
    auto* pointer = SceneObject::Create("Part")->AddComponent<ColliderOwnerPointer>();
    pointer->SetInitialOwner(rider);
    EXPECT_EQ(rider, pointer->Owner());
    EXPECT_EQ(mount, pointer->GetFinalOwner());
    EXPECT_EQ(mount->GetSceneObject(), pointer->GetFinalGameObjectOwner());

    // A pointer on its own owner's object finds itself and stops there.
    StillActor* lone = MakeActor("Lone");
    auto* own = lone->GetSceneObject()->AddComponent<ColliderOwnerPointer>();
    own->SetInitialOwner(lone);
    EXPECT_EQ(lone, own->GetFinalOwner());
}

TEST_F(ColliderOwnershipTest, ADetectableAsksTheOwnerPointerOfItsObject) {
    StillActor* owner = MakeActor("Owner");
    platform::BoxCollider* box = MakeBox("Part", {});
    PointAt(*box, *owner);
    auto* detectable = box->GetSceneObject()->AddComponent<CollisionDetectable>();
    detectable->_useBodyPart = true;  // authored so, but there is no body part
    EXPECT_EQ(owner, detectable->Owner());
    EXPECT_FALSE(detectable->_useBodyPart);

    // With a body part beside it, the body part answers.
    StillActor* character = MakeActor("Character");
    platform::BoxCollider* limb = MakeBox("Limb", {});
    limb->GetSceneObject()->AddComponent<CharacterBodyPart>()->_initialOwner = character;
    auto* limbDetectable = limb->GetSceneObject()->AddComponent<CollisionDetectable>();
    limbDetectable->GetOnObject();
    EXPECT_TRUE(limbDetectable->_useBodyPart);
    EXPECT_EQ(character, limbDetectable->Owner());
    EXPECT_EQ(character, limbDetectable->GetFinalOwner());
}

TEST_F(ColliderOwnershipTest, ABodyPartOwnsFromItsInitialOwnerUntilAnotherIsSet) {
    StillActor* initial = MakeActor("Initial");
    StillActor* other = MakeActor("Other");
    auto* part = SceneObject::Create("Limb")->AddComponent<CharacterBodyPart>();
    part->SetInitialOwner(initial);
    EXPECT_EQ(nullptr, part->OwnerGameObject()) << "no fall-back before the owner is read";
    EXPECT_EQ(initial, part->Owner());
    EXPECT_EQ(initial->GetSceneObject(), part->OwnerGameObject());
    part->SetOwner(static_cast<IMainBehaviour*>(other));
    EXPECT_EQ(other, part->Owner());
    part->SetOwner(static_cast<IMainBehaviour*>(nullptr));
    EXPECT_EQ(initial, part->Owner()) << "none falls back to the initial owner";
    part->SetOwner(other->GetSceneObject());
    EXPECT_EQ(other, part->GetFinalOwner());
    EXPECT_EQ(other->GetSceneObject(), part->GetFinalGameObjectOwner());
    EXPECT_TRUE(part->OwnerIsMainBehaviour());
}

// Both tag containers follow one rule: the list, then the definers, each read once.
TEST_F(ColliderOwnershipTest, ABodyPartsTagsFollowTheTagContainerRule) {
    SceneObject* object = SceneObject::Create("Limb");
    auto* part = object->AddComponent<CharacterBodyPart>();
    part->_tagList = {"A", "B"};
    part->_alsoUseTagDefiners = true;
    object->AddComponent<TagDefiner>()->SetTag("B");
    object->AddComponent<TagDefiner>()->SetTag("C");
    EXPECT_EQ((std::unordered_set<std::string>{"A", "B", "C"}), part->Tags());
    object->AddComponent<TagDefiner>()->SetTag("D");
    part->_tagList.push_back("E");
    EXPECT_EQ((std::unordered_set<std::string>{"A", "B", "C"}), part->Tags());
}

// The two collider handlers switch their groups the same way.
TEST_F(ColliderOwnershipTest, AHandlerSwitchesItsCollidersThenAnnouncesIt) {
    std::vector<IColliderHandler*> handlers;
    for (int i = 0; i < 2; ++i) {
        SceneObject* object = SceneObject::Create("Group");
        object->AddComponent<platform::BoxCollider>();
        object->AddComponent<platform::SphereCollider>();
        SceneObject::Create("Child", &object->GetTransform())->AddComponent<platform::BoxCollider>();
        if (i == 0) {
            handlers.push_back(object->AddComponent<ColliderHandler>());
        } else {
            handlers.push_back(object->AddComponent<CharacterBodyPart>());
        }
    }
    for (IColliderHandler* handler : handlers) {
        Journal journal;
        handler->onDisableColliders().Add(nullptr, "d", [&](IColliderHandler& h) {
            journal.push_back(std::string("disabled ") + (h.Colliders()[0]->Enabled() ? "on" : "off"));
        });
        handler->onEnableColliders().Add(nullptr, "e",
                                         [&](IColliderHandler&) { journal.push_back("enabled"); });
        handler->EnableColliders();  // an empty list announces all the same
        handler->InsertCollidersOnObject();
        ASSERT_EQ(2u, handler->Colliders().size()) << "its own object's only";
        handler->DisableColliders();
        EXPECT_FALSE(handler->Colliders()[1]->Enabled());
        EXPECT_EQ((Journal{"enabled", "disabled off"}), journal);
    }
}

TEST_F(ColliderOwnershipTest, RestoringGivesBackEveryIgnoredPair) {
    SceneObject* object = SceneObject::Create("Group");
    auto* own = object->AddComponent<platform::BoxCollider>();
    auto* handler = object->AddComponent<ColliderHandler>();
    handler->InsertCollidersOnObject();
    platform::BoxCollider* a = MakeBox("A", {});
    platform::BoxCollider* b = MakeBox("B", {});
    handler->AddIgnoredColliders({a});
    handler->AddIgnoredColliders({b});
    EXPECT_TRUE(platform::IgnoredCollisions::IsIgnored(*own, *a));
    EXPECT_TRUE(platform::IgnoredCollisions::IsIgnored(*own, *b));
    handler->RestoreCurrentIgnores();
    EXPECT_FALSE(platform::IgnoredCollisions::IsIgnored(*own, *a));
    EXPECT_FALSE(platform::IgnoredCollisions::IsIgnored(*own, *b));
    handler->AddIgnoredColliders({a});
    handler->RestoreCurrentIgnores();
    EXPECT_FALSE(platform::IgnoredCollisions::IsIgnored(*own, *a)) << "the set was emptied and refilled";
}

TEST_F(ColliderOwnershipTest, GameObjectEventsAnnounceTheObjectsLife) {
    SceneObject* object = SceneObject::Create("Thing");
    object->SetActive(false);
    auto* events = object->AddComponent<GameObjectEvents>();
    Journal journal;
    auto note = [&](const char* what) {
        return [&journal, what](SceneObject& o) { journal.push_back(o.Name() + " " + what); };
    };
    events->onStart().Add(nullptr, "s", note("start"));
    events->onEnable().Add(nullptr, "e", note("enable"));
    events->onDisable().Add(nullptr, "d", note("disable"));
    events->onDestroy().Add(nullptr, "x", note("destroy"));
    object->SetActive(true);
    Step();
    object->SetActive(false);
    platform::DestroyImmediate(object);
    EXPECT_EQ((Journal{"Thing enable", "Thing start", "Thing disable", "Thing destroy"}), journal);
}

// The actor filters a detector runs.
TEST_F(ColliderOwnershipTest, TheTagFilterTestsTheActorsOwnObject) {
    StillActor* tagged = MakeActor("Tagged");
    tagged->GetSceneObject()->AddComponent<TagContainer>()->_tagList = {"Enemy"};
    StillActor* bare = MakeActor("Bare");
    auto* filter = SceneObject::Create("Filter")->AddComponent<TagContainerFilterOnActorGameObjectAEEE>();
    filter->_anyAllowedTags = {"Player", "Enemy"};
    auto info = [](StillActor* actor) {
        EnterExitDetectedActorInfo record;
        record.SetActor(actor);
        return record;
    };
    EXPECT_TRUE(filter->EvaluateEnter(info(tagged)));
    EXPECT_TRUE(filter->EvaluateExit(info(tagged)));
    EXPECT_FALSE(filter->EvaluateEnter(info(bare)));
    EXPECT_FALSE(filter->EvaluateExit(info(bare)));
    filter->_anyAllowedTags.clear();
    EXPECT_FALSE(filter->EvaluateEnter(info(tagged)));
}

TEST_F(ColliderOwnershipTest, TheStringFilterAcceptsAllowedValuesOfTheActorsVariable) {
    StillActor* knight = MakeActor("Knight");
    StillActor* nobody = MakeActor("Nobody");
    auto* key = Bind<stringCVK>(knight->VariableBlackboard(), "faction", std::string("north"));
    auto* filter = SceneObject::Create("Filter")->AddComponent<StringVariableFilterAEEE>();
    filter->_stringVarCVK = key;
    auto info = [](StillActor* actor) {
        EnterExitDetectedActorInfo record;
        record.SetActor(actor);
        return record;
    };
    auto* closed = SceneObject::Create("Closed")->AddComponent<StringVariableFilterAEEE>();
    closed->_stringVarCVK = key;
    EXPECT_FALSE(closed->EvaluateEnter(info(knight))) << "an empty allowed list rejects everyone";
    filter->_allowedStrings = {"south", "north"};
    EXPECT_TRUE(filter->EvaluateEnter(info(knight)));
    EXPECT_TRUE(filter->EvaluateExit(info(knight)));
    EXPECT_FALSE(filter->EvaluateEnter(info(nobody))) << "no such variable";
    filter->_allowedStrings.clear();
    EXPECT_TRUE(filter->EvaluateEnter(info(knight))) << "the set was taken at the first evaluation";
}

}  // namespace
}  // namespace varnel
