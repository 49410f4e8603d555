#pragma once

#include <vector>

#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/variables/FloatCVK.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Renderer.h"
#include "platform/routines/Routine.h"
#include "platform/tweening/Ease.h"
#include "platform/tweening/Tween.h"
#include "platform/ui/UIComponents.h"

namespace qv {

// Cuts a hole out of an overlay: the image on its object draws, with a copy of its normal material,
// only where a mask has not drawn. It sits beside the image it cuts.
class CutoutUI : public platform::Cloneable<CutoutUI> {
  public:
    static constexpr const char* kStencilProperty = "_StencilComp";
    // The stencil comparison "not equal".
    static constexpr int kNotEqual = 6;

    // The copy of the image's material (a fresh default one when it has none) with the stencil
    // comparison set; made once.
    platform::Material* MaterialForRendering();
    void Awake() override;

  private:
    platform::Ref<platform::Material> _cutout;
};

struct AlphaFadeAuthored {
    platform::Ref<platform::SceneObject> FadeObject;
    bool isImage = false;
    bool isTMPro = false;
};

class AlphaFade : public platform::Cloneable<AlphaFade>, public AlphaFadeAuthored {
  public:
    AlphaFade() = default;
    AlphaFade(const AlphaFade& o) : Cloneable(o), AlphaFadeAuthored(o) {}

    void Start() override;

  private:
    platform::Color myColor;
};

struct DoScaleExpandIntroAuthored {
    platform::Ease _easeType = platform::Ease::Linear;
    float CompleteDuration = 0.0f;
    float WithDelay = 0.0f;
    // Which axes start collapsed.
    bool x = false;
    bool y = false;
};

// Grows its object back from a line (or a point) to its own scale each time it is enabled, on
// real time so it plays while the game is paused.
class DoScaleExpandIntro : public platform::Cloneable<DoScaleExpandIntro>, public DoScaleExpandIntroAuthored {
  public:
    DoScaleExpandIntro() = default;
    DoScaleExpandIntro(const DoScaleExpandIntro& o) : Cloneable(o), DoScaleExpandIntroAuthored(o) {}

    void OnEnable() override;
    void OnDisable() override;

  private:
    platform::Routine Intro();

    platform::Vector3 initScale;
    platform::Tween sequence;
};

struct DoMoveTargetOnEnableAuthored {
    platform::Ref<platform::Transform> _target;
    float _duration = 0.0f;
    platform::Vector3 _offset;
    platform::Ease _ease = platform::Ease::Linear;
    bool _playSoundOnComplete = false;
    std::vector<platform::Ref<platform::AudioClip>> _audio;
};

class DoMoveTargetOnEnable : public platform::Cloneable<DoMoveTargetOnEnable>,
                             public DoMoveTargetOnEnableAuthored {
  public:
    DoMoveTargetOnEnable() = default;
    DoMoveTargetOnEnable(const DoMoveTargetOnEnable& o) : Cloneable(o), DoMoveTargetOnEnableAuthored(o) {}

    void OnEnable() override;

  private:
    void Arrived();
};

struct DoMoveUpDownAuthored {
    float CompleteDuration = 0.0f;
    float DistanceAmount = 0.0f;
};

class DoMoveUpDown : public platform::Cloneable<DoMoveUpDown>, public DoMoveUpDownAuthored {
  public:
    DoMoveUpDown() = default;
    DoMoveUpDown(const DoMoveUpDown& o) : Cloneable(o), DoMoveUpDownAuthored(o) {}

    void Start() override;
};

struct DoConstantRotateAuthored {
    enum class Axis { x = 0, y = 1, z = 2 };

    Axis _Axis = Axis::y;
    float CompleteDuration = 0.0f;
};

// A steady spin: half a turn about its axis per CompleteDuration, for ever.
class DoConstantRotate : public platform::Cloneable<DoConstantRotate>, public DoConstantRotateAuthored {
  public:
    DoConstantRotate() = default;
    DoConstantRotate(const DoConstantRotate& o) : Cloneable(o), DoConstantRotateAuthored(o) {}

    void Start() override;
};

// Breathes between scale 1 and 1.5 with a random period, restarted at each enable.
class Scale2d : public platform::Cloneable<Scale2d> {
  public:
    void OnEnable() override;
};

struct QVFirstLoadingBarEffectAuthored {
    // 0 to 1.
    varnel::VarField<varnel::floatCVK, float> _loadPercentage;
    platform::Ref<platform::Text> _text;
    platform::Ref<platform::Slider> _slider;
};

// The first loading bar: follows the load fraction every frame from application injection on.
class QVFirstLoadingBarEffect
    : public platform::Cloneable<QVFirstLoadingBarEffect, varnel::VizizozApplicationBehaviour>,
      public QVFirstLoadingBarEffectAuthored {
  public:
    QVFirstLoadingBarEffect() = default;
    QVFirstLoadingBarEffect(const QVFirstLoadingBarEffect& o)
        : Cloneable(o), QVFirstLoadingBarEffectAuthored(o) {}

    void Awake() override;
    void OnApplicationInjected(bool wasInjected) override;
    void OnFrame();
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnValidDestroy() override;

  private:
    bool _registeredToUpdate = false;
};

}  // namespace qv
