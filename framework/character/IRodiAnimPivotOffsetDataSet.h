#pragma once

#include <unordered_map>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace varnel {

class ClipdeckPlayData;
class TransformCVK;

// The local pose a pivot takes while an animation plays. Both values are put on the pivot as they
// are, not added to its pose.
struct PivotOffsetData {
    platform::Vector3 LocalPositionOffset;
    platform::Quaternion LocalRotationOffset;
};

// Pivot poses by the key naming the pivot's blackboard variable.
using PivotOffsetTable = std::unordered_map<const TransformCVK*, PivotOffsetData>;

// A character's pivots that move for some animations and go back after them; the ability states
// call it around the animations they play.
class IRodiAnimPivotOffsetDataSet {
  public:
    virtual ~IRodiAnimPivotOffsetDataSet() = default;
    virtual bool TryGetAnimPlayOffset(const ClipdeckPlayData* playData, const TransformCVK* pivotKey,
                                      PivotOffsetData& offsetData) = 0;
    virtual bool TryGetAnimPlayOffsetDictionary(const ClipdeckPlayData* playData,
                                                const PivotOffsetTable*& dictionary) = 0;
    // Moves the pivots for an animation about to play, remembering where they were.
    virtual void HandleAnimPlayPivotOffsets(const ClipdeckPlayData* playData) = 0;
    // Puts every pivot ever moved back to its remembered pose.
    virtual void SetPreviousPivotOffsets() = 0;
};

}  // namespace varnel
