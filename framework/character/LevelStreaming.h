/*
 * Connects streamers and streamable level pieces through range flags. On the streamer's main, a
 * runner state takes the enter and exit calls of three trigger detectors and funnels them into one
 * Report call that names the range and the direction. On the streamable's main, a data set holds a
 * flag, a tag and an event per range, and an additive state turns the flag events into one running
 * state per range. Two manifests install the data sets on their mains. Copies carry over the
 * authored fields alone; flags, lists, events and remembered pointers start fresh.
 */
#pragma once

#include <vector>

#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateComponents.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Authored fields sit in a base of their own so that the copy constructor can copy them with one
// initialiser. A field added here travels with a clone; a field added to the data set class does
// not, unless the constructor is changed too.
struct RodiSimpleLevelStreamableDataSetAuthored {
    platform::Ref<GenericKey> _insideFarRangeTag;
    platform::Ref<GenericKey> _insideMidRangeTag;
    platform::Ref<GenericKey> _insideCloseRangeTag;
};

// Whether a piece of the level is inside the far, mid and close range of the streamer, each flag
// mirrored as a main tag.
class RodiSimpleLevelStreamableDataSet : public MBDataSet<RodiSimpleLevelStreamableDataSet>,
                                         public RodiSimpleLevelStreamableDataSetAuthored {
  public:
    using FlagEvent = platform::Event<IMainBehaviour*, bool, bool>;
    using AnyEvent = platform::Event<IMainBehaviour*>;

    RodiSimpleLevelStreamableDataSet() = default;
    // The flags and events are left out of the initialiser list, so they take their defaults: a
    // copy made from a piece inside all three ranges starts outside all of them, with no
    // listeners.
    RodiSimpleLevelStreamableDataSet(const RodiSimpleLevelStreamableDataSet& o)
        : MBDataSet(o), RodiSimpleLevelStreamableDataSetAuthored(o) {}

    bool IsInsideFarRange() const { return _isInsideFarRange; }
    // The three setters differ only in what they pass to Set. Flag, tag and event must belong to
    // the same range, since the compiler accepts any mix of them.
    void SetIsInsideFarRange(bool value) {
        Set(_isInsideFarRange, value, _insideFarRangeTag, _onIsInsideFarRangeChanged);
    }
    bool IsInsideMidRange() const { return _isInsideMidRange; }
    void SetIsInsideMidRange(bool value) {
        Set(_isInsideMidRange, value, _insideMidRangeTag, _onIsInsideMidRangeChanged);
    }
    bool IsInsideCloseRange() const { return _isInsideCloseRange; }
    void SetIsInsideCloseRange(bool value) {
        Set(_isInsideCloseRange, value, _insideCloseRangeTag, _onIsInsideCloseRangeChanged);
    }

    FlagEvent& onIsInsideFarRangeChanged() { return _onIsInsideFarRangeChanged; }
    FlagEvent& onIsInsideMidRangeChanged() { return _onIsInsideMidRangeChanged; }
    FlagEvent& onIsInsideCloseRangeChanged() { return _onIsInsideCloseRangeChanged; }
    // Passes the main without saying which flag changed, so a listener that cares has to read the
    // three flags back.
    AnyEvent& onAnyChanged() { return _onAnyChanged; }

  private:
    // Takes the flag by reference because it has to write the member itself, not a copy of it.
    void Set(bool& flag, bool value, const platform::Ref<GenericKey>& tag, FlagEvent& changed);

    // Each range has its own flag instead of one shared level, so several can be true together:
    // with nested volumes, a piece in the close range is also in the mid and far ranges.
    bool _isInsideFarRange = false;
    FlagEvent _onIsInsideFarRangeChanged;
    bool _isInsideMidRange = false;
    FlagEvent _onIsInsideMidRangeChanged;
    bool _isInsideCloseRange = false;
    FlagEvent _onIsInsideCloseRangeChanged;
    AnyEvent _onAnyChanged;
};

struct RodiSimpleLevelStreamerDataSetAuthored {
    platform::Ref<TriggerDetector> _farRangeDetector;
    platform::Ref<TriggerDetector> _midRangeDetector;
    platform::Ref<TriggerDetector> _closeRangeDetector;
};

// The streamer's three range volumes and the streamables listed inside each, once per collider.
class RodiSimpleLevelStreamerDataSet : public MBDataSet<RodiSimpleLevelStreamerDataSet>,
                                       public RodiSimpleLevelStreamerDataSetAuthored {
  public:
    using Elements = std::vector<IMainBehaviour*>;

    RodiSimpleLevelStreamerDataSet() = default;
    // The element lists are not copied, so a cloned streamer starts with three empty lists and
    // doesn't claim pieces that only the source's volumes have met.
    RodiSimpleLevelStreamerDataSet(const RodiSimpleLevelStreamerDataSet& o)
        : MBDataSet(o), RodiSimpleLevelStreamerDataSetAuthored(o) {}

    TriggerDetector* FarRangeDetector() const { return _farRangeDetector.Get(); }
    TriggerDetector* MidRangeDetector() const { return _midRangeDetector.Get(); }
    TriggerDetector* CloseRangeDetector() const { return _closeRangeDetector.Get(); }
    // Hands out the list itself, so callers edit it in place. No event goes out from here when it
    // changes.
    Elements& FarRangeElements() { return _farRangeElements; }
    Elements& MidRangeElements() { return _midRangeElements; }
    Elements& CloseRangeElements() { return _closeRangeElements; }

  protected:
    // The volumes stay off until a runner state runs.
    void OnInitializeData(IMainBehaviour* main) override;

  private:
    // Plain pointers that own nothing: clearing a list destroys no main. As entries count
    // colliders, a piece with two colliders in the volume appears twice, and taking out one entry
    // must leave the other.
    Elements _farRangeElements;
    Elements _midRangeElements;
    Elements _closeRangeElements;
};

