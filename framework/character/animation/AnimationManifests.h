/*
 * Groups animation data sets into manifests that put them on a main. Two manifests carry just a
 * play description through the generic manifest, and the other two hold their own installers and
 * run them in OnInstallManifestData. Those installers sit in authored base structs, which the copy
 * constructors pass on.
 */
#pragma once

#include "framework/character/animation/AnimationDataSets.h"
#include "framework/character/data/CharacterManifests.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class RodiAnimPlayManifest
    : public platform::Cloneable<RodiAnimPlayManifest, RodiGenericManifest<RodiAnimPlayDataSet>> {};
// Carries the same data set as the manifest above but is a type of its own, and clones as that
// type.
class RodiPlayDataManifest
    : public platform::Cloneable<RodiPlayDataManifest, RodiGenericManifest<RodiAnimPlayDataSet>> {};

struct RodiAnimatedCharacterManifestAuthored {
    KespDataSetInstaller<RodiAnimatedCharacterDataSet> _data;
};

// Installs the animated character data, then makes it the main's animation-component data too.
class RodiAnimatedCharacterManifest
    : public platform::Cloneable<RodiAnimatedCharacterManifest, MBDataSetManifest>,
      public RodiAnimatedCharacterManifestAuthored {
  public:
    RodiAnimatedCharacterManifest() = default;
    RodiAnimatedCharacterManifest(const RodiAnimatedCharacterManifest& o)
        : Cloneable(o), RodiAnimatedCharacterManifestAuthored(o) {}
    void OnInstallManifestData(IMainBehaviour& main) override {
        _data.InstallField(&main);
        // Comes after the install because it offers the installed data under a second type. Code
        // that asks for IClipdeckDataSet then gets the deck without knowing which data set class
        // supplies it.
        _data.BindField<IClipdeckDataSet>(main);
    }
};

struct RodiAnimatedMovementManifestAuthored {
    KespDataSetInstaller<RodiAnimPlayDataSet> _playData;
    KespDataSetInstaller<RodiAnimatedMoveDataSet> _animatedMoveData;
};

class RodiAnimatedMovementManifest
    : public platform::Cloneable<RodiAnimatedMovementManifest, MBDataSetManifest>,
      public RodiAnimatedMovementManifestAuthored {
  public:
    RodiAnimatedMovementManifest() = default;
    RodiAnimatedMovementManifest(const RodiAnimatedMovementManifest& o)
        : Cloneable(o), RodiAnimatedMovementManifestAuthored(o) {}
    // Both sets are installed without an extra binding, as neither implements an interface to be
    // found by.
    void OnInstallManifestData(IMainBehaviour& main) override {
        _playData.InstallField(&main);
        _animatedMoveData.InstallField(&main);
    }
};

}  // namespace varnel
