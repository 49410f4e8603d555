#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/character/IRodiAnimPivotOffsetDataSet.h"
#include "framework/variables/EngineKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct PivotOffsetSetup {
    platform::Ref<varnel::TransformCVK> PivotCVK;
    varnel::PivotOffsetData OffsetData;
};

struct AnimPlayOffsetSetup {
    // The key of the play data during which the pivots move.
    std::string AnimPlayDataKey;
    std::vector<PivotOffsetSetup> PivotOffsetList;
};

// Pivot poses by play-data key.
using PivotOffsetDictionary = std::unordered_map<std::string, varnel::PivotOffsetTable>;

struct QVAnimPlayPivotOffsetKeeperAuthored {
    std::vector<AnimPlayOffsetSetup> _offsetSetups;
};

// The table of pivot poses a character model takes per animation.
class QVAnimPlayPivotOffsetKeeper : public platform::Cloneable<QVAnimPlayPivotOffsetKeeper>,
                                    public QVAnimPlayPivotOffsetKeeperAuthored {
  public:
    QVAnimPlayPivotOffsetKeeper() = default;
    QVAnimPlayPivotOffsetKeeper(const QVAnimPlayPivotOffsetKeeper& o)
        : Cloneable(o), QVAnimPlayPivotOffsetKeeperAuthored(o) {}

    // A key listed twice merges its lists; a pivot listed twice under one key keeps its first pose.
    PivotOffsetDictionary CreateOffsetDictionary() const;
};

}  // namespace qv
