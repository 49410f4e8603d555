#pragma once

#include <string>
#include <vector>

#include "framework/character/runner/RodiDelegatedMainRunnerDataSet.h"
#include "framework/character/tests/CharacterWorld.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "framework/mains/datasets/KespRelationDataSet.h"
#include "framework/mains/tests/TickingActor.h"
#include "platform/objects/Template.h"

namespace varnel::testing {

// A child main that installs its used-main and relation data when it is initialised.
class RunnableChild : public platform::Cloneable<RunnableChild, TickingActor> {
  public:
    RunnableChild() = default;
    RunnableChild(const RunnableChild& o) : Cloneable(o) {}
    KespMainUsedMainDataSet used;
    KespRelationDataSet relations;
    // Told about the begin, and whether the child was wired by then; not copied.
    Journal* journal = nullptr;
    void Begin() override;

  protected:
    void InitializeAction() override;
};

// A user main that hands out copies of templates.
class RunnerUser : public platform::Cloneable<RunnerUser, TickingActor> {
  public:
    IGameObjectPoolKeeper* GOPool() override { return pool; }
    IGameObjectPoolKeeper* pool = nullptr;
};

// A user main carrying a runner, its running list and dictionary and relation data; the runner
// answers its keyed requests at "StartMain" and "CancelMain".
class RunnerWorld : public DataKeeper, public platform::testing::WorldFixture {
  protected:
    RunnerWorld();
    // A template of a runnable child whose pool identifier is its name.
    platform::Template* ChildTemplate(const std::string& name);
    // The running children by name, oldest first.
    std::vector<std::string> Running();

    RunnerUser* user = nullptr;
    RodiRunningMainListDataSet& list = Keep<RodiRunningMainListDataSet>();
    RodiRunningMainDictionaryDataSet& dictionary = Keep<RodiRunningMainDictionaryDataSet>();
    KespRelationDataSet& userRelations = Keep<KespRelationDataSet>();
    RodiDelegatedMainRunnerDataSet& runner = Keep<RodiDelegatedMainRunnerDataSet>();
    RodiEventKey* startKey = nullptr;
    RodiEventKey* cancelKey = nullptr;
    Journal journal;
};

}  // namespace varnel::testing
