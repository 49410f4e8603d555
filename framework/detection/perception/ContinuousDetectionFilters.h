#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/detection/perception/DetectionComponent.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Collider.h"

namespace varnel {

struct AngleFilterCDFAuthored {
    float _angle = 45.0f;
    bool _inverse = false;
    // Drawing only.
    float _gizmoRange = 40.0f;
};

// Passes what lies strictly inside the angle around the component's forward (or strictly outside).
class AngleFilterCDF final : public platform::Cloneable<AngleFilterCDF, ContinuousDetectionFilter>,
                             public AngleFilterCDFAuthored {
  public:
    bool Filter(DetectionComponent& component, const DetectionArgs& args) override;
};

struct ColliderTagFilterCDFAuthored {
    std::vector<platform::Ref<GenericKey>> _allowedTagKeys;
};

// Passes colliders whose object carries one of the keys' IDs as its engine tag. The IDs are read
// once, at the first filtering.
class ColliderTagFilterCDF final
    : public platform::Cloneable<ColliderTagFilterCDF, ContinuousDetectionFilter>,
      public ColliderTagFilterCDFAuthored {
  public:
    ColliderTagFilterCDF() = default;
    ColliderTagFilterCDF(const ColliderTagFilterCDF& o) : Cloneable(o), ColliderTagFilterCDFAuthored(o) {}
    bool Filter(DetectionComponent& component, const DetectionArgs& args) override;

  private:
    std::unordered_set<std::string> _tagSet;
    bool _initialized = false;
};

struct MainTagFilterCDFAuthored {
    std::vector<platform::Ref<GenericKey>> _mustSubsetKeys;
};

// Passes records with a main that carries every key's ID among its tags.
class MainTagFilterCDF final : public platform::Cloneable<MainTagFilterCDF, ContinuousDetectionFilter>,
                               public MainTagFilterCDFAuthored {
  public:
    MainTagFilterCDF() = default;
    MainTagFilterCDF(const MainTagFilterCDF& o) : Cloneable(o), MainTagFilterCDFAuthored(o) {}
    bool Filter(DetectionComponent& component, const DetectionArgs& args) override;

  private:
    std::unordered_set<std::string> _tagSet;
    bool _initialized = false;
};

struct RayBlockFilterCDFAuthored {
    platform::LayerMask _layer = platform::LayerMask(0);
    float _maxDistance = 10.0f;
    int _bufferSize = 0;
    std::string _blockerTag;
    bool _hitCountZeroMeansNoBlock = false;
};

// Passes a detection unless the nearest hit of a ray towards it carries the blocker tag.
class RayBlockFilterCDF final : public platform::Cloneable<RayBlockFilterCDF, ContinuousDetectionFilter>,
                                public RayBlockFilterCDFAuthored {
  public:
    RayBlockFilterCDF() = default;
    RayBlockFilterCDF(const RayBlockFilterCDF& o) : Cloneable(o), RayBlockFilterCDFAuthored(o) {}
    bool Filter(DetectionComponent& component, const DetectionArgs& args) override;

  private:
    std::vector<platform::RaycastHit> _buffer;
    bool _initialized = false;
};

}  // namespace varnel
