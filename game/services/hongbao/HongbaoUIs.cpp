/*
 * Holds the one red-packet canvas and finds, shows and hides its windows. inst() makes the canvas
 * from its template on demand, while Awake() registers the first instance and destroys a later
 * one. Init() runs once per instance and is called from several entry points, because a window may
 * be asked for before the canvas has woken.
 */
#include "game/services/hongbao/HongbaoUIs.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/io/Resources.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"

namespace qv::HongbaoStarter {

namespace {
platform::Ref<HongbaoUIs>& TheHongbaoUIs() {
    static platform::Ref<HongbaoUIs> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}
}  // namespace

HongbaoUIs* HongbaoUIs::Current() { return TheHongbaoUIs().Get(); }

HongbaoUIs* HongbaoUIs::inst() {
    if (!TheHongbaoUIs()) {
        const platform::Template* canvasTemplate = platform::Resources::Load<platform::Template>(kTemplate);
        platform::SceneObject* made = canvasTemplate ? platform::Instantiate(canvasTemplate) : nullptr;
        HongbaoUIs* uis = made ? made->GetComponent<HongbaoUIs>() : nullptr;
        if (!uis) {
            platform::Log::Error(std::string("HongbaoUIs: the template ") + kTemplate +
                                 " with the red-packet canvas is missing");
            if (made) platform::Destroy(made);
            return nullptr;
        }
        // A canvas template kept inactive has not woken yet.
        if (!TheHongbaoUIs()) TheHongbaoUIs() = uis;
    }
    HongbaoUIs* held = TheHongbaoUIs().Get();
    held->Init();
    return held;
}

bool HongbaoUIs::isShowingAny() const {
    // Needs the canvas object active as well, unlike HideAll(), which looks at the window's own
    // flag and so also closes windows under an inactive parent.
    for (const platform::Ref<HongbaoUI>& ui : uis)
        if (ui && ui->GetSceneObject()->ActiveInHierarchy()) return true;
    return false;
}

void HongbaoUIs::HideAll() {
    for (const platform::Ref<HongbaoUI>& ui : uis)
        if (ui && ui->GetSceneObject()->ActiveSelf()) ui->Hide(true);
}

void HongbaoUIs::SetVisible(bool vis) {
    Init();
    // Only drawing is switched: the windows stay active, keep their back handlers and still count
    // in isShowingAny().
    if (canvas) canvas->enabled = vis;
}

void HongbaoUIs::Init() {
    if (inited) return;
    // Set before the windows are hidden, because Hide() raises events and a listener that comes
    // back through Show() would otherwise enter Init() again.
    inited = true;
    canvas = GetSceneObject()->GetComponent<platform::Canvas>();
    for (const platform::Ref<HongbaoUI>& ui : uis)
        if (ui) ui->Hide(true);
}

void HongbaoUIs::Awake() {
    Init();
    if (!TheHongbaoUIs()) {
        TheHongbaoUIs() = this;
    } else if (TheHongbaoUIs().Get() != this) {
        platform::Destroy(GetSceneObject());
    }
}

void HongbaoUIs::Start() {
    Init();
    if (canvas) canvas->sortingOrder = sortingOrder;
}

void HongbaoUIs::OnDestroy() {
    // A duplicate destroyed by Awake() must not clear the reference to the canvas that stays.
    if (TheHongbaoUIs().Get() == this) TheHongbaoUIs() = nullptr;
}

void HongbaoUIs::RemapRefs(const platform::RefMap& map) {
    for (platform::Ref<HongbaoUI>& ui : uis) map.RemapInPlace(ui);
}

}  // namespace qv::HongbaoStarter
