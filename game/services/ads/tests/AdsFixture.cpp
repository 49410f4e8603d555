/*
 * Creates ad event and ad request assets whose raises a test can read back, and sets global bool
 * variables. Each list is shared by the test and the listener, so it lives as long as either needs
 * it.
 */
#include "game/services/ads/tests/AdsFixture.h"

#include "framework/variables/FloatCVK.h"
#include "platform/objects/DataAsset.h"

namespace qv::testing {

varnel::AdEventSignalContainer* AdsFixture::AdEvent(
    const std::string& name, std::shared_ptr<std::vector<varnel::AdEventArgs>>* heard) {
    auto* asset = platform::DataAsset::Create<varnel::AdEventSignalContainer>(name);
    if (heard) {
        auto list = std::make_shared<std::vector<varnel::AdEventArgs>>();
        // The key is increased for each lambda, so listeners with this same owner stay distinct.
        asset->Register(platform::Delegate<void(varnel::AdEventArgs)>::FromLambda(
            this, ++lambdaKeys, [list](varnel::AdEventArgs args) { list->push_back(args); }));
        *heard = list;
    }
    return asset;
}

varnel::AdRequestSignalContainer* AdsFixture::AdRequest(
    const std::string& name, std::shared_ptr<std::vector<varnel::AdRequestArgs>>* heard) {
    auto* asset = platform::DataAsset::Create<varnel::AdRequestSignalContainer>(name);
    // Without a list to fill, the asset is returned with no listener of the fixture on it.
    if (heard) {
        auto list = std::make_shared<std::vector<varnel::AdRequestArgs>>();
        asset->Register(platform::Delegate<void(varnel::AdRequestArgs)>::FromLambda(
            this, ++lambdaKeys, [list](varnel::AdRequestArgs args) { list->push_back(args); }));
        *heard = list;
    }
    return asset;
}

void AdsFixture::SetBool(const std::string& id, bool value) {
    varnel::boolCVK* key = Existing<varnel::boolCVK>(id);
    // Get needs an existing variable, so a missing one is created first.
    if (!board->HasKey(*key, false)) board->AddAndCreate(*key, value);
    board->Get<bool>(*key, false)->SetValue(value);
}

}  // namespace qv::testing
