#pragma once

#include <map>
#include <string>

namespace varnel {
class GenericKey;
}

namespace qv {

// The ad mediation's settings: the SDK key and the ad unit ids. Content names an ad unit by a key;
// its id is a setting, so no id is kept in content. A unit without a setting has its key's ID as id.
struct AdSettings {
    std::string sdkKey;
    // Ad unit id by the ID of the key that names the unit.
    std::map<std::string, std::string> adUnitIds;
    // The privacy-policy page address of each mediated ad network, by the network's identifier.
    std::map<std::string, std::string> privacyLinks;

    // The settings in force; every test starts from the defaults.
    static AdSettings& Current();
    // The id of the unit that `unit` names; empty without a key.
    static std::string AdUnitId(const varnel::GenericKey* unit);
};

}  // namespace qv
