/*
 * Checks that a toast fades out while game time stands still and that a new toast starts the fade
 * over.
 */
#include <gtest/gtest.h>

#include "game/common/GameTip.h"
#include "game/meta/tests/MetaWorld.h"
#include "platform/objects/Time.h"

namespace qv {
namespace {

class QRBUIManagerTest : public testing::MetaWorld {};

TEST_F(QRBUIManagerTest, ASecondToastRestartsBothFadesFromFullOpacityInUnscaledTime) {
    EXPECT_EQ(tip->infoText->color.a, 0.0f) << "hidden from the start";
    EXPECT_EQ(tip->bg->color.a, 0.0f);
    // With game time stopped, the fade can advance only on unscaled time.
    platform::Time::SetTimeScale(0.0f);
    GameTip::ShowTip("first");
    Step(60, 0.025f);  // half way
    const float half = tip->infoText->color.a;
    EXPECT_NEAR(half, 0.5f, 0.02f);
    EXPECT_NEAR(tip->bg->color.a, 0.5f, 0.02f);
    GameTip::ShowTip("second");
    EXPECT_EQ(tip->infoText->GetText(), "second");
    EXPECT_EQ(tip->infoText->color.a, 1.0f);
    Step(60, 0.025f);
    // A first fade still running would have reached zero by now, 3 s after it began.
    EXPECT_NEAR(tip->infoText->color.a, 0.5f, 0.02f) << "the first fade no longer runs";
    // One frame more than half the fade, so rounding in the summed steps cannot leave a remainder.
    Step(61, 0.025f);
    EXPECT_EQ(tip->infoText->color.a, 0.0f);
    EXPECT_EQ(tip->bg->color.a, 0.0f);
}

}  // namespace
}  // namespace qv
