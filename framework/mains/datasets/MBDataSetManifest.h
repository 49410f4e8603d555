#pragma once

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/MBDataSetRegistry.h"
#include "framework/variables/EditorDataSetAttribute.h"
#include "platform/core/Type.h"
#include "platform/metadata/Attribute.h"
#include "platform/objects/Behaviour.h"

namespace varnel {

// One data-set field of a manifest as the reflective look-up sees it: the class that declares
// the field (its annotations are registered under that class and the field's name) and its value.
struct ManifestDataSetField {
    platform::Type declaringType;
    std::string name;
    IMBDataSet* value = nullptr;
};

// A component that installs a main's data sets, held as its own authored fields.
class MBDataSetManifest : public platform::Behaviour {
  public:
    // Installs again on every call; the flag only records that it happened.
    void InstallManifestData(IMainBehaviour& main) {
        OnInstallManifestData(main);
        _isInstalled = true;
    }
    // Installs the data sets that can live without a main into the global slots.
    void InstallGlobalManifestData() {
        OnInstallGlobalManifestData();
        _isInstalled = true;
    }
    bool IsInstalled() const { return _isInstalled; }
    void MarkInstalled() { _isInstalled = true; }
    // With the first main on this object or above it.
    void ConfigureEditorData();
    virtual void OnInstallManifestData(IMainBehaviour& main) = 0;
    // A manifest whose data sets can be global installs them here (its installer fields with no
    // main); by default it has none.
    virtual void OnInstallGlobalManifestData() {}

    template <class T>
    static void InstallData(IMainBehaviour& main, T& data) {
        MBDataSetRegistry<T>::AddData(main, data);
    }
    template <class T>
    static void InstallDictionaryDataElement(IMainBehaviour& main, const std::string& key, T& element) {
        MBDataSetDictionaryRegistry<T>::AddData(main, key, element);
    }
    template <class T>
    static void InstallArrayDataElement(IMainBehaviour& main, T& element) {
        MBDataSetArrayRegistry<T>::AddData(main, element);
    }
    template <class TFrom, class TTo>
    static void BindData(IMainBehaviour& main, TFrom& instance) {
        MBDataSetRegistry<TTo>::template BindTo<TFrom>(main, instance);
    }

    // Editor support: the first data-set field of type TDataSet (or derived) whose editor marker
    // names editorID (an empty ID matches an empty name). Never fails outward.
    template <class TDataSet>
    bool TryGetDataSetReflective(const std::string& editorID, TDataSet*& foundValue) const {
        foundValue = nullptr;
        try {
            std::vector<ManifestDataSetField> fields;
            ReflectDataSetFields(fields);
            for (const ManifestDataSetField& field : fields) {
                auto* typed = dynamic_cast<TDataSet*>(field.value);
                if (!typed) continue;
                for (platform::Attribute* attribute :
                     platform::Attributes::OfField(field.declaringType, field.name)) {
                    auto* marker = dynamic_cast<EditorDataSetAttribute*>(attribute);
                    if (!marker) continue;
                    if (editorID.empty() ? marker->Name().empty() : marker->Name() == editorID) {
                        foundValue = typed;
                        return true;
                    }
                }
            }
        } catch (const std::exception& error) {
            std::cout << "Exception : " << error.what() << " " << std::endl;
        }
        foundValue = nullptr;
        return false;
    }

  protected:
    MBDataSetManifest() = default;
    MBDataSetManifest(const MBDataSetManifest& other) : platform::Behaviour(other) {}

    virtual void OnConfigureEditorData(IMainBehaviour& main) { (void)main; }
    // The manifest's data-set fields in declaration order.
    virtual void ReflectDataSetFields(std::vector<ManifestDataSetField>& fields) const { (void)fields; }

  private:
    bool _isInstalled = false;
};

}  // namespace varnel
