#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Flags.h"
#include "platform/metadata/Attribute.h"

namespace varnel {

// Where the authoring tools look for a reference to fill in.
enum class AutoFindLocations : int32_t {
    Object = 1,
    Children = 2,
    Parents = 4,
    Scene = 8,
    All = 65535,
};

PLATFORM_FLAGS(AutoFindLocations)

class AutoFindAttribute : public platform::Attribute {
  public:
    explicit AutoFindAttribute(AutoFindLocations searchLocations) : _searchLocations(searchLocations) {}
    AutoFindLocations searchLocations() const { return _searchLocations; }

  private:
    AutoFindLocations _searchLocations;
};

// Execution order the authoring tools give a component class.
class ScriptOrder : public platform::Attribute {
  public:
    explicit ScriptOrder(int order) : order(order) {}
    int order;
};

// Lets the authoring tools create an asset of the class from a menu.
class CreatableAsset : public platform::Attribute {
  public:
    CreatableAsset() = default;
    CreatableAsset(std::string assetPath, std::string name)
        : _assetPath(std::move(assetPath)), _name(std::move(name)) {}

    const std::string& AssetPath() const { return _assetPath; }
    const std::string& menuName() const { return _assetPath; }
    void SetMenuName(std::string menuName) { _assetPath = std::move(menuName); }
    const std::string& Name() const { return _name; }
    const std::string& fileName() const { return _name; }
    void SetFileName(std::string fileName) { _name = std::move(fileName); }

  private:
    std::string _assetPath;
    std::string _name;
};

}  // namespace varnel
