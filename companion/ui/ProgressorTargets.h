#pragma once

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace tavik::UI {

// Something that shows a progress value.
class ProgressorTarget : public platform::Behaviour {
  public:
    virtual void SetValue(float value) = 0;

  protected:
    ProgressorTarget() = default;
    ProgressorTarget(const ProgressorTarget& o) : Behaviour(o) {}
};

struct AnimatorProgressorTargetAuthored {
    // The object's own animator when left empty.
    platform::Ref<platform::Animator> animator;
    std::string animatorParameter = "Progress";
};

// Drives a float parameter of an animator, while its object is active.
class AnimatorProgressorTarget final : public platform::Cloneable<AnimatorProgressorTarget, ProgressorTarget>,
                                       public AnimatorProgressorTargetAuthored {
  public:
    AnimatorProgressorTarget() = default;
    AnimatorProgressorTarget(const AnimatorProgressorTarget& o)
        : Cloneable(o), AnimatorProgressorTargetAuthored(o) {}

    void Awake() override;
    void RemapRefs(const platform::RefMap& map) override;
    void SetValue(float value) override;

  private:
    int hash = 0;
};

struct ImageProgressorTargetAuthored {
    // The object's own image when left empty.
    platform::Ref<platform::Image> image;
};

// Fills an image by the progress.
class ImageProgressorTarget final : public platform::Cloneable<ImageProgressorTarget, ProgressorTarget>,
                                    public ImageProgressorTargetAuthored {
  public:
    void Awake() override;
    void RemapRefs(const platform::RefMap& map) override;
    void SetValue(float value) override;
};

struct GlyphboxProgressorTargetAuthored {
    std::string prefix;
    std::string suffix;
    platform::Ref<platform::Text> text;
    float multiplier = 1.0f;
};

// Writes the progress times its multiplier, as a whole number, between a prefix and a suffix.
class GlyphboxProgressorTarget final : public platform::Cloneable<GlyphboxProgressorTarget, ProgressorTarget>,
                                       public GlyphboxProgressorTargetAuthored {
  public:
    void RemapRefs(const platform::RefMap& map) override;
    void SetValue(float value) override;
};

}  // namespace tavik::UI
