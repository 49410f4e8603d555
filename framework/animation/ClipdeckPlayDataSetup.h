/*
 * Holds a play data template beside the curves and magnitudes used to fill it, and connects it to
 * pooling. The setup's address is the pool key, so a pool that needs another object calls back
 * into the setup that keys it. The initializer component describes which pools to create and
 * passes them to the dictionary in Awake. Authored data sits in separate base structs, which the
 * copy constructors pass on as a whole.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/animation/ClipdeckPlayData.h"
#include "framework/foundation/pools/ClassPool.h"
#include "platform/math/AnimationCurve.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

class ClipdeckPlayDataSetup;

// Scales the curve entry with the same ID; zero means no scaling.
struct MagnitudeEntry {
    std::string ID;
    float Magnitude = 0.0f;
};

// The ID is a property name with its axis suffix, such as the translation name followed by ".x".
struct CurveDataEntry {
    std::string ID;
    platform::AnimationCurve Curve;
};

struct RootMotionCurveData {
    std::vector<CurveDataEntry> Curves;
};

struct ClipdeckPlayDataSetupAuthored {
    ClipdeckPlayData _clipdeckPlayData;
    std::vector<MagnitudeEntry> Magnitudes;
    // The member has the same name as its type, so the type must be written with its namespace
    // inside this struct.
    varnel::RootMotionCurveData RootMotionCurveData;
    bool PlayDataUsesCustomRootMotion = false;
    // Installed by authoring tools; empty while playing.
    std::function<varnel::RootMotionCurveData(ClipdeckPlayDataSetup&, const std::string&)>
        editorExtractRootMotionCurves;
};

// The authored template of a play data; every user takes its own instance from here, made anew or
// from the setup's pool.
class ClipdeckPlayDataSetup final : public platform::Cloneable<ClipdeckPlayDataSetup, platform::DataAsset>,
                                    public ClipdeckPlayDataSetupAuthored {
  public:
    ClipdeckPlayDataSetup() = default;
    // The template goes through the play data's own copy constructor, so its subscriptions and
    // running play are not carried over.
    ClipdeckPlayDataSetup(const ClipdeckPlayDataSetup& other)
        : platform::Cloneable<ClipdeckPlayDataSetup, platform::DataAsset>(other),
          ClipdeckPlayDataSetupAuthored(other) {}

    // Hands out the template itself, not an instance; changes made through it are meant for
    // instances created later.
    ClipdeckPlayData& PlayData() { return _clipdeckPlayData; }
    platform::AnimationTransition* AssetTransition() const { return _clipdeckPlayData.ClipdeckTransition(); }
    ClipdeckPlayDataSetup& Self() { return *this; }

    // A copy of the template that tracks its own initialised copies of the template's windows.
    std::unique_ptr<ClipdeckPlayData> CreatePlayDataInstance() const;
    // The sharers own the result, which belongs to no pool and must not be passed to
    // ReturnPooledInstance.
    std::shared_ptr<ClipdeckPlayData> CreateSharedPlayDataInstance() const {
        return CreatePlayDataInstance();
    }
    // Give the object back through the same setup, since both calls find the pool by this address.
    ClipdeckPlayData* GetPooledInstance();
    void ReturnPooledInstance(ClipdeckPlayData* playData);
    void ExtractRootMotionCurves(const std::string& propertyNameMustContain);
    // Both names are prefixes without the axis suffix, which is appended when matching.
    void SetCurvesToPlayData(const std::string& rootTName, const std::string& rootQName);
};

class ClipdeckPlayDataPool : public ClassPool<ClipdeckPlayDataSetup*, ClipdeckPlayData> {
  protected:
    std::unique_ptr<ClipdeckPlayData> CloneOperation() override {
        // A pool without a key gets null. Otherwise the new object already has its event windows,
        // as CreatePlayDataInstance sets them.
        return Key() ? Key()->CreatePlayDataInstance() : nullptr;
    }
};

using ClipdeckPlayDataPoolDictionary =
    ClassPoolDictionary<ClipdeckPlayDataSetup*, ClipdeckPlayDataPool, ClipdeckPlayData>;

struct ClipdeckPlayDataPoolDictionaryInitializerAuthored {
    struct InitializeArgs {
        // Its raw pointer becomes the pool's key, the same address GetPooledInstance later looks
        // up.
        platform::Ref<ClipdeckPlayDataSetup> Key;
        int InitialCount = 0;
        // Registered as free before the new copies.
        std::vector<ClipdeckPlayData> AlreadyInstantiatedObjects;
    };
    std::vector<InitializeArgs> _initializeArgs;
};

// Creates the listed pools when its object wakes.
class ClipdeckPlayDataPoolDictionaryInitializer final
    : public platform::Cloneable<ClipdeckPlayDataPoolDictionaryInitializer>,
      public ClipdeckPlayDataPoolDictionaryInitializerAuthored {
  public:
    ClipdeckPlayDataPoolDictionaryInitializer() = default;
    ClipdeckPlayDataPoolDictionaryInitializer(const ClipdeckPlayDataPoolDictionaryInitializer& other)
        : platform::Cloneable<ClipdeckPlayDataPoolDictionaryInitializer>(other),
          ClipdeckPlayDataPoolDictionaryInitializerAuthored(other) {}
    void Awake() override;
};

}  // namespace varnel
