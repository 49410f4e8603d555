/*
 * Gives one main the data sets it needs to run child mains, authored together and installed as a
 * single manifest, so the runner looks up its collections on the same main.
 */
#pragma once

#include "framework/character/runner/RodiDelegatedMainRunnerDataSet.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct RodiDMRManifestAuthored {
    KespDataSetInstaller<RodiDelegatedMainRunnerDataSet> _dmrData;
    KespDataSetInstaller<RodiRunningMainListDataSet> _runningMainList;
    KespDataSetInstaller<RodiRunningMainDictionaryDataSet> _runningDictionary;
};

// The running list, then the running dictionary, then the runner that reads both.
class RodiDMRManifest : public platform::Cloneable<RodiDMRManifest, MBDataSetManifest>,
                        public RodiDMRManifestAuthored {
  public:
    RodiDMRManifest() = default;
    // Both bases are named because a handwritten copy constructor would otherwise
    // default-construct them, and a clone would lose its authored fields.
    RodiDMRManifest(const RodiDMRManifest& o) : Cloneable(o), RodiDMRManifestAuthored(o) {}
    void OnInstallManifestData(IMainBehaviour& main) override {
        _runningMainList.InstallField(&main);
        _runningDictionary.InstallField(&main);
        _dmrData.InstallField(&main);
    }
};

}  // namespace varnel
