#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/mains/MainGroups.h"
#include "framework/mains/relations/RelationObject.h"
#include "framework/states/library/ActivationStates.h"
#include "framework/states/library/tests/LibraryFixture.h"
#include "platform/objects/Template.h"

namespace varnel {
namespace {

using Journal = std::vector<std::string>;

// An actor that writes its initialisation, begin and stop into a shared journal.
class JournalActor : public platform::Cloneable<JournalActor, testing::StillActor> {
  public:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    void Begin() override {
        journal->push_back("begin " + Name());
        StillActor::Begin();
    }
    void Stop() override {
        journal->push_back("stop " + Name());
        StillActor::Stop();
    }

  protected:
    void InitializeAction() override { journal->push_back("init " + Name()); }
};

class ActivationStatesTest : public testing::LibraryFixture {
  protected:
    ActivationStatesTest() { self = MakeActor("Self"); }
    IVariableBlackboard& Board() { return self->VariableBlackboard(); }
    JournalActor* Member(const std::string& name) {
        auto* actor = MakeActor<JournalActor>(name);
        actor->journal = journal;
        return actor;
    }
    template <class S>
    S* AddState() {
        return self->GetSceneObject()->AddComponent<S>();
    }

    testing::TickingActor* self;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ActivationStatesTest, AnActorAndAGroupRunWhileTheStateRuns) {
    auto* held = AddState<ActorActivatorState>();
    held->_actorCVK = Bind<ActorCVK>(Board(), "held", platform::Ref<Actor>(Member("Held")));
    auto* group = platform::SceneObject::Create("Group")->AddComponent<ActorGroup>();
    group->AddActor(*Member("A"));
    group->AddActor(*Member("B"));
    auto* groupState = AddState<ActorGroupActivationState>();
    groupState->_actorGroupCVK = Bind<ActorGroupCVK>(Board(), "group", platform::Ref<ActorGroup>(group));

    held->CheckoutEnter(self);
    groupState->CheckoutEnter(self);
    EXPECT_EQ(*journal, (Journal{"begin Held", "init A", "begin A", "init B", "begin B"}));
    journal->clear();
    groupState->CheckoutExit();
    held->CheckoutExit();
    EXPECT_EQ(*journal, (Journal{"stop A", "stop B", "stop Held"}));
    EXPECT_FALSE(held->IsFinished());
}

TEST_F(ActivationStatesTest, TheGroupCountSetsTheBoolAtEachChangeOnly) {
    struct Case {
        ActorGroupThresholdSetBoolState::CompareMode mode;
        bool inverse;
        bool atTwo;
    };
    using Mode = ActorGroupThresholdSetBoolState::CompareMode;
    const Case cases[] = {{Mode::LessThanOrEqual, false, true}, {Mode::LessThanOrEqual, true, false},
                          {Mode::LessThan, false, false},       {Mode::Equal, false, true},
                          {Mode::MoreThan, false, false},       {Mode::MoreThanOrEqual, false, true}};
    for (const Case& c : cases) {
        const std::string id = std::to_string(static_cast<int>(c.mode) * 10 + c.inverse);
        SCOPED_TRACE(id);
        auto* group = platform::SceneObject::Create("Group")->AddComponent<ActorGroup>();
        std::vector<JournalActor*> members = {Member("A"), Member("B"), Member("C")};
        for (JournalActor* member : members) group->AddActor(*member);
        auto* state = AddState<ActorGroupThresholdSetBoolState>();
        state->_actorGroupCVK = Bind<ActorGroupCVK>(Board(), "group" + id, platform::Ref<ActorGroup>(group));
        state->_booleanCVK = Bind<boolCVK>(Board(), "flag" + id, !c.atTwo);
        state->_compareMode = c.mode;
        state->_checkedCount = 2;
        state->_inverse = c.inverse;
        state->CheckoutEnter(self);
        EXPECT_EQ(state->_booleanCVK->Get(Board())->Value(), !c.atTwo) << "nothing is written on entry";
        log.Clear();
        group->RemoveActor(*members[2]);
        EXPECT_EQ(state->_booleanCVK->Get(Board())->Value(), c.atTwo);
        EXPECT_EQ(log.Messages(), (std::vector<std::string>{"2"}));
        state->CheckoutExit();
        group->RemoveActor(*members[1]);
        EXPECT_EQ(state->_booleanCVK->Get(Board())->Value(), c.atTwo) << "no longer listening";
    }
}

TEST_F(ActivationStatesTest, RelativesAreAllInitialisedBeforeAnyIsBegunThenStopped) {
    auto* relations = self->GetSceneObject()->AddComponent<RelationObject>();
    relations->_mainObject = self;
    std::vector<platform::Ref<RelationKey>> keys;
    for (const char* name : {"A", "B"}) {
        auto* key = platform::DataAsset::Create<RelationKey>(name);
        auto* relative = Member(name);
        auto* their = relative->GetSceneObject()->AddComponent<RelationObject>();
        their->_mainObject = relative;
        relations->_relationSetupList.push_back({key, their});
        keys.emplace_back(key);
    }
    self->_relationObject = relations;
    auto* begin = AddState<BeginRelationsOnEnterState>();
    begin->_relationKeys = keys;
    begin->CheckoutEnter(self);
    EXPECT_EQ(*journal, (Journal{"init A", "init B", "begin A", "begin B"}));
    EXPECT_TRUE(begin->IsFinished());
    journal->clear();
    auto* stop = AddState<StopRelationsOnEnterState>();
    stop->_relationKeys = keys;
    stop->CheckoutEnter(self);
    EXPECT_EQ(*journal, (Journal{"stop A", "stop B"}));
    EXPECT_TRUE(stop->IsFinished());
}

TEST_F(ActivationStatesTest, SelectedRelativesRunWhileTheRelationStateRuns) {
    struct Relative {
        RelationKey* key;
        RelationObject* relation;
    };
    auto* relations = self->GetSceneObject()->AddComponent<RelationObject>();
    relations->_mainObject = self;
    self->_relationObject = relations;
    auto relative = [&](const std::string& name) {
        auto* actor = Member(name);
        auto* their = actor->GetSceneObject()->AddComponent<RelationObject>();
        their->_mainObject = actor;
        return Relative{platform::DataAsset::Create<RelationKey>(name), their};
    };
    Relative a = relative("A"), c = relative("C"), ignored = relative("K"), later = relative("D");
    relations->_relationSetupList.push_back({a.key, a.relation});
    relations->_relationSetupList.push_back({c.key, c.relation});

    auto* state = AddState<RelationActivationState>();
    state->_ignoredKeys = {ignored.key};
    state->CheckoutEnter(self);
    ASSERT_EQ(journal->size(), 4u);
    EXPECT_EQ((*journal)[0].substr(0, 4), "init");
    EXPECT_EQ((*journal)[1].substr(0, 4), "init") << "all are initialised before any is begun";
    EXPECT_EQ((*journal)[2].substr(0, 5), "begin");
    journal->clear();

    relations->AddRelation(*ignored.key, ignored.relation);
    relations->RemoveRelation(*ignored.key);
    EXPECT_EQ(*journal, Journal{}) << "an ignored key is neither begun nor stopped";
    relations->AddRelation(*later.key, later.relation);
    EXPECT_EQ(*journal, (Journal{"init D", "begin D"}));
    relations->RemoveRelation(*later.key);
    EXPECT_EQ(*journal, (Journal{"init D", "begin D", "stop D"}));
    journal->clear();

    state->_ignoredKeys.push_back(a.key);
    state->CheckoutExit();
    EXPECT_EQ(journal->size(), 2u) << "A and C stop: the key sets were taken at the first entry";
    journal->clear();
    relations->AddRelation(*later.key, later.relation);
    EXPECT_EQ(*journal, Journal{}) << "left, it no longer follows the relations";
    relations->RemoveRelation(*later.key);

    auto* only = AddState<RelationActivationState>();
    only->_onlyWithKeys = true;
    only->CheckoutEnter(self);
    relations->AddRelation(*later.key, later.relation);
    EXPECT_EQ(*journal, Journal{}) << "only-with-keys and no keys activates nothing";
}

TEST_F(ActivationStatesTest, MainsNamedByVariablesAreInitialisedButNotBegunAndTemplatesAreSkipped) {
    JournalActor* single = Member("Single");
    JournalActor* listed = Member("Listed");
    platform::Template* made = platform::Template::Create("Enemy");
    auto* prototype = made->Root()->AddComponent<JournalActor>();
    prototype->journal = journal;

    auto* byVariable = AddState<InitializeMainsState>();
    byVariable->_gameObjectVariablesWithMain.resize(1);
    byVariable->_gameObjectVariablesWithMain[0].Key = Bind<GameObjectCVK>(
        Board(), "single", platform::Ref<platform::SceneObject>(single->GetSceneObject()));
    auto* byList = AddState<InitializeMainsOnListState>();
    auto list = std::make_shared<VectorList<platform::Ref<platform::SceneObject>>>();
    list->Add(made->Root());
    list->Add(listed->GetSceneObject());
    byList->_gameObjectsWithMain.Key =
        Bind<IListGameObjectCVK>(Board(), "objects", IListGameObjectCVK::TList(list));

    byVariable->CheckoutEnter(self);
    byList->CheckoutEnter(self);
    EXPECT_EQ(*journal, (Journal{"init Single", "init Listed"}));
    EXPECT_TRUE(byVariable->IsFinished());
    EXPECT_TRUE(byList->IsFinished());
    EXPECT_FALSE(prototype->IsInitialized());
}

}  // namespace
}  // namespace varnel
