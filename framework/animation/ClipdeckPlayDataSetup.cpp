/*
 * Turns the authored template into play data instances, fresh or pooled, and loads its root-motion
 * curves. The fresh path copies the template and gives the copy event windows of its own. The
 * pooled path looks up the dictionary by setup address, and the pools make their new objects
 * through that same fresh path. Curves are written to the template, so they have to be set before
 * the instances that should carry them are made.
 */
#include "framework/animation/ClipdeckPlayDataSetup.h"

namespace varnel {

std::unique_ptr<ClipdeckPlayData> ClipdeckPlayDataSetup::CreatePlayDataInstance() const {
    std::unique_ptr<ClipdeckPlayData> instance = _clipdeckPlayData.CreateInstanceCopy();
    // The setup's flag replaces whatever the template's own UseCustomRootMotion held.
    instance->UseCustomRootMotion = PlayDataUsesCustomRootMotion;
    EventWindowTable windows;
    // Setups without a key are skipped. Setups sharing a key go into one list in authored order,
    // so two under the same key give a list of two.
    for (const auto& setup : _clipdeckPlayData._eventSetups) {
        if (!setup.Key) continue;
        windows[setup.Key.Get()].push_back(setup.GetInitializedEventWindowInstance());
    }
    if (!windows.empty()) instance->SetEventWindows(std::move(windows));
    return instance;
}

ClipdeckPlayData* ClipdeckPlayDataSetup::GetPooledInstance() {
    return ClipdeckPlayDataPoolDictionary::Retrieve(this);
}

void ClipdeckPlayDataSetup::ReturnPooledInstance(ClipdeckPlayData* playData) {
    ClipdeckPlayDataPoolDictionary::Return(this, playData);
}

void ClipdeckPlayDataSetup::ExtractRootMotionCurves(const std::string& propertyNameMustContain) {
    // Without the tool hook the stored curves stay as they were.
    if (editorExtractRootMotionCurves)
        RootMotionCurveData.Curves = editorExtractRootMotionCurves(*this, propertyNameMustContain).Curves;
}

void ClipdeckPlayDataSetup::SetCurvesToPlayData(const std::string& rootTName, const std::string& rootQName) {
    ClipdeckPlayData& data = _clipdeckPlayData;
    for (const CurveDataEntry& entry : RootMotionCurveData.Curves) {
        data.HasRootMotionData = true;
        float factor = 1.0f;
        // The first magnitude with the entry's ID decides, and zero counts as unset: a key value
        // of 0.5 becomes 1.0 with magnitude 2 and stays 0.5 with magnitude 0.
        for (const MagnitudeEntry& magnitude : Magnitudes) {
            if (magnitude.ID != entry.ID) continue;
            if (magnitude.Magnitude != 0.0f) factor = magnitude.Magnitude;
            break;
        }
        // Scaling works on new keys and leaves the stored curve alone, so running this again does
        // not compound the factor.
        std::vector<platform::Keyframe> keys;
        keys.reserve(entry.Curve.Keys().size());
        for (const platform::Keyframe& key : entry.Curve.Keys())
            keys.push_back({key.time, key.value * factor});
        platform::AnimationCurve curve(std::move(keys));
        // Created on first use, so a setup without translation curves keeps CustomRootT empty; the
        // rotation helper below does the same.
        auto t = [&]() -> CurveVector3& {
            if (!data.CustomRootT) data.CustomRootT.emplace();
            return *data.CustomRootT;
        };
        auto q = [&]() -> CurveQuaternion& {
            if (!data.CustomRootQ) data.CustomRootQ.emplace();
            return *data.CustomRootQ;
        };
        const std::string& id = entry.ID;
        // With rootTName "Root" the ID "Root.x" fills the X translation. An ID that matches none
        // of the seven names has its curve dropped.
        if (id == rootTName + ".x") {
            t().X = std::move(curve);
        } else if (id == rootTName + ".y") {
            t().Y = std::move(curve);
        } else if (id == rootTName + ".z") {
            t().Z = std::move(curve);
        } else if (id == rootQName + ".x") {
            q().X = std::move(curve);
        } else if (id == rootQName + ".y") {
            q().Y = std::move(curve);
        } else if (id == rootQName + ".z") {
            q().Z = std::move(curve);
        } else if (id == rootQName + ".w") {
            q().W = std::move(curve);
        }
    }
}

void ClipdeckPlayDataPoolDictionaryInitializer::Awake() {
    std::vector<ClassPoolInitializeArgs<ClipdeckPlayDataSetup*, ClipdeckPlayData>> args;
    for (const InitializeArgs& entry : _initializeArgs) {
        ClassPoolInitializeArgs<ClipdeckPlayDataSetup*, ClipdeckPlayData> pool;
        pool.Key = entry.Key.Get();
        pool.InitialCount = entry.InitialCount;
        // The pool takes ownership through unique pointers while the authored list holds values,
        // so each object is copied.
        for (const ClipdeckPlayData& made : entry.AlreadyInstantiatedObjects)
            pool.AlreadyInstantiatedObjects.push_back(std::make_unique<ClipdeckPlayData>(made));
        args.push_back(std::move(pool));
    }
    ClipdeckPlayDataPoolDictionary::Initialize(std::move(args));
}

}  // namespace varnel
