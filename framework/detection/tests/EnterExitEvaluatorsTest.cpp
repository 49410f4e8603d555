/*
 * Checks the evaluators that decide whether a detected object counts as entering or leaving:
 * composites, the actor evaluator with its record map, and the tag filter. Tests build the
 * detected info by hand and call the evaluators directly, with no physics involved. The actor
 * evaluator writes into a map that the fixture shares with the detector's blackboard, so a test
 * can read the records at once. It must be given the board through PrepareBlackboardUsage before
 * it can record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/detection/EnterExitEvaluators.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/mains/actors/ActorPointer.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::StillActor;

// An evaluator that answers as set and counts the questions.
class Fixed : public platform::Cloneable<Fixed, EnterExitEvaluator> {
  public:
    bool answer = true;
    int asked = 0;
    // The comma operator counts the question before the answer is returned. Enter and exit share
    // one counter.
    bool EvaluateEnter(const EnterExitDetectedInfo&) override { return ++asked, answer; }
    bool EvaluateExit(const EnterExitDetectedInfo&) override { return ++asked, answer; }
};

class EnterExitEvaluatorsTest : public testing::DetectionFixture {
  protected:
    EnterExitEvaluatorsTest() {
        detector = MakeActor("Detector");
        map = std::make_shared<DetectedActorDictionary>();
        // The variable is created from the same shared pointer the fixture keeps, so what the
        // evaluator records through the key shows up in `map`.
        key = Bind<DetectedActorDictionaryCVK>(detector->VariableBlackboard(), "detected", map);
        actorEEE = SceneObject::Create("Actors")->AddComponent<ActorEEE>();
        actorEEE->_detectedActorsCVK = key;
    }
    Fixed* MakeFixed(bool answer) {
        auto* fixed = SceneObject::Create("Fixed")->AddComponent<Fixed>();
        fixed->answer = answer;
        return fixed;
    }
    // The object as the detector sees it, with its tag container when it has one.
    EnterExitDetectedInfo Seen(SceneObject* object) {
        // A missing tag container leaves a null in the info, which is how the tests present an
        // untagged object.
        EnterExitDetectedInfo info;
        info.Detected = object;
        info.DetectedTagContainer = object->GetComponent<TagContainer>();
        return info;
    }
    SceneObject* PartOf(StillActor* owner, const std::string& name) {
        SceneObject* part = SceneObject::Create(name, &owner->GetSceneObject()->GetTransform());
        // The part is a separate object that leads to its owner through this pointer, so one actor
        // can be seen through several objects.
        part->AddComponent<ActorPointer>()->_safeData.Actor = owner;
        part->AddComponent<TagContainer>();
        return part;
    }
    size_t Records(StillActor* actor) {
        // An actor without an entry counts as 0 records, so callers need not tell a missing entry
        // from an empty one.
        auto entry = map->find(platform::InterfaceRef<IActor>(actor));
        return entry == map->end() ? 0 : entry->second.size();
    }

    StillActor* detector;
    std::shared_ptr<DetectedActorDictionary> map;
    DetectedActorDictionaryCVK* key;
    ActorEEE* actorEEE;
};

TEST_F(EnterExitEvaluatorsTest, CompositesAskEveryMemberAndCombineTheAnswers) {
    struct Case {
        std::vector<bool> answers;
        bool all;
        bool any;
    };
    // With no members the AND accepts and the OR rejects, the neutral answer of each operation.
    const Case cases[] = {{{}, true, false},
                          {{true, true}, true, true},
                          {{false, true}, false, true},
                          {{false, false}, false, false}};
    SceneObject* object = SceneObject::Create("Thing");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.size());
        auto* all = SceneObject::Create("And")->AddComponent<ANDFilterEEE>();
        auto* any = SceneObject::Create("Or")->AddComponent<ORFilterEEE>();
        std::vector<Fixed*> members;
        for (bool answer : c.answers) {
            members.push_back(MakeFixed(answer));
            all->_detectorFilters.emplace_back(members.back());
            any->_evaluators.emplace_back(members.back());
        }
        EXPECT_EQ(all->EvaluateEnter(Seen(object)), c.all);
        EXPECT_EQ(all->EvaluateExit(Seen(object)), c.all);
        EXPECT_EQ(any->EvaluateEnter(Seen(object)), c.any);
        EXPECT_EQ(any->EvaluateExit(Seen(object)), c.any);
        // Each member sits in both composites and each composite is asked for enter and exit, so
        // the count is 2 x 2 = 4. With {false, true}, an AND that stopped at the first refusal
        // would leave the second member at 2.
        for (Fixed* member : members) EXPECT_EQ(member->asked, 4) << "no early stop";
    }
}

TEST_F(EnterExitEvaluatorsTest, AnAndWithARejectingMemberStillRecordsTheActor) {
    auto* all = SceneObject::Create("And")->AddComponent<ANDFilterEEE>();
    // The actor evaluator accepts and records before the fixed member refuses. Recording is a side
    // effect of being asked, so the composite's refusal does not undo it.
    all->_detectorFilters = {actorEEE, MakeFixed(false)};
    // Only the composite is given the board here. The record expected below exists because the
    // composite hands the board on to its members.
    all->PrepareBlackboardUsage(&detector->VariableBlackboard());
    StillActor* enemy = MakeActor("Enemy");
    EXPECT_FALSE(all->EvaluateEnter(Seen(PartOf(enemy, "Body"))));
    EXPECT_EQ(Records(enemy), 1u);
    all->ClearAll();
    EXPECT_TRUE(map->empty()) << "the composite passes the reset on";
}

TEST_F(EnterExitEvaluatorsTest, AnActorSeenThroughTwoObjectsKeepsItsEntryUntilItsSecondExit) {
    actorEEE->PrepareBlackboardUsage(&detector->VariableBlackboard());
    StillActor* enemy = MakeActor("Enemy");
    SceneObject* body = PartOf(enemy, "Body");
    SceneObject* arm = PartOf(enemy, "Arm");
    EXPECT_TRUE(actorEEE->EvaluateEnter(Seen(body)));
    EXPECT_TRUE(actorEEE->EvaluateEnter(Seen(arm)));
    EXPECT_EQ(Records(enemy), 2u);
    EXPECT_TRUE(actorEEE->EvaluateExit(Seen(body)));
    EXPECT_EQ(Records(enemy), 1u);
    // The answer says whether the object passes, not whether a record was removed. The arm's
    // record stays, so the count remains 1.
    EXPECT_TRUE(actorEEE->EvaluateExit(Seen(body))) << "a record not in the map changes nothing";
    EXPECT_EQ(Records(enemy), 1u);
    EXPECT_TRUE(actorEEE->EvaluateExit(Seen(arm)));
    // Removing the last record removes the whole entry, rather than leaving the actor with an
    // empty list.
    EXPECT_TRUE(map->empty());
}

TEST_F(EnterExitEvaluatorsTest, AnActorEvaluatorRejectsObjectsWithoutActorAndActorsItsFiltersReject) {
    actorEEE->PrepareBlackboardUsage(&detector->VariableBlackboard());
    SceneObject* loose = SceneObject::Create("Loose");
    EXPECT_FALSE(actorEEE->EvaluateEnter(Seen(loose)));
    EXPECT_FALSE(actorEEE->EvaluateExit(Seen(loose)));

    auto* filter = SceneObject::Create("Filter")->AddComponent<TagContainerFilterOnActorGameObjectAEEE>();
    // The friend carries no Enemy tag at this point, so the filter refuses it and nothing is
    // recorded.
    filter->_anyAllowedTags = {"Enemy"};
    actorEEE->_actorFilters.emplace_back(filter);
    StillActor* friendly = MakeActor("Friend");
    EXPECT_FALSE(actorEEE->EvaluateEnter(Seen(PartOf(friendly, "Body"))));
    EXPECT_TRUE(map->empty());

    // This evaluator gets the board but no key for the map, so it can accept an actor without
    // writing an entry.
    auto* unrecorded = SceneObject::Create("Unrecorded")->AddComponent<ActorEEE>();
    unrecorded->PrepareBlackboardUsage(&detector->VariableBlackboard());
    friendly->GetSceneObject()->AddComponent<TagContainer>()->_tagList = {"Enemy"};
    // The actor's own object is passed here, without an ActorPointer on it, and the actor is still
    // found.
    EXPECT_TRUE(unrecorded->EvaluateEnter(Seen(friendly->GetSceneObject())))
        << "no key: filters without recording";
    EXPECT_TRUE(map->empty());
}

TEST_F(EnterExitEvaluatorsTest, ADestroyedActorLeavesNoLiveKeyBehind) {
    actorEEE->PrepareBlackboardUsage(&detector->VariableBlackboard());
    StillActor* enemy = MakeActor("Enemy");
    actorEEE->EvaluateEnter(Seen(PartOf(enemy, "Body")));
    platform::DestroyImmediate(enemy->GetSceneObject());
    // Destroying the actor does not erase its entry. The size stays 1 and only the key turns null,
    // so code that walks the map has to expect null keys.
    ASSERT_EQ(map->size(), 1u);
    EXPECT_EQ(map->begin()->first.Get(), nullptr) << "the key reads as absent, never as a dangling actor";
    // A new actor must not be matched with the entry the destroyed one left.
    StillActor* next = MakeActor("Next");
    EXPECT_EQ(Records(next), 0u);
}

TEST_F(EnterExitEvaluatorsTest, ATagFilterAdmitsAnyAllowedTag) {
    auto* tags = SceneObject::Create("Tags")->AddComponent<MainTagContainerAnyTagEEE>();
    auto object = [&](std::vector<std::string> list) {
        SceneObject* made = SceneObject::Create("Tagged");
        made->AddComponent<TagContainer>()->_tagList = std::move(list);
        return made;
    };
    // An empty list of allowed tags refuses everything here, unlike the detection states, where an
    // empty allowed set lets untagged mains through.
    EXPECT_FALSE(tags->EvaluateEnter(Seen(object({"B"})))) << "no allowed tags";
    tags->_allowedTags = {"A", "B"};
    EXPECT_TRUE(tags->EvaluateEnter(Seen(object({"B"}))));
    // One match is enough: B is allowed, so the additional C does no harm. An object without a
    // container is refused further down, even with tags allowed.
    EXPECT_TRUE(tags->EvaluateExit(Seen(object({"B", "C"}))));
    EXPECT_FALSE(tags->EvaluateEnter(Seen(object({"C"}))));
    EXPECT_FALSE(tags->EvaluateEnter(Seen(SceneObject::Create("Bare"))));
}

}  // namespace
}  // namespace varnel
