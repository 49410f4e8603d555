/*
 * Adapts the game to its store channel: a one-time gift of coins and abilities on the common
 * channel, and labels with contact details or wording for particular channels. The gift runs two
 * seconds after Start and uses a saved preference as its mark. The contact labels read their text
 * through the core manager and destroy their own scene object when the channel differs or the text
 * is empty.
 */
#include "game/services/channel/ChannelSettings.h"

#include "framework/ui/InventoryWrapper.h"
#include "game/meta/QRBUIManager.h"
#include "game/services/PZAdsManager.h"
#include "game/services/bridge/CoreManager.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/io/Prefs.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace qv {

namespace {
platform::Ref<CommonChannelSetting>& TheCommonChannelSetting() {
    static platform::Ref<CommonChannelSetting> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}
// Also gives an empty text when the manager is gone because the application is quitting; callers
// treat that as not configured.
std::string LocalConfig(const char* key) {
    Pz::CoreManager* core = Pz::CoreManager::Instance();
    return core ? core->getConfigMorvexValue(key) : std::string();
}
}  // namespace

CommonChannelSetting* CommonChannelSetting::instance() { return TheCommonChannelSetting().Get(); }

void CommonChannelSetting::Awake() { TheCommonChannelSetting() = this; }

void CommonChannelSetting::Start() { StartRoutine(WorkLater()); }

platform::Routine CommonChannelSetting::WorkLater() {
    co_await platform::Seconds(2.0f);
    Work();
}

void CommonChannelSetting::Work() {
    // The key's mere presence blocks the gift; its value is not read.
    if (!PZAdsManager::IsCommonChannel() || platform::Prefs::HasKey(CommonChannelSettingStr)) return;
    // Marked and saved before anything is given, so an interruption in between cannot lead to a
    // second gift.
    platform::Prefs::SetInt(CommonChannelSettingStr, 1);
    platform::Prefs::Save();
    if (QRBUIManager* hub = QRBUIManager::instance()) hub->AddCoins(kGiftCoins);
    GiveAbilities();
}

void CommonChannelSetting::GiveAbilities() const {
    varnel::InventoryWrapper* inventory = varnel::InventoryWrapper::Instance();
    if (!inventory) return;
    // Empty slots are skipped; each set one adds a single item.
    for (const platform::Ref<varnel::ItemKeyProvider>& key : AbilityKeys)
        if (key) inventory->AddItem(*key, 1);
}

void ChannelContactText::Start() {
    if (PZAdsManager::IsOppoChannel()) {
        const std::string contact = LocalConfig("QQ");
        if (!contact.empty()) {
            if (text) text->SetText("客服QQ:" + contact);
            return;
        }
    }
    platform::Destroy(GetSceneObject());
}

void ChannelContactText::RemapRefs(const platform::RefMap& map) { map.RemapInPlace(text); }

void ChannelEmailAddressText::Start() {
    if (PZAdsManager::IsVivoChannel()) {
        std::string address = LocalConfig("Email");
        platform::Log::Message("邮箱：" + address);
        if (!address.empty()) {
            // The address is moved into the routine by value, because the local string ends with
            // Start while the routine resumes a frame later.
            StartRoutine(ShowNextFrame(std::move(address)));
            return;
        }
    }
    platform::Destroy(GetSceneObject());
}

platform::Routine ChannelEmailAddressText::ShowNextFrame(std::string address) {
    co_await platform::NextFrame();
    if (text) text->SetText("反馈邮箱:\n" + address);
}

void ChannelEmailAddressText::RemapRefs(const platform::RefMap& map) { map.RemapInPlace(text); }

void ChannelWordingSetting::Start() {
    // On other channels the label keeps its text and its object.
    if (!PZAdsManager::Is4399Channel()) return;
    // The toolkit has one kind of text component; whichever label the object carries is used.
    text = GetSceneObject()->GetComponent<platform::Text>();
    if (text) text->SetText(kGiveUp);
}

}  // namespace qv
