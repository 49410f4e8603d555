/*
 * Holds the level flow's two data sets by value and hands both to the main at installation, which
 * lets states on that main fetch them by type.
 */
#pragma once

#include "framework/mains/datasets/MBDataSetManifest.h"
#include "game/common/CollectedDataSet.h"
#include "game/common/LevelFlowDataSet.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct QVLevelFlowManifestAuthored {
    LevelFlowDataSet _levelFlowData;
    CollectedDataSet _collectedDataSet;
};

// Installs the level flow's data and the collected keys on the level-flow main.
class QVLevelFlowManifest : public platform::Cloneable<QVLevelFlowManifest, varnel::MBDataSetManifest>,
                            public QVLevelFlowManifestAuthored {
  public:
    QVLevelFlowManifest() = default;
    // Both bases are named because a hand-written copy constructor default-builds a base it leaves
    // out, and a clone would then lose its authored data.
    QVLevelFlowManifest(const QVLevelFlowManifest& o) : Cloneable(o), QVLevelFlowManifestAuthored(o) {}

    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        InstallData(main, _levelFlowData);
        InstallData(main, _collectedDataSet);
    }
};

}  // namespace qv
