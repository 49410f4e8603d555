/*
 * Checks the nodes that invoke action keys on one invokable, on an object, on a list of objects
 * and on a list held by a global blackboard variable. Invokable components write each call to a
 * journal shared through the fixture, while a FlowProbe fires "In" and reports which outputs were
 * called. Most tests therefore compare two records, who was invoked and whether the flow went on,
 * and some also look at the log. The second fixture adds a registered blackboard and its keys to
 * the first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/foundation/collections/IList.h"
#include "framework/graph/nodes/ActionNodes.h"
#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "framework/graph/nodes/tests/SavedNodeCheck.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Names = std::vector<std::string>;
using platform::SceneObject;
using ObjectRef = platform::Ref<SceneObject>;
using ObjectList = VectorList<ObjectRef>;
using ObjectListRef = std::shared_ptr<IList<ObjectRef>>;

// Journals "<component>:<key>" for every key it is invoked with, then runs its reaction.
class Invokable : public platform::Cloneable<Invokable, platform::Component>, public IActionKeyInvokable {
  public:
    void Invoke(ActionKey<>& key) override {
        // Written before the reaction runs, so the journal keeps the order of the calls even when
        // a reaction changes the list being walked.
        journal->push_back(label + ":" + key.Name());
        // Calling an empty std::function throws, and most invokables here have no reaction.
        if (reaction) reaction();
    }

    std::string label;
    testing::Journal journal;
    std::function<void()> reaction;
};

class ActionNodesTest : public platform::testing::WorldFixture {
  protected:
    // All invokables get the same journal, so their entries come out in one common order. Invoke
    // dereferences it, so an Invokable added by other means needs its journal set too.
    Invokable* AddInvokable(SceneObject& object, const std::string& label) {
        auto* invokable = object.AddComponent<Invokable>();
        invokable->label = label;
        invokable->journal = journal;
        return invokable;
    }
    // The object's name is also the label, so target A shows up in the journal as "A:Open".
    SceneObject* Target(const std::string& name) {
        SceneObject* object = SceneObject::Create(name);
        AddInvokable(*object, name);
        return object;
    }

    testing::GraphRig rig;
    testing::Journal journal = std::make_shared<std::vector<std::string>>();
    ActionKey<>* open = platform::DataAsset::Create<ActionKey<>>("Open");
};

TEST_F(ActionNodesTest, PortsTitlesAndRegistrationComeAsSaved) {
    const char* action = "Varnel/Action";
    // Each row holds the registered name, the port names, the title and the category.
    testing::ExpectSavedNodes(rig.graph(),
                              {
                                  {"InvokeActionKeyNode",
                                   {"Out", "In", "IActionInvokable", "Invoked Action"},
                                   "Invoke Action Key",
                                   action},
                                  {"InvokeActionOnGameObject",
                                   {"Out", "In", "Action Key", "Game Object"},
                                   "Invoke Action On Game Object",
                                   action},
                                  {"InvokeActionOnGameObjectList",
                                   {"Out", "In", "Action Key", "GameObject List"},
                                   "Invoke Action On Game Object List",
                                   action},
                                  {"InvokeActionOnListGameObject",
                                   {"Out Invoked", "Blackboard Key", "Action", "ListGameObjectCVK", "In"},
                                   "Invoke Action On List Game Object",
                                   action},
                              });
}

TEST_F(ActionNodesTest, OneInvokableAndEveryInvokableOfAnObjectAreInvokedInComponentOrder) {
    SceneObject* door = SceneObject::Create("Door");
    Invokable* lock = AddInvokable(*door, "lock");
    AddInvokable(*door, "hinge");
    auto& single = rig.graph().AddNode<InvokeActionKeyNode>();
    // Only the lock is wired in, so the hinge on the same door must stay out of the journal for
    // this node.
    testing::Input<platform::InterfaceRef<IActionKeyInvokable>>(single, "IActionInvokable").SetValue(lock);
    testing::Input<ActionKeyRef>(single, "Invoked Action").SetValue(open);
    auto& onObject = rig.graph().AddNode<InvokeActionOnGameObject>();
    testing::Input<ActionKeyRef>(onObject, "Action Key").SetValue(open);
    testing::Input<ObjectRef>(onObject, "Game Object").SetValue(door);
    testing::FlowProbe singles(rig.graph(), single, {"Out"});
    testing::FlowProbe objects(rig.graph(), onObject, {"Out"});

    singles.Fire("In");
    EXPECT_EQ(singles.Take(), Names{"Out"});
    EXPECT_EQ(*journal, Names{"lock:Open"});
    journal->clear();
    objects.Fire("In");
    EXPECT_EQ(objects.Take(), Names{"Out"});
    EXPECT_EQ(*journal, (Names{"lock:Open", "hinge:Open"}));

    journal->clear();
    testing::Input<ObjectRef>(onObject, "Game Object").SetValue(SceneObject::Create("Wall"));
    objects.Fire("In");
    EXPECT_EQ(objects.Take(), Names{"Out"}) << "an object without invokables only passes the flow on";
    EXPECT_TRUE(journal->empty());

    testing::Input<ObjectRef>(onObject, "Game Object").SetValue(nullptr);
    objects.Fire("In");
    EXPECT_TRUE(objects.Take().empty()) << "no object stops the flow";
    // The count covers the whole test: the one entry belongs to the missing object, and the
    // earlier steps, the bare wall included, logged nothing.
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(ActionNodesTest, AListIsWalkedAsItWasWhenTheFlowCameIn) {
    SceneObject* a = Target("A");
    SceneObject* b = Target("B");
    SceneObject* c = Target("C");
    auto list = std::make_shared<ObjectList>(std::vector<ObjectRef>{a, b});
    // A's reaction takes A out and puts C at the end.
    a->GetComponent<Invokable>()->reaction = [&] {
        // This turns [A, B] into [B, C] while A is being handled. A walk over the live list would
        // find C at index 1 and skip B; a walk over a copy still visits A, then B.
        list->Remove(a);
        list->Add(c);
    };
    auto& node = rig.graph().AddNode<InvokeActionOnGameObjectList>();
    testing::Input<ActionKeyRef>(node, "Action Key").SetValue(open);
    testing::Input<ObjectListRef>(node, "GameObject List").SetValue(list);
    testing::FlowProbe flows(rig.graph(), node, {"Out"});

    flows.Fire("In");
    EXPECT_EQ(flows.Take(), Names{"Out"});
    EXPECT_EQ(*journal, (Names{"A:Open", "B:Open"})) << "no member skipped, none added midway";

    journal->clear();
    // An empty list is not a failure: nobody is invoked and the flow still leaves by "Out".
    testing::Input<ObjectListRef>(node, "GameObject List").SetValue(std::make_shared<ObjectList>());
    flows.Fire("In");
    EXPECT_EQ(flows.Take(), Names{"Out"});
    EXPECT_TRUE(journal->empty());
}

class ListGameObjectTest : public ActionNodesTest {
  protected:
    // The member initialisers below run before this body, so the keys and the node already exist
    // when they are wired together here.
    ListGameObjectTest() {
        board = SceneObject::Create("Level")->AddComponent<ConfigurableBlackboard>();
        // The node is given only the key, so it can reach the board only through this
        // registration.
        GlobalBlackboardKeeper::Add(*boardKey, *board);
        testing::Input<platform::Ref<BlackboardKey>>(node, "Blackboard Key").SetValue(boardKey);
        testing::Input<ActionKeyRef>(node, "Action").SetValue(open);
        testing::Input<platform::Ref<IListGameObjectCVK>>(node, "ListGameObjectCVK").SetValue(listKey);
    }

    BlackboardKey* boardKey = platform::DataAsset::Create<BlackboardKey>(
        "Level", [](BlackboardKey& key) { key._blackboardId = "Level"; });
    // The asset name "Targets" and the id "targets" differ in case, which shows that the log
    // message expected further down uses the asset name.
    IListGameObjectCVK* listKey = platform::DataAsset::Create<IListGameObjectCVK>(
        "Targets", [](IListGameObjectCVK& key) { key._id = "targets"; });
    ConfigurableBlackboard* board = nullptr;
    InvokeActionOnListGameObject& node = rig.graph().AddNode<InvokeActionOnListGameObject>();
    // Declared after node because members are initialised in declaration order and the probe needs
    // the node.
    testing::FlowProbe flows{rig.graph(), node, {"Out Invoked"}};
};

TEST_F(ListGameObjectTest, TheListOfAGlobalVariableIsInvokedInOrder) {
    auto list = std::make_shared<ObjectList>(std::vector<ObjectRef>{Target("A"), Target("B")});
    // The conversion to ObjectListRef shares the same list under its interface type; nothing is
    // copied.
    board->InsertVariable(*listKey, listKey->CreateVariable(ObjectListRef(list)));
    flows.Fire("In");
    EXPECT_EQ(flows.Take(), Names{"Out Invoked"});
    EXPECT_EQ(*journal, (Names{"A:Open", "B:Open"}));
    EXPECT_TRUE(log.Entries().empty());
}

// The board is registered but the variable was never inserted. That costs one log line and no
// invocation, unlike a missing blackboard, which ends the flow.
TEST_F(ListGameObjectTest, AMissingVariableIsReportedAndTheFlowGoesOn) {
    flows.Fire("In");
    EXPECT_EQ(flows.Take(), Names{"Out Invoked"});
    EXPECT_EQ(log.Messages(),
              Names{"Targets (IListGameObjectCVK) didn't exist in blackboard at scheduled flow"});
}

TEST_F(ListGameObjectTest, AnUnregisteredBlackboardStopsTheFlowWithOneLine) {
    // Undoes the constructor's registration, so the key no longer leads to a board although the
    // component still exists.
    GlobalBlackboardKeeper::Remove(*boardKey);
    flows.Fire("In");
    EXPECT_TRUE(flows.Take().empty());
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(journal->empty());
}

}  // namespace
}  // namespace varnel
