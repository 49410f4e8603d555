/*
 * Steers render scale and quality rating from the measured frame rate, using one table row per
 * rating. Entering the state loads the stored rating and starts updates; each update runs one of
 * two timers, and when the evaluation timer ends, Evaluate sets the scale and may move the rating
 * by one step. A step starts the settling timer, which holds back the evaluation timer until it
 * has run out.
 */
#include "game/shell/startup/AdaptiveQuality.h"

#include "platform/math/Mathf.h"

namespace qv {

namespace {
// The scale runs from scaleFrom at the floor rate to scaleTo at kCeiling. Neighbouring rows share
// an end value, such as 0.68 for High and VeryHigh, so a step up does not jump in scale. Where
// canGoDown or canGoUp is false, the matching target is just a filler.
struct Row {
    RenderQualityRating rating;
    float scaleFrom;
    float scaleTo;
    float floor;
    bool canGoDown;
    bool canGoUp;
    RenderQualityRating down;
    RenderQualityRating up;
};
constexpr float kCeiling = 55.0f;
using R = RenderQualityRating;
constexpr Row kRows[] = {
    {R::Medium, 0.5f, 0.6f, 30.0f, false, true, R::Medium, R::High},
    {R::High, 0.6f, 0.68f, 30.0f, true, true, R::Medium, R::VeryHigh},
    {R::VeryHigh, 0.68f, 0.75f, 35.0f, true, true, R::High, R::Maximum},
    {R::Maximum, 0.75f, 0.85f, 40.0f, true, false, R::VeryHigh, R::Maximum},
};
}  // namespace

void FPSAdaptiveQuality::OnBBMainEnter() {
    _adaptiveQualityEnabled.Get(VariableBlackboard());
    _qualityRatingValue.Get(VariableBlackboard());
    if (_qualityRatingValue.Value() == 0)
        _qualityRatingValue.SetValue(static_cast<int>(RenderQualityRating::Maximum));
    // The variable is read only on entry. Later steps are written to it, but a value set from
    // elsewhere takes effect at the next entry.
    _renderQualityRating = static_cast<RenderQualityRating>(_qualityRatingValue.Value());
    // Starts the timer as finished, so the first enabled update evaluates at once.
    _interval.SetFinishedForward();
    _latestFPS.Get(VariableBlackboard());
    SubscribeUpdate();
}

void FPSAdaptiveQuality::OnUpdate() {
    if (!_adaptiveQualityEnabled.Value()) return;
    if (_isChanged) {
        _changedInterval.Tick();
        if (!_changedInterval.IsFinished()) return;
        // Rewound here for the next change. The evaluation timer only now starts to run, so with
        // the default times the next evaluation comes about 3 + 1 seconds after a step.
        _changedInterval.Reset();
        _isChanged = false;
    }
    _interval.Tick();
    if (!_interval.IsFinished()) return;
    Evaluate(_latestFPS.Value());
    _interval.Reset();
}

void FPSAdaptiveQuality::Evaluate(float fps) {
    for (const Row& row : kRows) {
        if (row.rating != _renderQualityRating) continue;
        platform::RenderPipelineAsset* asset = row.rating == R::Medium    ? _shadowResolution256Asset.Get()
                                               : row.rating == R::Maximum ? _shadowResolution1024Asset.Get()
                                                                          : _shadowResolution512Asset.Get();
        // Without an asset the scale is skipped, yet the rating below can still move.
        if (asset) {
            if (platform::QualitySettings::RenderPipeline() != asset)
                platform::QualitySettings::SetRenderPipeline(asset);
            // High at 40 frames a second: (40 - 30) / (55 - 30) = 0.4, so the scale is 0.6 + 0.4 *
            // 0.08 = 0.632. Rates outside the range are clamped to its ends.
            asset->renderScale =
                platform::Mathf::Lerp(row.scaleFrom, row.scaleTo,
                                      platform::Mathf::Clamp01((fps - row.floor) / (kCeiling - row.floor)));
        }
        // Both comparisons are strict, so exactly the floor or exactly 55 keeps the rating. The
        // new rating's asset and scale are applied at the next evaluation, not here.
        RenderQualityRating next = row.rating;
        if (row.canGoDown && fps < row.floor) {
            next = row.down;
        } else if (row.canGoUp && fps > kCeiling) {
            next = row.up;
        }
        if (next != row.rating) {
            _renderQualityRating = next;
            _qualityRatingValue.SetValue(static_cast<int>(next));
            _isChanged = true;
        }
        return;
    }
}

}  // namespace qv
