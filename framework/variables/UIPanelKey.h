#pragma once

#include <string>
#include <vector>

#include "framework/variables/GenericKey.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// Identity of a UI panel; panel requests, commands and events carry it and log its name.
class UIPanelKey : public platform::DataAsset {
  public:
    bool _canDebug = false;
};

// Identities of behaviour events.
class BaseBehaviourEventKey : public platform::DataAsset {
  protected:
    BaseBehaviourEventKey() = default;
};
class BehaviourEventKey : public BaseBehaviourEventKey {};
template <class T>
class BehaviourEventKeyOf : public BaseBehaviourEventKey {
  protected:
    BehaviourEventKeyOf() = default;
};

// A list of texts; "PathLists/DataSetKeyPaths" and "PathLists/EventKeyPaths" list resource folders.
class StringListConfig : public platform::DataAsset {
  public:
    static constexpr const char* kDataSetKeyPaths = "PathLists/DataSetKeyPaths";
    static constexpr const char* kEventKeyPaths = "PathLists/EventKeyPaths";

    const std::vector<std::string>& List() const { return _list; }
    void SetList(std::vector<std::string> list) { _list = std::move(list); }

    std::vector<std::string> _list;
};

// Turns an authored generic key into the text variable's value: its ID.
class GenericKeyToStringConverter {
  public:
    // An empty initial value has no ID: it gives an empty text.
    std::string GetInitialValue(const GenericKey* key) const { return key ? key->ID() : std::string(); }
};

}  // namespace varnel
