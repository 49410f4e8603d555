/*
 * Wires the settings buttons: policy pages open through the core manager, and opening or closing
 * swaps the push item and the native ad. SettingView binds its buttons once in Start, while
 * SettingsButtonScript is bound from a game mode's initialize to its finalize. Both ways of
 * opening share ShowSettingsAds, and SettingView::Hide is what undoes it.
 */
#include "game/services/channel/SettingView.h"

#include "game/services/NativeAds.h"
#include "game/services/PZAdsManager.h"
#include "game/services/bridge/CoreManager.h"
#include "platform/objects/SceneObject.h"

namespace qv {

namespace {
// The method is a template argument, so one helper serves every button of the view. An unassigned
// button is skipped.
template <auto Method, class Owner>
void Bind(const platform::Ref<platform::Button>& button, Owner& owner) {
    if (button) button->onClick().Add<Method>(owner);
}
}  // namespace

void ShowSettingsAds() {
    PZPushItem::HideCurrentPZPushItem();
    if (PZAdsManager* ads = PZAdsManager::instance()) ads->showOriginAds(OriginAdsRect::kPlacement);
}

void SettingView::Start() {
    Bind<&SettingView::Privacy>(privacyBtn, *this);
    Bind<&SettingView::User>(userBtn, *this);
    Bind<&SettingView::Hide>(closeBtn1, *this);
    Bind<&SettingView::Hide>(closeBtn2, *this);
    for (const platform::Ref<platform::Button>& button : openBtns) Bind<&SettingView::Show>(button, *this);
}

void SettingView::Show() { ShowSettingsAds(); }

void SettingView::Hide() {
    PZPushItem::ShowCurrentPZPushItem();
    PZAdsManager::hideOriginAds(OriginAdsRect::kPlacement);
}

void SettingView::Privacy() {
    if (Pz::CoreManager* core = Pz::CoreManager::Instance()) core->OpenPrivacyPolicy();
}

void SettingView::User() {
    if (Pz::CoreManager* core = Pz::CoreManager::Instance()) core->OpenUserAgreementByWeb();
}

void SettingView::RemapRefs(const platform::RefMap& map) {
    map.RemapInPlace(privacyBtn);
    map.RemapInPlace(userBtn);
    map.RemapInPlace(closeBtn1);
    map.RemapInPlace(closeBtn2);
    for (platform::Ref<platform::Button>& button : openBtns) map.RemapInPlace(button);
}

void SettingsButtonScript::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    _button = GetSceneObject()->GetComponent<platform::Button>();
    if (_button) _button->onClick().Add<&SettingsButtonScript::onClick>(*this);
}

void SettingsButtonScript::OnGameModeFinalize(bool wasFinalized) {
    VizizozGameModeBehaviour::OnGameModeFinalize(wasFinalized);
    // Without this, a second initialize would add the handler again and one click would request
    // the panel twice.
    if (_button) _button->onClick().Remove<&SettingsButtonScript::onClick>(*this);
}

void SettingsButtonScript::onClick() {
    // With no signal assigned the request is skipped, but the ads below still change.
    if (varnel::PanelRequestSignalContainer* request = _openPanelRequest.Get())
        request->Raise(varnel::PanelRequestArg{_settingPanelKey, true, false});
    ShowSettingsAds();
}

}  // namespace qv
