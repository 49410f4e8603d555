#pragma once

#include <functional>
#include <vector>

#include "game/services/hongbao/HongbaoUI.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/ui/UIComponents.h"

namespace qv::HongbaoStarter {

struct HongbaoUIsAuthored {
    // The windows of the canvas.
    std::vector<platform::Ref<HongbaoUI>> uis;
};

// The red-packet canvas: one for the run, made from the template "HongbaoStarterCanvas" when first
// asked for; its windows start hidden.
class HongbaoUIs : public platform::Cloneable<HongbaoUIs>, public HongbaoUIsAuthored {
  public:
    static constexpr const char* kTemplate = "HongbaoStarterCanvas";
    static constexpr int sortingOrder = 1000;

    HongbaoUIs() = default;
    HongbaoUIs(const HongbaoUIs& o) : Cloneable(o), HongbaoUIsAuthored(o) {}

    // The live canvas, made from its template when there is none; nullptr (with an error) when the
    // template is missing.
    static HongbaoUIs* inst();
    // The live canvas without making one.
    static HongbaoUIs* Current();

    template <class T>
    void Show(std::function<void()> handlerBack) {
        Init();
        if (T* window = First<T>()) window->Show(std::move(handlerBack));
    }
    template <class T>
    void Hide() {
        Init();
        if (T* window = First<T>()) window->Hide(true);
    }
    template <class T>
    bool isShowing() {
        Init();
        T* window = First<T>();
        return window && window->GetSceneObject()->ActiveInHierarchy();
    }
    bool isShowingAny() const;
    void HideAll();
    void SetVisible(bool vis);
    platform::Canvas* GetCanvas() const { return canvas.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapRefs(const platform::RefMap& map) override;

  private:
    void Init();
    template <class T>
    T* First() const {
        for (const platform::Ref<HongbaoUI>& ui : uis)
            if (T* window = platform::InterfaceCast<T>(ui.Get())) return window;
        return nullptr;
    }

    platform::Ref<platform::Canvas> canvas;
    bool inited = false;
};

}  // namespace qv::HongbaoStarter
