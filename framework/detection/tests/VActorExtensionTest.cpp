/*
 * Builds small chains of actors and checks where the detection helpers end up when they follow
 * them. Actors are linked in two ways: through the user stored in each one's data set, and through
 * owner pointers placed on scene objects. Both kinds of chain are walked to their last member,
 * then closed into a ring to show that the walk gives up and logs instead of running for ever. The
 * remaining tests cover tag list validation, finding an actor from a tagged object, and blackboard
 * keys that hold actors and boards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/BlackboardKeys.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/detection/IColliderOwnerPointer.h"
#include "framework/detection/VActorExtension.h"
#include "framework/detection/VDetectionUtil.h"
#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/foundation/engine/VPointerUtil.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/actors/ActorPointer.h"
#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "framework/mains/keys/MainKeys.h"
#include "platform/objects/Template.h"
#include "platform/physics/Collider.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

class UsedActor : public platform::Cloneable<UsedActor, Actor> {
  public:
    void Begin() override {
        Actor::Begin();
        ++begun;
    }
    IScriptableObjectPool* SOPool() override { return nullptr; }
    IGameObjectPoolKeeper* GOPool() override { return nullptr; }
    int begun = 0;
};

// A minimal link of an owner chain. The tests write the field directly, and the final owner comes
// from the shared chain walk, so the looping case exercises that code and not a copy of it. The
// overloads that take other kinds of owner ignore their argument.
class OwnerPointer : public platform::Cloneable<OwnerPointer>, public IColliderOwnerPointer {
  public:
    void SetInitialOwner(MainBehaviour*) override {}
    void SetOwner(IMainBehaviour* main) override { owner = main; }
    void SetOwner(platform::SceneObject*) override {}
    IMainBehaviour* Owner() override { return owner; }
    platform::SceneObject* OwnerGameObject() override { return nullptr; }
    IMainBehaviour* GetFinalOwner() override { return VPointerUtil::GetFinalColliderOwner(this); }
    platform::SceneObject* GetFinalGameObjectOwner() override { return nullptr; }
    bool OwnerIsMainBehaviour() override { return true; }
    IMainBehaviour* owner = nullptr;
};

class VActorExtensionTest : public platform::testing::WorldFixture {
  protected:
    UsedActor* Make(const std::string& name, IMainBehaviour* user = nullptr) {
        auto* actor = platform::SceneObject::Create(name)->AddComponent<UsedActor>();
        actor->SetVariableBlackboard(&board);
        // Data sets are appended in the order actors are made, so used[0] belongs to the first
        // actor of a test. Each sits behind its own pointer, so growing the vector does not move a
        // set that was already registered with an actor.
        auto& data = used.emplace_back(std::make_unique<KespMainUsedMainDataSet>());
        data->SetUser(user);
        MBDataSetRegistry<KespMainUsedMainDataSet>::AddData(*actor, *data);
        return actor;
    }
    // The data sets are members of this fixture and would be destroyed before the base class's
    // world. Resetting the world here makes it go first, while the sets registered with its actors
    // still exist.
    void TearDown() override { world.reset(); }

    static ConfigurableBlackboard& NewBoard(const std::string& name) {
        return *platform::SceneObject::Create(name)->AddComponent<ConfigurableBlackboard>();
    }

    // Shared by the actors that Make builds. The component is created on a scene object, so the
    // fixture keeps a plain reference and does not free it.
    ConfigurableBlackboard& board = NewBoard("Board");
    std::vector<std::unique_ptr<KespMainUsedMainDataSet>> used;
};

TEST_F(VActorExtensionTest, UserAtDepthWalksUpTheChain) {
    UsedActor* start = Make("Start");
    UsedActor* a = Make("A");
    UsedActor* b = Make("B");
    // The chain is Start, used by A, used by B; B has no user and ends it.
    used[0]->SetUser(a);
    used[1]->SetUser(b);
    struct Case {
        int depth;
        bool found;
        IMainBehaviour* depthMain;
        IMainBehaviour* finalMain;
    };
    // The final main is the last one reached within the given depth, not the end of the chain:
    // depth 1 gives A for both. Depth 3 runs out after B, so it fails with no depth main but still
    // reports B. Depth 0 is the start itself, and -1 fails yet leaves both outputs at the start.
    for (const Case& c : std::vector<Case>{{1, true, a, a},
                                           {2, true, b, b},
                                           {3, false, nullptr, b},
                                           {0, true, start, start},
                                           {-1, false, start, start}}) {
        IMainBehaviour* depthMain = nullptr;
        IMainBehaviour* finalMain = nullptr;
        EXPECT_EQ(VActorExtension::GetUserAtDepth(*start, c.depth, depthMain, finalMain), c.found) << c.depth;
        EXPECT_EQ(depthMain, c.depthMain) << c.depth;
        EXPECT_EQ(finalMain, c.finalMain) << c.depth;
    }
    EXPECT_EQ(VActorExtension::GetFinalUser(*start), b);

    // With Start, A, B, Start there is no last user, so the result is null and not whichever actor
    // the walk stopped at.
    used[2]->SetUser(start);  // the chain comes back round
    platform::testing::LogCapture log;
    EXPECT_EQ(VActorExtension::GetFinalUser(*start), nullptr);
    EXPECT_TRUE(log.ContainsPart("Pointer chain loops back on itself at "));
}

TEST(ListTagValidation, AnEmptyListPassesOnlyTheAllAndNoneModes) {
    const std::unordered_set<std::string> set{"Enemy"};
    struct Case {
        ListTagValidationMode mode;
        bool empty, enemyTwice, enemyAndBoss;
    };
    // The set holds only Enemy. An empty list has nothing missing and nothing forbidden, so the
    // first and third modes pass; it also has no match and no absent tag, so the other two fail.
    // Enemy with Boss passes the last named mode because Boss is absent. The cast value 7 is
    // refused for each list.
    for (const Case& c : std::vector<Case>{{ListTagValidationMode::MustContainAll, true, true, false},
                                           {ListTagValidationMode::AnyContain, false, true, true},
                                           {ListTagValidationMode::MustNotContainAny, true, false, false},
                                           {ListTagValidationMode::MustNotContainAll, false, false, true},
                                           {static_cast<ListTagValidationMode>(7), false, false, false}}) {
        EXPECT_EQ(ValidateTags({}, set, c.mode), c.empty);
        EXPECT_EQ(ValidateTags({"Enemy", "Enemy"}, set, c.mode), c.enemyTwice);
        EXPECT_EQ(ValidateTags({"Enemy", "Boss"}, set, c.mode), c.enemyAndBoss);
    }
}

TEST_F(VActorExtensionTest, DetectionObjectsResolveTheirActorThroughAPointer) {
    UsedActor* actor = Make("Actor");
    auto* child = platform::SceneObject::Create("Hitbox");
    child->AddComponent<TagContainer>()->_tagList = {"Enemy"};
    IActor* found = nullptr;
    // The tag matches, but nothing on the object leads to an actor yet, so the tag alone is not
    // enough.
    EXPECT_FALSE(VActorExtension::GetActorIfValidDetectionObject(*child, "Enemy", found));
    child->AddComponent<ActorPointer>()->_safeData.Actor = actor;
    EXPECT_TRUE(VActorExtension::GetActorIfValidDetectionObject(*child, "Enemy", found));
    EXPECT_EQ(found, actor);
    // An empty tag list is refused here, and the actor found by the previous call is cleared, so a
    // stale result cannot be mistaken for a match.
    EXPECT_FALSE(VActorExtension::GetActorIfValidDetectionObject(*child, std::vector<std::string>{}, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(VActorExtension::GetBlackboard(*actor), &board);
    EXPECT_TRUE(VActorExtension::HasOwner(*actor, *actor));
}

TEST_F(VActorExtensionTest, ColliderOwnerChainsEndAtTheLastOwnerOrAreCaughtLooping) {
    UsedActor* first = Make("First");
    UsedActor* last = Make("Last");
    auto* hit = platform::SceneObject::Create("Hit")->AddComponent<platform::SphereCollider>();
    auto* pointer = hit->GetSceneObject()->AddComponent<OwnerPointer>();
    pointer->owner = first;
    // The chain is now Hit, First, Last. The pointed owner is one step away, First; the final
    // owner is Last.
    first->GetSceneObject()->AddComponent<OwnerPointer>()->owner = last;
    IMainBehaviour* owner = nullptr;
    platform::Transform* ownerTransform = nullptr;
    KColliderExtension::GetPointedColliderOwner(*hit, owner, ownerTransform);
    EXPECT_EQ(owner, first);
    EXPECT_EQ(ownerTransform, first->GetTransform());
    EXPECT_TRUE(KColliderExtension::GetFinalPointedColliderOwner(*hit, owner, ownerTransform));
    EXPECT_EQ(owner, last);

    // First and Last now own each other, while the collider stays outside the ring. The walk
    // fails, and the transform falls back to the collider's own.
    last->GetSceneObject()->AddComponent<OwnerPointer>()->owner = first;
    platform::testing::LogCapture log;
    EXPECT_FALSE(KColliderExtension::GetFinalPointedColliderOwner(*hit, owner, ownerTransform));
    EXPECT_EQ(ownerTransform, hit->GetTransform());
    EXPECT_TRUE(log.ContainsPart("Pointer chain loops back on itself at "));
}

TEST_F(VActorExtensionTest, TemplateInstanceMainNeedsPlayAndATemplate) {
    platform::testing::LogCapture log;
    auto* sceneObject = platform::SceneObject::Create("Scene");
    EXPECT_EQ(KGameObjectExtension::GetPrefabInstanceMain(sceneObject), nullptr);
    EXPECT_TRUE(log.Contains("Must be prefab!"));
    // The log still holds the first message, so the second check looks for a different text to
    // prove that the play state was what refused this call.
    world->SetPlaying(false);
    EXPECT_EQ(KGameObjectExtension::GetPrefabInstanceMain(sceneObject), nullptr);
    EXPECT_TRUE(log.Contains("Cannot use in editor mode!"));
}

TEST_F(VActorExtensionTest, EntityKeysCreateAndFindTheirVariables) {
    UsedActor* actor = Make("Actor");
    auto* actorKey = platform::DataAsset::Create<ActorCVK>("Target", [](ActorCVK& k) { k._id = "Target"; });
    auto* boardKey = platform::DataAsset::Create<IVariableBlackboardCVK>(
        "Board", [](IVariableBlackboardCVK& k) { k._id = "Board"; });
    ConfigurableBlackboard& other = NewBoard("Other");
    // Two keys with different ids and value types share one board, and each must find its own
    // variable again.
    board.InsertVariable(*actorKey, actorKey->CreateVariable(actor));
    board.InsertVariable(*boardKey, boardKey->CreateVariable(&other));
    EXPECT_EQ(actorKey->Get(board)->Value().Get(), actor);
    EXPECT_EQ(boardKey->Get(board)->Value().Get(), &other);
    platform::DestroyImmediate(actor->GetSceneObject());
    // The variable outlives its actor: the key still finds it on the board, but its reference
    // reads as null instead of dangling.
    EXPECT_EQ(actorKey->Get(board)->Value().Get(), nullptr);
}

}  // namespace
}  // namespace varnel
