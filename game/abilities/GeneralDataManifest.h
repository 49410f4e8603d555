#pragma once

#include "framework/character/RodiGeneralAbilityDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"

namespace qv {

// The manifest of a child main that runs an ability or a disable: its general data first, then
// its own data set.
template <class Derived, class TData>
class GeneralDataManifest : public platform::Cloneable<Derived, varnel::MBDataSetManifest> {
  public:
    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        varnel::MBDataSetManifest::InstallData(main, _generalData);
        varnel::MBDataSetManifest::InstallData(main, _data);
    }
    // A data set that points into the template follows the copy.
    void RemapRefs(const platform::RefMap& map) override {
        varnel::MBDataSetManifest::RemapRefs(map);
        if constexpr (requires { _data.RemapRefs(map); }) _data.RemapRefs(map);
    }
    varnel::RodiGeneralAbilityDataSet _generalData;
    TData _data;
};

}  // namespace qv

// A manifest whose data sets are built out of line, in its own source: built inline, every file
// that adds one would carry the code of its data sets. The source says QV_MANIFEST_BUILT_HERE.
#define QV_MANIFEST_BUILT_APART(Manifest) \
  public:                                 \
    Manifest();                           \
    Manifest(const Manifest& o);          \
    ~Manifest() override

#define QV_MANIFEST_BUILT_HERE(Manifest)             \
    Manifest::Manifest() = default;                  \
    Manifest::Manifest(const Manifest& o) = default; \
    Manifest::~Manifest() = default
