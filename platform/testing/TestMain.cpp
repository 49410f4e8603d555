#include <gtest/gtest.h>

#include "platform/core/StaticReset.h"

namespace {

// Every test starts from a clean process state.
class ResetListener final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { platform::StaticReset::ResetAll(); }
    void OnTestEnd(const ::testing::TestInfo&) override { platform::StaticReset::ResetAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener());
    return RUN_ALL_TESTS();
}
