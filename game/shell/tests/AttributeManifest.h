#pragma once

#include <map>
#include <string>

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "game/shell/startup/QVMain.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace qv::testing {

// Gives a main numeric attributes under key IDs ("Health" 100 of 100 and so on).
class AttributeManifest : public platform::Cloneable<AttributeManifest, varnel::MBDataSetManifest> {
  public:
    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        for (auto& [id, attribute] : attributes) InstallDictionaryDataElement(main, id, attribute);
    }
    varnel::RodiNumericAttributeDataSet& Set(const std::string& id, float current, float max) {
        auto [it, added] = attributes.try_emplace(id, current, max, 0.0f);
        (void)added;
        it->second._base = current;
        return it->second;
    }

    std::map<std::string, varnel::RodiNumericAttributeDataSet> attributes;
};

// A data-set main that is not begun, with the attributes that `add` sets on its manifest.
template <class F>
QVMain* MainWithAttributes(const std::string& name, F&& add) {
    platform::SceneObject* object = platform::SceneObject::Create(name);
    object->SetActive(false);
    QVMain* main = object->AddComponent<QVMain>();
    main->_useDataSets = true;
    add(*object->AddComponent<AttributeManifest>());
    object->SetActive(true);
    main->InitializeIfNot();
    return main;
}

}  // namespace qv::testing
