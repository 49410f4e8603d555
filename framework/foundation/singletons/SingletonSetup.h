#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Template.h"

namespace varnel {

enum class SingletonInstanceType { Component = 0, Prefab = 1 };

const char* ToString(SingletonInstanceType type);

// One row of a singleton setup table: how the singleton of one class is created on demand.
struct SingletonInfo {
    // The singleton class's name without namespace.
    std::string Type;
    SingletonInstanceType InstanceType = SingletonInstanceType::Component;
    platform::Ref<platform::Template> Prefab;

    bool InstanceTypeIsPrefab() const { return InstanceType == SingletonInstanceType::Prefab; }
    // "(" + Type + "," + kind + "," + template text + ")".
    std::string ToString() const;
};

// A table of singleton rows, loaded from the built-in resources at "SingletonSetup".
class SingletonSetup : public platform::DataAsset {
  public:
    std::vector<SingletonInfo> Infos;
};

}  // namespace varnel
