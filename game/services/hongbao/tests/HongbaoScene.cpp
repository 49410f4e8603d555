/*
 * Builds in code the two templates that the red-packet module gets as resources, and sets up the
 * world in which its tests run. The constructor first makes the templates, then resets the stored
 * and static state, asks for the bridge singletons and registers both templates under the module's
 * own keys. From then on a test drives the module through Check, which scripts the remote switch,
 * runs the check and steps the world.
 */
#include "game/services/hongbao/tests/HongbaoScene.h"

#include "game/services/bridge/AndroidBridge.h"
#include "game/services/bridge/CoreManager.h"
#include "game/services/hongbao/HongbaoCtrl.h"
#include "game/services/hongbao/HongbaoFloatTips.h"
#include "game/services/hongbao/HongbaoUI.h"
#include "game/services/hongbao/HongbaoUIs.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/debug/BuildInfo.h"
#include "platform/io/Prefs.h"
#include "platform/io/Resources.h"
#include "platform/objects/SceneObject.h"
#include "platform/ui/UIComponents.h"

namespace qv::HongbaoStarter::testing {

namespace {
// A null parent hangs the new object directly under the template's root.
platform::SceneObject* Child(platform::Template* owner, const char* name,
                             platform::SceneObject* parent = nullptr) {
    return platform::SceneObject::Create(name, &(parent ? parent : owner->Root())->GetTransform());
}
platform::Text* Label(platform::Template* owner, const char* name, platform::SceneObject* parent) {
    platform::SceneObject* object = Child(owner, name, parent);
    object->AddComponent<platform::RectTransform>();
    return object->AddComponent<platform::Text>();
}

platform::Template* CanvasTemplate() {
    platform::Template* canvas = platform::Template::Create(HongbaoUIs::kTemplate);
    canvas->Root()->AddComponent<platform::Canvas>();
    auto* uis = canvas->Root()->AddComponent<HongbaoUIs>();
    platform::SceneObject* redPacket = Child(canvas, "HongbaoWin");
    auto* win = redPacket->AddComponent<HongbaoWin>();
    win->txtAmount = Label(canvas, "Amount", redPacket);
    platform::SceneObject* withdrawal = Child(canvas, "TixianWin");
    auto* tixian = withdrawal->AddComponent<TixianWin>();
    tixian->txtAmount = Label(canvas, "Amount", withdrawal);
    tixian->txtUserId = Label(canvas, "UserId", withdrawal);
    tixian->txtTixianJine = Label(canvas, "Jine", withdrawal);
    tixian->txtDesc = Label(canvas, "Desc", withdrawal);
    tixian->btnJine = Child(canvas, "BtnJine", withdrawal)->AddComponent<platform::Toggle>();
    // The order matters to readers of the list: index 0 is the HongbaoWin, index 1 the TixianWin.
    uis->uis = {win, tixian};
    return canvas;
}

// The component's fields are wired to the canvas and group on the root and to a second pair on the
// Mask child, so the two layers can be sorted and faded separately.
platform::Template* TipTemplate() {
    platform::Template* tip = platform::Template::Create(HongbaoFloatTips::kTemplate);
    auto* tips = tip->Root()->AddComponent<HongbaoFloatTips>();
    tips->canvas = tip->Root()->AddComponent<platform::Canvas>();
    tips->canvasGroup = tip->Root()->AddComponent<platform::CanvasGroup>();
    platform::SceneObject* mask = Child(tip, "Mask");
    tips->mask = mask->AddComponent<platform::Canvas>();
    tips->canvasGroupMask = mask->AddComponent<platform::CanvasGroup>();
    tips->txtMsg = Label(tip, "Msg", nullptr);
    return tip;
}
}  // namespace

HongbaoWorld::HongbaoWorld()
    : device(platform::NativeBridge::Simulated()),
      canvasTemplate(CanvasTemplate()),
      tipTemplate(TipTemplate()) {
    // Without this a record stored by an earlier test would decide whether the packet is offered.
    platform::Prefs::DeleteAll();
    platform::BuildInfo::SetIsEditor(false);
    device.script.channel = "opposd";
    Pz::CoreManager::Instance();
    Pz::AndroidBridge::Instance();
    platform::Resources::Register(HongbaoUIs::kTemplate, canvasTemplate);
    platform::Resources::Register(HongbaoFloatTips::kTemplate, tipTemplate);
    // Cleared last, because tests compare the whole list of errors and must not see lines logged
    // during set-up.
    log.Clear();
}

void HongbaoWorld::Check(const char* hbsh) {
    // Null removes the key, which differs from scripting a blank value for it.
    if (hbsh) {
        device.script.configValues["hbsh"] = hbsh;
    } else {
        device.script.configValues.erase("hbsh");
    }
    HongbaoCtrl::CheckShowHongbao(Back());
    Step();
}

}  // namespace qv::HongbaoStarter::testing
