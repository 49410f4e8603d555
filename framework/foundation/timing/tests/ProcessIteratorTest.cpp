#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/timing/ProcessIterator.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/LogCapture.h"

namespace {

using varnel::ProcessIterator;

std::vector<std::string>& Runs() {
    static std::vector<std::string> runs;
    return runs;
}

// A step that notes its name when run.
class NamedStep final : public platform::DataAsset, public varnel::IIteratedProcess {
  public:
    void OnIteratedProcess() override { Runs().push_back(Name()); }
};

class ProcessIteratorTest : public ::testing::Test {
  protected:
    ProcessIteratorTest() { Runs().clear(); }
    static NamedStep* Step(const std::string& name) { return platform::DataAsset::Create<NamedStep>(name); }
};

TEST_F(ProcessIteratorTest, RunsItsStepsInOrderAndNestedListsInPlace) {
    auto* inner = platform::DataAsset::Create<ProcessIterator>("Inner");
    inner->AddIteratedProcess(Step("b"));
    inner->AddIteratedProcess(Step("c"));
    auto* outer = platform::DataAsset::Create<ProcessIterator>("Outer");
    outer->AddIteratedProcess(Step("a"));
    outer->AddIteratedProcess(inner);
    outer->AddIteratedProcess(Step("d"));
    outer->ProcessAll();
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "d"}), Runs());
    Runs().clear();
    outer->OnIteratedProcess();
    EXPECT_EQ(4u, Runs().size());
}

TEST_F(ProcessIteratorTest, AListThatReachesItselfIsReportedNotRunForEver) {
    platform::testing::LogCapture log;
    auto* loop = platform::DataAsset::Create<ProcessIterator>("Loop");
    loop->AddIteratedProcess(Step("a"));
    loop->AddIteratedProcess(loop);
    loop->ProcessAll();
    EXPECT_EQ((std::vector<std::string>{"a"}), Runs());
    EXPECT_EQ((std::vector<std::string>{
                  "ProcessIterator Loop reaches itself through its list and is not run again."}),
              log.Errors());
    loop->ProcessAll();  // the guard is released after each run
    EXPECT_EQ(2u, Runs().size());
}

TEST_F(ProcessIteratorTest, TheListIsSavedThroughItsTextAndObjects) {
    NamedStep* a = Step("a");
    NamedStep* b = Step("b");
    auto* saved = platform::DataAsset::Create<ProcessIterator>("Saved");
    saved->AddIteratedProcess(a);
    saved->AddIteratedProcess(b);
    saved->OnBeforeSave();
    EXPECT_FALSE(saved->SerializedJson().empty());
    ASSERT_EQ(2u, saved->SerializedObjects().size());
    EXPECT_EQ(a, saved->SerializedObjects()[0].Get());
    EXPECT_EQ(b, saved->SerializedObjects()[1].Get());

    ProcessIterator loaded(*saved);  // the saved fields, as the engine reads them back
    loaded.OnAfterLoad();
    ASSERT_EQ(2u, loaded.IteratedProcesses().size());
    EXPECT_EQ(a, loaded.IteratedProcesses()[0].Get());
    EXPECT_EQ(b, loaded.IteratedProcesses()[1].Get());

    // Loading rebuilds the list from the saved fields, dropping what was added since.
    saved->AddIteratedProcess(Step("c"));
    saved->OnAfterLoad();
    ASSERT_EQ(2u, saved->IteratedProcesses().size());
    EXPECT_EQ(a, saved->IteratedProcesses()[0].Get());
    EXPECT_EQ(b, saved->IteratedProcesses()[1].Get());
}

}  // namespace
