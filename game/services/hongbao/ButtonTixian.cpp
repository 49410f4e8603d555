#include "game/services/hongbao/ButtonTixian.h"

#include "game/meta/UIManager.h"
#include "game/services/NativeAds.h"
#include "game/services/PZAdsManager.h"
#include "game/services/hongbao/HongbaoCtrl.h"
#include "game/services/hongbao/HongbaoUI.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/ui/UIComponents.h"

namespace qv::HongbaoStarter {

void ButtonTixian::Start() {
    initScale = GetSceneObject()->GetTransform().LocalScale();
    if (platform::Button* button = GetSceneObject()->GetComponent<platform::Button>()) {
        button->onClick().Clear();
        button->onClick().Add<&ButtonTixian::OnClickButton>(*this);
    }
}

void ButtonTixian::Update() {
    GetSceneObject()->GetTransform().SetLocalScale(HongbaoCtrl::isEnable() ? initScale
                                                                           : platform::Vector3::zero);
}

void ButtonTixian::OnClickButton() {
    if (!HongbaoCtrl::isEnable()) return;
    Log("ShowTixianWin");
    _onShowTixianWin.Raise();
    platform::Ref<ButtonTixian> self(this);
    HongbaoCtrl::ShowTixianWin([self] {
        if (self) self->_onBackFromTixianWin.Raise();
        Log("ShowTixianWin Back");
    });
}

void HongBaoTiXianButton::Show() { GetSceneObject()->SetActive(true); }
void HongBaoTiXianButton::Hide() { GetSceneObject()->SetActive(false); }

void HongBaoTiXianButton::Awake() {
    if (!PZAdsManager::IsOpposdChannel()) {
        platform::Destroy(GetSceneObject());
        return;
    }
    subscribed = true;
    // One hide per window shown: the window's own show event would hide the push item a second
    // time that no hide gives back.
    HongbaoUI::onShow().Add<&HongBaoTiXianButton::OnShowHongbaoUI>(*this);
    HongbaoUI::onHide().Add<&HongBaoTiXianButton::OnHideHongbaoUI>(*this);
    UIManager::OnGameModeStartEvent().Add<&HongBaoTiXianButton::Hide>(*this);
}

void HongBaoTiXianButton::OnDestroy() {
    if (!subscribed) return;
    subscribed = false;
    HongbaoUI::onShow().Remove<&HongBaoTiXianButton::OnShowHongbaoUI>(*this);
    HongbaoUI::onHide().Remove<&HongBaoTiXianButton::OnHideHongbaoUI>(*this);
    UIManager::OnGameModeStartEvent().Remove<&HongBaoTiXianButton::Hide>(*this);
}

void HongBaoTiXianButton::OnShowHongbaoUI() {
    ++pushItemHides;
    PZPushItem::HideCurrentPZPushItem();
}

// A window hidden without having been shown (the canvas hides them all when it starts) gives back
// nothing, so the push item never shows under another window that still covers it.
void HongBaoTiXianButton::OnHideHongbaoUI() {
    if (pushItemHides == 0) return;
    --pushItemHides;
    PZPushItem::ShowCurrentPZPushItem();
}

void HongBaoTiXianButton::RemapRefs(const platform::RefMap& map) { map.RemapInPlace(buttonTixian); }

}  // namespace qv::HongbaoStarter
