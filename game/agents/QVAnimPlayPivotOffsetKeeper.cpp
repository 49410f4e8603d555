/*
 * Turns the authored offset setups into a nested map, by play-data key and then by pivot key.
 */
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"

namespace qv {

PivotOffsetDictionary QVAnimPlayPivotOffsetKeeper::CreateOffsetDictionary() const {
    PivotOffsetDictionary dictionary;
    for (const AnimPlayOffsetSetup& setup : _offsetSetups) {
        // Runs even for an empty pivot list, so that key still gets an empty table.
        varnel::PivotOffsetTable& poses = dictionary[setup.AnimPlayDataKey];
        for (const PivotOffsetSetup& pivot : setup.PivotOffsetList)
            poses.try_emplace(pivot.PivotCVK.Get(), pivot.OffsetData);
    }
    return dictionary;
}

}  // namespace qv
