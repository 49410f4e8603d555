/*
 * Declares a listener base that counts completed ending conditions, together with variants that
 * set an animator trigger, fade material colours or invoke an engine event. The base receives the
 * reports and calls OnTotalCompleted when the count reaches the number of watched conditions. A
 * variant that overrides Start has to call the base version, or it is never registered with its
 * conditions. Authored settings live in separate structs, which the copy constructors pass on
 * while runtime state starts fresh.
 */
#pragma once

#include <string>
#include <vector>

#include "companion/conditions/EndingCondition.h"
#include "platform/animation/Animator.h"
#include "platform/core/EngineEvent.h"
#include "platform/core/Ref.h"
#include "platform/math/Color32.h"
#include "platform/objects/Cloneable.h"
#include "platform/rendering/Renderer.h"
#include "platform/routines/Routine.h"

namespace tavik {

struct ECListenerAuthored {
    // The field has the same name as its element type, so the type is written with its namespace
    // to keep the two apart.
    std::vector<platform::Ref<tavik::EndingCondition>> EndingCondition;
};

// Reacts once every condition it watches has completed.
class ECListener : public platform::Behaviour, public ECListenerAuthored, public IECCallbackReciever {
  public:
    void OnCompleted(bool completed) override;
    // Listens to each watched condition.
    void Start() override;
    // Called from within OnCompleted, so a longer effect should run as a routine, as the colour
    // fade does.
    virtual void OnTotalCompleted() = 0;
    int TotalCompleted() const { return totalCompleted; }

  protected:
    ECListener() = default;
    // totalCompleted is left out on purpose of the copy's state: a copied listener starts counting
    // from 0.
    ECListener(const ECListener& o) : platform::Behaviour(o), ECListenerAuthored(o) {}

  private:
    int totalCompleted = 0;
};

struct ECListener_AnimatorAuthored {
    platform::Ref<platform::Animator> Animator;
    std::string TriggerName = "Play";
};

// Sets TriggerName on the animator; a missing animator raises an error at completion and not at
// start.
class ECListener_Animator final : public platform::Cloneable<ECListener_Animator, ECListener>,
                                  public ECListener_AnimatorAuthored {
  public:
    ECListener_Animator() = default;
    ECListener_Animator(const ECListener_Animator& o) : Cloneable(o), ECListener_AnimatorAuthored(o) {}
    void OnTotalCompleted() override;
};

struct ECListener_ChangeMatColorAuthored {
    std::vector<platform::Ref<platform::Renderer>> Renderers;
    // Components run from 0 to 255, so the default is opaque green.
    platform::Color32 TargetColor{0, 255, 0, 255};
    // Multiplied by the frame time to give the share of the remaining distance covered in that
    // frame.
    float LerpSpeed = 10.0f;
    float LerpTime = 1.0f;
    // The material property that is both read for the starting colour and written during the fade.
    std::string NameParameter = "_MainColor";
};

// Fades its renderers' colour towards the target for LerpTime seconds, on instance copies of their
// materials made at start.
class ECListener_ChangeMatColor final : public platform::Cloneable<ECListener_ChangeMatColor, ECListener>,
                                        public ECListener_ChangeMatColorAuthored {
  public:
    ECListener_ChangeMatColor() = default;
    // The material copies are not carried over; the new listener fills its own list in Start.
    ECListener_ChangeMatColor(const ECListener_ChangeMatColor& o)
        : Cloneable(o), ECListener_ChangeMatColorAuthored(o) {}
    void Start() override;
    void OnTotalCompleted() override;
    const std::vector<platform::Ref<platform::Material>>& Materials() const { return materials; }

  private:
    platform::Routine ChangeColor();
    // One entry per distinct shared material, not per renderer, so its size can be smaller than
    // that of Renderers.
    std::vector<platform::Ref<platform::Material>> materials;
};

struct ECListener_EngineEventAuthored {
    platform::EngineEvent<> Event;
};

// Leaves the reaction to whatever listeners are attached to Event.
class ECListener_EngineEvent final : public platform::Cloneable<ECListener_EngineEvent, ECListener>,
                                     public ECListener_EngineEventAuthored {
  public:
    ECListener_EngineEvent() = default;
    ECListener_EngineEvent(const ECListener_EngineEvent& o)
        : Cloneable(o), ECListener_EngineEventAuthored(o) {}
    void OnTotalCompleted() override { Event.Invoke(); }
};

}  // namespace tavik
