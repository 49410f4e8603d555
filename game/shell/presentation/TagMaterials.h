#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/singletons/NonPersistentSingleton.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/OrderedSet.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/rendering/Renderer.h"

namespace qv {

using MaterialArray = std::vector<platform::Ref<platform::Material>>;

// The materials one tag takes, in renderer slot order.
struct TagMaterialPair {
    std::string Tag;
    MaterialArray Materials;
};

// A tag's pair; a tag listed twice keeps its first pair, as the capture records the first object.
using TagMaterialDictionary = std::map<std::string, TagMaterialPair>;

// Which materials each tag takes in one look of a level.
class TagMaterialConfiguration : public platform::Cloneable<TagMaterialConfiguration, platform::DataAsset> {
  public:
    TagMaterialDictionary RequestDictionary() const;

    std::vector<TagMaterialPair> TagMaterialPairs;
};

struct TagMaterialObjectAuthored {
    std::string _tag;
    // Takes part only in authoring operations.
    bool _editorOnly = false;
};

// Marks a renderer's object as one that takes the materials of its tag.
class TagMaterialObject : public platform::Cloneable<TagMaterialObject>, public TagMaterialObjectAuthored {
  public:
    TagMaterialObject() = default;
    TagMaterialObject(const TagMaterialObject& o) : Cloneable(o), TagMaterialObjectAuthored(o) {}

    const std::string& Tag() const { return _tag; }
    void Tag(std::string tag) { _tag = std::move(tag); }
    // Sets the shared materials of the renderer on this object.
    void ApplyMaterials(const MaterialArray& materials);
    // The renderer's current shared materials; empty without a renderer.
    MaterialArray CurrentMaterials() const;

    void Start() override;
    void OnDestroy() override;
};

struct TagMaterialHandlerAuthored {
    // Order matters: a tag in several configurations ends with the last one's materials.
    std::vector<platform::Ref<TagMaterialConfiguration>> _configurations;
    std::vector<platform::Ref<TagMaterialObject>> _materialObjects;
    platform::Ref<varnel::EventSignalContainer> _materialApplyEvent;
    varnel::VarField<varnel::boolCVK, bool> _isMaterialsApplied;
};

// Keeps the level's live tagged objects and gives them their tag's materials when the apply event
// is raised or when the global flag says the materials are applied.
class TagMaterialHandler
    : public platform::Cloneable<TagMaterialHandler, varnel::NonPersistentSingleton<TagMaterialHandler>>,
      public TagMaterialHandlerAuthored {
  public:
    TagMaterialHandler() = default;
    TagMaterialHandler(const TagMaterialHandler& o) : Cloneable(o), TagMaterialHandlerAuthored(o) {}

    void Register(TagMaterialObject& object);
    void Unregister(TagMaterialObject& object);
    void ApplyRuntimeMaterials();

    // Authoring operations.
    void ScanMaterialObjects();
    // Captures the scanned objects' current materials into every configuration.
    void SetConfiguration();
    void EditorApplyConfiguration();

  protected:
    void OnInitialize() override;
    void OnValidDestroy() override;

  private:
    bool FlagSet();
    void ApplyTo(TagMaterialObject& object) const;

    platform::OrderedSet<platform::Ref<TagMaterialObject>> _runtimeObjects;
    std::vector<TagMaterialDictionary> _materialDictionaries;
};

}  // namespace qv
