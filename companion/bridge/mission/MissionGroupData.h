/*
 * Defines a data asset that groups missions under an icon, and a second asset that stores a list
 * of such groups as its value.
 */
#pragma once

#include <vector>

#include "companion/bridge/mission/MissionData.h"
#include "companion/data/DataAssets.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/rendering/Renderer.h"

namespace tavik {

// Missions shown together under one icon.
class MissionGroupData final : public platform::Cloneable<MissionGroupData, platform::DataAsset> {
  public:
    platform::Ref<platform::Sprite> GroupIcon;
    std::vector<platform::Ref<Mission::MissionData>> Missions;
};

// MissionDictionaryData refers to one of these through its MissionGroupPair field.
class MissionGroupListData final
    : public DataScripts::ValueAsset<MissionGroupListData, std::vector<platform::Ref<MissionGroupData>>> {};

}  // namespace tavik
