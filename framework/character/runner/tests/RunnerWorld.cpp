/*
 * Builds the small world the runner tests work in: a "Hero" user with a pool keeper, a blackboard
 * and the data sets a runner needs, plus templates for it to start. The user is initialised first,
 * then gets its relation data, running list and dictionary, and last the runner, whose two request
 * keys are set by then. A started child adds its own data when it is initialised and writes to a
 * journal when it begins, so a test can check the order of wiring and beginning.
 */
#include "framework/character/runner/tests/RunnerWorld.h"

#include <memory>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/mains/datasets/MBDataSetRegistry.h"
#include "platform/objects/DataAsset.h"

namespace varnel::testing {

// Writes "begin wired" only if the child has both a user in its used-main data and a parent
// transform at this moment; with either missing the entry is plain "begin". Without a journal
// nothing is written.
void RunnableChild::Begin() {
    TickingActor::Begin();
    if (journal)
        journal->push_back(used.User() && GetSceneObject()->GetTransform().Parent() ? "begin wired"
                                                                                    : "begin");
}

void RunnableChild::InitializeAction() {
    TickingActor::InitializeAction();
    MBDataSetRegistry<KespMainUsedMainDataSet>::AddData(*this, used);
    MBDataSetRegistry<KespRelationDataSet>::AddData(*this, relations);
}

RunnerWorld::RunnerWorld() {
    platform::SceneObject* object = platform::SceneObject::Create("Hero");
    user = object->AddComponent<RunnerUser>();
    auto* keeper = platform::SceneObject::Create("Pool")->AddComponent<PMDefaultHandledGameObjectPool>();
    keeper->DefaultFactory = std::make_shared<DefaultGameObjectPoolFactory>();
    user->pool = keeper;
    user->SetVariableBlackboard(object->AddComponent<ConfigurableBlackboard>());
    user->InitializeIfNot();
    startKey = platform::DataAsset::Create<RodiEventKey>("StartMain",
                                                         [](RodiEventKey& key) { key.SetID("StartMain"); });
    cancelKey = platform::DataAsset::Create<RodiEventKey>("CancelMain",
                                                          [](RodiEventKey& key) { key.SetID("CancelMain"); });
    runner._requestStartMain._eventKey = startKey;
    runner._requestCancelMain._eventKey = cancelKey;
    MBDataSetRegistry<KespRelationDataSet>::AddData(*user, userRelations);
    MBDataSetRegistry<RodiRunningMainListDataSet>::AddData(*user, list);
    MBDataSetRegistry<RodiRunningMainDictionaryDataSet>::AddData(*user, dictionary);
    MBDataSetRegistry<RodiDelegatedMainRunnerDataSet>::AddData(*user, runner);
}

// The name serves twice, as template name and as prefab ID, so a test can address the child in the
// runner's requests by the name it gave.
platform::Template* RunnerWorld::ChildTemplate(const std::string& name) {
    platform::Template* made = platform::Template::Create(name);
    made->Root()->AddComponent<RunnableChild>();
    made->Root()->AddComponent<GOPoolMember>()->SetPrefabID(name);
    return made;
}

std::vector<std::string> RunnerWorld::Running() {
    std::vector<std::string> names;
    for (const RunningMainRef& child : list.List()) {
        // A null entry is kept as "None" instead of being skipped, so the result has the same
        // length and order as the running list.
        const std::string name = child ? child->GetSceneObject()->Name() : std::string("None");
        names.push_back(name);
    }
    return names;
}

}  // namespace varnel::testing
