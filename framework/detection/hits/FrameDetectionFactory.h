#pragma once

#include <memory>

#include "framework/detection/ObjectFactory.h"
#include "framework/detection/hits/FrameHitDetection.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// An attack's authored sweep: each user creates its own instance with the template's settings and
// a fresh run-time state; the template itself never runs.
class FrameDetectionFactory : public ObjectFactory<IFrameHitDetection> {
  public:
    std::unique_ptr<IFrameHitDetection> Create() const override { return CreateSpecificDetection(); }

  protected:
    virtual std::unique_ptr<BaseFrameHitDetection> CreateSpecificDetection() const = 0;
};

// A factory of one shape, holding its template.
template <class TDetection>
class ShapeFrameDetectionFactory : public FrameDetectionFactory {
  public:
    // Authored.
    TDetection _frameHitDetection;

  protected:
    std::unique_ptr<BaseFrameHitDetection> CreateSpecificDetection() const override {
        return std::make_unique<TDetection>(_frameHitDetection);
    }
};

class BoxFrameHitDetectionFactory
    : public platform::Cloneable<BoxFrameHitDetectionFactory,
                                 ShapeFrameDetectionFactory<BoxFrameHitDetection>> {};
class SphereFrameHitDetectionFactory
    : public platform::Cloneable<SphereFrameHitDetectionFactory,
                                 ShapeFrameDetectionFactory<SphereFrameHitDetection>> {};
class ConeFrameHitDetectionFactory
    : public platform::Cloneable<ConeFrameHitDetectionFactory,
                                 ShapeFrameDetectionFactory<ConeFrameHitDetection>> {};

}  // namespace varnel
