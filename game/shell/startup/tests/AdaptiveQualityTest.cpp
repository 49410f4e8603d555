/*
 * Feeds FPSAdaptiveQuality chosen ratings and frame rates and checks the pipeline, render scale
 * and rating that come out. Enter builds a component, writes its inputs to the board and enters
 * it; Step then lets simulated time pass, so the frame rate seen is the stored value and not the
 * real one. The three pipeline assets belong to the fixture and are shared by all the components a
 * test enters.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/mains/application/tests/ApplicationKit.h"
#include "game/shell/startup/AdaptiveQuality.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/RenderPipeline.h"

namespace qv {
namespace {

using platform::QualitySettings;
using platform::RenderPipelineAsset;

// Evaluates every second and settles for three after a change.
class AdaptiveQualityTest : public varnel::testing::ApplicationFixture {
  protected:
    AdaptiveQualityTest() {
        // The references make the loop fill the members themselves; a list of plain pointers would
        // hold copies.
        for (RenderPipelineAsset*& asset : {std::ref(high), std::ref(mid), std::ref(low)})
            asset = platform::DataAsset::Create<RenderPipelineAsset>("Pipeline");
    }
    // A fresh component entered with the variables holding these values.
    void Enter(int rating, float fps, bool enabled = true) {
        quality = platform::SceneObject::Create("Quality")->AddComponent<FPSAdaptiveQuality>();
        quality->_shadowResolution1024Asset = high;
        quality->_shadowResolution512Asset = mid;
        quality->_shadowResolution256Asset = low;
        quality->_interval.SetDuration(1.0f);
        quality->_changedInterval.SetDuration(3.0f);
        Hold(quality->_adaptiveQualityEnabled, "AdaptiveQuality", enabled);
        Hold(quality->_qualityRatingValue, "QualityRating", rating);
        Hold(quality->_latestFPS, "FPS", fps);
        // The variables live on the board and outlast one component: the first case below leaves a
        // rating of 700, so the next must write its own 900.
        board->Get<bool>(*Existing<varnel::boolCVK>("AdaptiveQuality"), false)->SetValue(enabled);
        board->Get<int>(*Existing<varnel::intCVK>("QualityRating"), false)->SetValue(rating);
        SetFps(fps);
        quality->CheckoutEnter(actor);
    }
    int StoredRating() { return Read<int, varnel::intCVK>("QualityRating"); }
    void SetFps(float fps) { board->Get<float>(*Existing<varnel::floatCVK>("FPS"), false)->SetValue(fps); }

    RenderPipelineAsset* high = nullptr;
    RenderPipelineAsset* mid = nullptr;
    RenderPipelineAsset* low = nullptr;
    FPSAdaptiveQuality* quality = nullptr;
};

TEST_F(AdaptiveQualityTest, TheFirstUpdateSetsTheRatingsPipelineAndScaleAndStepsTheRatingAtMostOnce) {
    struct Case {
        int rating;
        float fps;
        const char* pipeline;
        float scale;
        int after;
    };
    // Read the first row as: a rating of 800 selects the mid asset, 29 fps gives it a scale of
    // 0.6, and the rating drops one step to 700. At 56 fps 900 climbs to 1000, while 700 stays put
    // even at 10 fps. A rating of 0 ends at 1000 on the high asset.
    const Case cases[] = {
        {800, 29.0f, "512", 0.6f, 700},  {900, 56.0f, "512", 0.75f, 1000},
        {700, 55.0f, "256", 0.6f, 700},  {1000, 47.5f, "1024", 0.8f, 1000},
        {700, 10.0f, "256", 0.5f, 700},  {1000, 30.0f, "1024", 0.75f, 900},
        {0, 60.0f, "1024", 0.85f, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rating) + " at " + std::to_string(c.fps));
        // Cleared for each case, as the first two both expect the mid asset and the second would
        // otherwise pass on the first one's switch.
        QualitySettings::SetRenderPipeline(nullptr);
        Enter(c.rating, c.fps);
        // Half a second is shorter than the interval, so this also shows that the first evaluation
        // does not wait for it.
        Step(1, 0.5f);
        RenderPipelineAsset* expected = std::string(c.pipeline) == "1024"  ? high
                                        : std::string(c.pipeline) == "512" ? mid
                                                                           : low;
        EXPECT_EQ(QualitySettings::RenderPipeline(), expected);
        EXPECT_FLOAT_EQ(expected->renderScale, c.scale);
        EXPECT_EQ(StoredRating(), c.after);
        EXPECT_EQ(static_cast<int>(quality->Rating()), c.after);
        // Left before the next case enters its own component, or both would act on the same
        // variables.
        quality->CheckoutExit();
    }
}

TEST_F(AdaptiveQualityTest, AfterAChangeTheNextEvaluationWaitsForTheSettlingTimeAndOneInterval) {
    Enter(800, 29.0f);
    Step(1, 0.25f);
    ASSERT_EQ(StoredRating(), 700);
    EXPECT_TRUE(quality->IsChanged());
    SetFps(40.0f);
    // 3 s of settling; the interval runs on in the frame the settling ends, so the Medium row is
    // first evaluated 1 s after that frame began.
    Step(14, 0.25f);
    EXPECT_EQ(QualitySettings::RenderPipeline(), mid);
    // The twelfth quarter-second frame ends the settling and began at 2.75 s, so the evaluation is
    // due at 3.75 s: the fourteen frames above stop just short of it and this one reaches it.
    Step(1, 0.25f);
    EXPECT_EQ(QualitySettings::RenderPipeline(), low);
    EXPECT_FLOAT_EQ(low->renderScale, 0.54f);
    // Taken after the switch to the low asset and compared as a difference, so earlier switches do
    // not matter.
    const int switches = QualitySettings::PipelineSwitchCount();
    Step(2, 0.5f);
    EXPECT_EQ(QualitySettings::PipelineSwitchCount(), switches) << "the same asset is not switched to again";
}

TEST_F(AdaptiveQualityTest, ALowRatingOrADisabledAdaptationTouchesNothing) {
    for (bool lowRating : {true, false}) {
        QualitySettings::SetRenderPipeline(nullptr);
        // The loop variable is also the enabled switch: first 600 with adaptation on, then 800
        // with it off. Each round thus has one reason alone to hold still at a frame rate as low
        // as 10.
        Enter(lowRating ? 600 : 800, 10.0f, lowRating);
        Step(6, 0.5f);
        EXPECT_EQ(QualitySettings::RenderPipeline(), nullptr);
        EXPECT_EQ(StoredRating(), lowRating ? 600 : 800);
        for (RenderPipelineAsset* asset : {high, mid, low}) EXPECT_EQ(asset->renderScale, 1.0f);
        quality->CheckoutExit();
    }
}

// In the table above 30 fps already takes 1000 down to 900, so three seconds at 20 fps would show
// if evaluations went on. The 0.8 is what the one evaluation at 47.5 fps left.
TEST_F(AdaptiveQualityTest, LeavingStopsTheEvaluations) {
    Enter(1000, 47.5f);
    Step(1, 0.5f);
    quality->CheckoutExit();
    SetFps(20.0f);
    Step(6, 0.5f);
    EXPECT_EQ(StoredRating(), 1000);
    EXPECT_FLOAT_EQ(high->renderScale, 0.8f);
}

}  // namespace
}  // namespace qv