struct RodiSimpleLevelStreamableManifestAuthored {
    KespDataSetInstaller<RodiSimpleLevelStreamableDataSet> _data;
};

// Carries the data set description for a streamable main; the streamer has a matching manifest of
// its own, so one main can be given either role.
class RodiSimpleLevelStreamableManifest
    : public platform::Cloneable<RodiSimpleLevelStreamableManifest, MBDataSetManifest>,
      public RodiSimpleLevelStreamableManifestAuthored {
  public:
    RodiSimpleLevelStreamableManifest() = default;
    RodiSimpleLevelStreamableManifest(const RodiSimpleLevelStreamableManifest& o)
        : Cloneable(o), RodiSimpleLevelStreamableManifestAuthored(o) {}
    // The installer is a member of the manifest, while the main to install on arrives with each
    // call.
    void OnInstallManifestData(IMainBehaviour& main) override { _data.InstallField(&main); }
};

struct RodiSimpleLevelStreamerManifestAuthored {
    KespDataSetInstaller<RodiSimpleLevelStreamerDataSet> _data;
};

class RodiSimpleLevelStreamerManifest
    : public platform::Cloneable<RodiSimpleLevelStreamerManifest, MBDataSetManifest>,
      public RodiSimpleLevelStreamerManifestAuthored {
  public:
    RodiSimpleLevelStreamerManifest() = default;
    RodiSimpleLevelStreamerManifest(const RodiSimpleLevelStreamerManifest& o)
        : Cloneable(o), RodiSimpleLevelStreamerManifestAuthored(o) {}
    void OnInstallManifestData(IMainBehaviour& main) override { _data.InstallField(&main); }
};

struct RodiSimpleLevelStreamerRunnerStateAuthored {
    KespDataSetGetter<RodiSimpleLevelStreamerDataSet> _streamerData;
};

// While it runs, the streamer's volumes are on and report the streamables entering and leaving
// each range; leaving keeps the lists and flags as they are.
class RodiSimpleLevelStreamerRunnerState
    : public platform::Cloneable<RodiSimpleLevelStreamerRunnerState, MonoStateComponent>,
      public RodiSimpleLevelStreamerRunnerStateAuthored {
  public:
    RodiSimpleLevelStreamerRunnerState() = default;
    // Leaves _listened at null, so a clone doesn't take over a data set that it never registered
    // with.
    RodiSimpleLevelStreamerRunnerState(const RodiSimpleLevelStreamerRunnerState& o)
        : Cloneable(o), RodiSimpleLevelStreamerRunnerStateAuthored(o) {}

    RodiSimpleLevelStreamerDataSet* StreamerData() const { return _streamerData.Data(); }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    // Used as a template argument below, which fixes the range of each handler at compile time.
    enum class Range { Far, Mid, Close };
    // A detector's call brings just the collider, not the range it came from. Making the range a
    // template parameter gives each volume its own handler: OnEnter<Range::Mid> ends in
    // Report(Range::Mid, other, true).
    template <Range R>
    void OnEnter(platform::Collider& other) {
        Report(R, other, true);
    }
    // Mirrors OnEnter with inside set to false, so both directions share the code in Report.
    template <Range R>
    void OnExit(platform::Collider& other) {
        Report(R, other, false);
    }
    void Report(Range range, const platform::Collider& other, bool inside);
    void Listen(bool listen);

    // Runtime only, kept out of the authored base so that cloning can't copy it.
    RodiSimpleLevelStreamerDataSet* _listened = nullptr;
};

// One state per range, next to the getter for the data set whose flags drive them.
struct RodiSimpleLevelStreamableAdditiveStateAuthored {
    KespDataSetGetter<RodiSimpleLevelStreamableDataSet> _streamableData;
    KespState _farRange;
    KespState _midRange;
    KespState _closeRange;
};

// Runs a state per range while the streamable is inside that range.
class RodiSimpleLevelStreamableAdditiveState
    : public platform::Cloneable<RodiSimpleLevelStreamableAdditiveState, InitializedMonoStateComponent>,
      public RodiSimpleLevelStreamableAdditiveStateAuthored {
  public:
    RodiSimpleLevelStreamableAdditiveState() = default;
    RodiSimpleLevelStreamableAdditiveState(const RodiSimpleLevelStreamableAdditiveState& o)
        : Cloneable(o), RodiSimpleLevelStreamableAdditiveStateAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnInitialize(IScriptableObjectPool* pool) override;
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    // The parameters must match FlagEvent. Only the last bool, the new value, is used: a far
    // change from false to true becomes Follow(_farRange, true).
    void OnFarChanged(IMainBehaviour*, bool, bool inside) { Follow(_farRange, inside); }
    void OnMidChanged(IMainBehaviour*, bool, bool inside) { Follow(_midRange, inside); }
    void OnCloseChanged(IMainBehaviour*, bool, bool inside) { Follow(_closeRange, inside); }
    // Takes the range state by reference, so it acts on this component's own field.
    void Follow(KespState& range, bool inside);

    // Starts at null in a clone as well, because a subscription belongs to the instance that made
    // it.
    RodiSimpleLevelStreamableDataSet* _subscribed = nullptr;
};

}  // namespace varnel
