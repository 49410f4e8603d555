/*
 * Checks the states that let blackboards share variables, by entering each one with a real actor
 * and comparing what two blackboards hold under one key. Most checks compare variable pointers
 * rather than values, because sharing means that both blackboards return the same object and not
 * an equal copy. The fixture supplies the two sides: the actor's own blackboard and a global one
 * registered under a key asset. Each test adds a state to the actor's object, fills its fields and
 * then calls CheckoutEnter. Where a state is entered again, CheckoutExit comes first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/mains/relations/RelationObject.h"
#include "framework/states/composites/SharingStates.h"
#include "framework/states/library/tests/LibraryFixture.h"
#include "framework/variables/FloatCVK.h"

namespace varnel {
namespace {

class SharingStatesTest : public testing::LibraryFixture {
  protected:
    SharingStatesTest() {
        self = MakeActor("Self");
        globalKey = platform::DataAsset::Create<BlackboardKey>("Scene");
        global = platform::SceneObject::Create("Global")->AddComponent<ConfigurableBlackboard>();
        GlobalBlackboardKeeper::Add(*globalKey, *global);
    }
    // The keeper is reached through static calls, so without this removal the entry would outlast
    // the fixture and its blackboard.
    ~SharingStatesTest() override { GlobalBlackboardKeeper::Remove(*globalKey); }
    IVariableBlackboard& Board() { return self->VariableBlackboard(); }
    template <class S>
    S* AddState() {
        // The state sits on the actor's own scene object, yet the tests still pass the actor to
        // CheckoutEnter explicitly.
        return self->GetSceneObject()->AddComponent<S>();
    }
    testing::TickingActor* self;
    BlackboardKey* globalKey;
    ConfigurableBlackboard* global;
};

TEST_F(SharingStatesTest, AnImportedVariableIsTheGlobalOneSoAWriteRaisesItsChangeEvent) {
    auto* score = Bind<floatCVK>(*global, "score", 1.0f);
    Bind<floatCVK>(Board(), "own", 0.0f);  // the state's blackboard has other variables too
    auto* import = AddState<OnEnterImportVariablesState>();
    import->_importType = OnEnterImportVariablesState::ImportType::FromGlobal;
    import->_importedBlackboardKey = globalKey;
    import->_importedVariableKeys = {platform::Ref<CustomVariableKey<>>(score)};
    import->CheckoutEnter(self);
    EXPECT_TRUE(import->IsFinished());
    ASSERT_EQ(score->Get(Board()), score->Get(*global)) << "one variable object in both blackboards";
    std::vector<float> seen;
    // The listener is attached through the global blackboard while the write goes through the
    // actor's. Seeing 7 exactly once therefore shows that event and value belong to one object.
    score->Get(*global)->onVariableValueChanged().Add(nullptr, "seen",
                                                      [&](const float& v) { seen.push_back(v); });
    score->Get(Board())->SetValue(7.0f);
    EXPECT_EQ(score->Get(*global)->Value(), 7.0f);
    EXPECT_EQ(seen, (std::vector<float>{7.0f}));
}

TEST_F(SharingStatesTest, OfTwoEqualizeRulesIntoOneKeyTheSecondWins) {
    auto* first = Bind<floatCVK>(*global, "first", 1.0f);
    auto* second = Bind<floatCVK>(*global, "second", 2.0f);
    auto* target = Bind<floatCVK>(Board(), "target", 0.0f);
    auto* state = AddState<OnEnterEqualizeVariablesState>();
    // The order of this list decides the outcome: both rules write to the same target key, so the
    // rule for second is applied last and replaces what first put there.
    for (floatCVK* from : {first, second}) {
        EqualizeVariablesSetup setup;
        setup._importedBlackboardKey = globalKey;
        setup.FromKey = from;
        setup.ToKey = target;
        state->_setups.push_back(setup);
    }
    state->CheckoutEnter(self);
    // Target began with its own variable holding 0; it now returns the very object that second has
    // in the global blackboard.
    EXPECT_EQ(target->Get(Board()), second->Get(*global));
    EXPECT_TRUE(state->IsFinished());
}

TEST_F(SharingStatesTest, ASetupIsValidWithBothKeysOfOneValueType) {
    EqualizeVariablesSetup setup;
    std::string message;
    // ToKey is still empty here, which is reported with its own message before any types can be
    // compared.
    setup.FromKey = MakeKey<floatCVK>("from");
    EXPECT_FALSE(setup.ValidateOfSameType(message));
    EXPECT_EQ(message, "Both fields must be filled!");
    setup.ToKey = MakeKey<intCVK>("to");
    EXPECT_FALSE(setup.ValidateOfSameType(message));
    // Two different keys pass as long as their value types agree; float against int above did not.
    setup.ToKey = MakeKey<floatCVK>("same");
    EXPECT_TRUE(setup.ValidateOfSameType(message));
}

TEST_F(SharingStatesTest, TheReplacerTakesOnlyTheKeysTheOtherActorHas) {
    auto* other = MakeActor("Other");
    auto* shared = Bind<floatCVK>(other->VariableBlackboard(), "shared", 5.0f);
    // The same key gets a separate variable here, 0 against the other actor's 5, so the pointers
    // can only match later if the state replaced this one.
    Board().InsertVariable(*shared, shared->CreateVariable(0.0f));
    auto* kept = Bind<floatCVK>(Board(), "kept", 3.0f);
    // Taken before the entry, to prove that a key the other actor lacks keeps its original
    // variable object, although it is listed for replacement.
    IVariable<float>* ownKept = kept->Get(Board());
    auto* replacer = AddState<VariableReplacerState>();
    replacer->_otherActorCVK = Bind<ActorCVK>(Board(), "other", platform::Ref<Actor>(other));
    replacer->_replacedKeys = {platform::Ref<CustomVariableKey<>>(shared),
                               platform::Ref<CustomVariableKey<>>(kept)};
    replacer->CheckoutEnter(self);
    EXPECT_EQ(shared->Get(Board()), shared->Get(other->VariableBlackboard()));
    EXPECT_EQ(kept->Get(Board()), ownKept);
    EXPECT_TRUE(replacer->IsFinished());

    replacer->CheckoutExit();
    // Only the value is emptied; the variable under the key remains. The second entry must report
    // the null actor and still finish, so that a flow waiting on this state is not held up.
    replacer->_otherActorCVK->Get(Board())->SetValue(nullptr);
    replacer->CheckoutEnter(self);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"OtherActor is null " + replacer->ToString()}));
    EXPECT_TRUE(replacer->IsFinished());
}

TEST_F(SharingStatesTest, ExportedVariablesAreSharedListedOrAll) {
    auto* listed = Bind<floatCVK>(Board(), "listed", 1.0f);
    auto* unlisted = Bind<intCVK>(Board(), "unlisted", 2);
    auto* exporter = AddState<OnEnterExportVariablesState>();
    exporter->_targetBlackboardKey = globalKey;
    exporter->_exposedVariableKeys = {platform::Ref<CustomVariableKey<>>(listed)};
    exporter->CheckoutEnter(self);
    EXPECT_EQ(listed->Get(*global), listed->Get(Board()));
    EXPECT_FALSE(global->HasKey(*unlisted));
    exporter->CheckoutExit();
    // The list still names only the first key, so the arrival of unlisted below is owed to this
    // flag alone.
    exporter->_allVariables = true;
    exporter->CheckoutEnter(self);
    EXPECT_EQ(unlisted->Get(*global), unlisted->Get(Board()));
    EXPECT_TRUE(exporter->IsFinished());
}

TEST_F(SharingStatesTest, PublishedMainsLandInTheGlobalBlackboardTheLastOneStaying) {
    // The key is not bound to a blackboard here; the variable read from the global one below is
    // there because of the state.
    auto* key = MakeKey<IMainBehaviourCVK>("published");
    auto* push = AddState<PushMainToGlobalBlackboardState>();
    push->_mainBehaviourCVK = key;
    push->_bbKey = globalKey;
    push->CheckoutEnter(self);
    EXPECT_EQ(key->Get(*global)->Value().Get(), self);
    // Unlike the sharing states above, this one stays unfinished after its entry.
    EXPECT_FALSE(push->IsFinished());

    auto* relationKey = platform::DataAsset::Create<RelationKey>("Weapon");
    auto* relations = self->GetSceneObject()->AddComponent<RelationObject>();
    relations->_mainObject = self;
    self->_relationObject = relations;
    auto* relative = AddState<PushRelativeToGlobalBlackboardState>();
    relative->_relationKey = relationKey;
    relative->_mainBehaviourCVK = key;
    relative->_bbKey = globalKey;
    // Both rounds publish under the same key, so the second weapon has to take the place of the
    // first.
    for (const char* name : {"First", "Second"}) {
        auto* weapon = MakeActor(name);
        auto* theirs = weapon->GetSceneObject()->AddComponent<RelationObject>();
        theirs->_mainObject = weapon;
        // The list is assigned and not appended to, so the relation key leads to just one weapon
        // in each round.
        relations->_relationSetupList = {{relationKey, theirs}};
        auto* fresh = self->GetSceneObject()->AddComponent<RelationObject>();
        fresh->_mainObject = self;
        fresh->_relationSetupList = relations->_relationSetupList;
        self->_relationObject = fresh;
        relative->CheckoutEnter(self);
        relative->CheckoutExit();
        // Read after the exit, which shows that leaving the state does not withdraw the published
        // main.
        EXPECT_EQ(key->Get(*global)->Value().Get(), weapon);
    }
}

}  // namespace
}  // namespace varnel
