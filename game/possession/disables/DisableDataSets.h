/*
 * Holds the authored data that disable templates carry and the manifests that install it on a
 * disable's main. The animated disables share DisablePlayDataSet, which takes its play data at
 * initialisation; the freeze set carries a template and a material instead. The states fetch these
 * sets by type from their own main, so the manifest on a template has to match the state that runs
 * there.
 */
#pragma once

#include <vector>

#include "framework/character/RodiGeneralAbilityDataSet.h"
#include "framework/character/animation/AnimationDataSets.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "game/abilities/GeneralDataManifest.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/rendering/Renderer.h"

namespace qv {

// A disable's animation: a fresh copy of the setup for each template instance.
template <class Derived>
class DisablePlayDataSet : public varnel::MBDataSet<Derived>, public varnel::detail::PlayDataSource {
  public:
    DisablePlayDataSet() = default;
    DisablePlayDataSet(const DisablePlayDataSet& o) : varnel::MBDataSet<Derived>(o), PlayDataSource(o) {}

  protected:
    // The base class initialises first, and only then is the play data taken for this instance.
    void OnInitializeData(varnel::IMainBehaviour* main) override {
        varnel::MBDataSet<Derived>::OnInitializeData(main);
        Take();
    }
};

struct StunnedDisableDataSetAuthored {
    std::vector<platform::Ref<platform::Template>> _stunFXList;
};

// The stun, electrocute and cloning animation and the effects placed on the user.
class StunnedDisableDataSet : public DisablePlayDataSet<StunnedDisableDataSet>,
                              public StunnedDisableDataSetAuthored {
  public:
    StunnedDisableDataSet() = default;
    // Both bases are named because a written copy constructor default-constructs a base it leaves
    // out, and a clone would then lose its effect list.
    StunnedDisableDataSet(const StunnedDisableDataSet& o)
        : DisablePlayDataSet(o), StunnedDisableDataSetAuthored(o) {}
    const std::vector<platform::Ref<platform::Template>>& StunFXList() const { return _stunFXList; }
};

// Adds no members; the separate type is what lets the stagger state ask its main for this set and
// no other.
class StaggerDisableDataSet : public DisablePlayDataSet<StaggerDisableDataSet> {};
class KneelDisableDataSet : public DisablePlayDataSet<KneelDisableDataSet> {};

struct FreezeDisableDataSetAuthored {
    platform::Ref<platform::Template> _freezeBreakPrefab;
    platform::Ref<platform::Material> _iceMaterial;
};

// The ice a freeze dresses the user in and the effect of its breaking.
class FreezeDisableDataSet : public varnel::MBDataSet<FreezeDisableDataSet>,
                             public FreezeDisableDataSetAuthored {
  public:
    FreezeDisableDataSet() = default;
    FreezeDisableDataSet(const FreezeDisableDataSet& o) : MBDataSet(o), FreezeDisableDataSetAuthored(o) {}
    // May be null when no template is set, so the freeze state tests it before asking the pool for
    // an instance.
    platform::Template* FreezeBreakPrefab() const { return _freezeBreakPrefab.Get(); }
    platform::Material* IceMaterial() const { return _iceMaterial.Get(); }
};

// The stun, electrocute and cloning states all fetch StunnedDisableDataSet from their main, so
// this pairing serves the three of them.
class StunDisableDataManifest : public GeneralDataManifest<StunDisableDataManifest, StunnedDisableDataSet> {
    QV_MANIFEST_BUILT_APART(StunDisableDataManifest);
};
class StaggerDisableDataManifest
    : public GeneralDataManifest<StaggerDisableDataManifest, StaggerDisableDataSet> {
    QV_MANIFEST_BUILT_APART(StaggerDisableDataManifest);
};
class KneelDisableDataManifest : public GeneralDataManifest<KneelDisableDataManifest, KneelDisableDataSet> {
    QV_MANIFEST_BUILT_APART(KneelDisableDataManifest);
};
class FreezeDisableDataManifest
    : public GeneralDataManifest<FreezeDisableDataManifest, FreezeDisableDataSet> {
    QV_MANIFEST_BUILT_APART(FreezeDisableDataManifest);
};

// Builds on the manifest base directly, as the do-nothing state reads no data set of its own kind;
// the general ability data is held here and installed by hand.
class DoNothingDisableDataManifest
    : public platform::Cloneable<DoNothingDisableDataManifest, varnel::MBDataSetManifest> {
    QV_MANIFEST_BUILT_APART(DoNothingDisableDataManifest);
    void OnInstallManifestData(varnel::IMainBehaviour& main) override { InstallData(main, _generalData); }
    varnel::RodiGeneralAbilityDataSet _generalData;
};

}  // namespace qv
