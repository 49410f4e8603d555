/*
 * Gives tagged objects the materials that the configurations list for their tag. At run time the
 * handler turns each configuration into a dictionary once, objects register in Start and
 * unregister in OnDestroy, and materials go on when the event is raised or, if the flag is already
 * set, on initialization or registration. The authoring path works on a scanned object list
 * instead: scan first, then capture into the configurations or apply from them.
 */
#include "game/shell/presentation/TagMaterials.h"

#include <set>

#include "platform/objects/Objects.h"

namespace qv {

namespace {
void ApplyMatching(const TagMaterialDictionary& dictionary, TagMaterialObject& object) {
    auto found = dictionary.find(object.Tag());
    if (found != dictionary.end()) object.ApplyMaterials(found->second.Materials);
}
}  // namespace

TagMaterialDictionary TagMaterialConfiguration::RequestDictionary() const {
    TagMaterialDictionary dictionary;
    // try_emplace leaves an existing key alone: pairs A with wood, then A with steel, give wood.
    // Plain assignment would give steel.
    for (const TagMaterialPair& pair : TagMaterialPairs) dictionary.try_emplace(pair.Tag, pair);
    return dictionary;
}

void TagMaterialObject::ApplyMaterials(const MaterialArray& materials) {
    if (auto* renderer = GetComponent<platform::Renderer>()) renderer->materials = materials;
}

MaterialArray TagMaterialObject::CurrentMaterials() const {
    auto* renderer = GetComponent<platform::Renderer>();
    return renderer ? renderer->materials : MaterialArray{};
}

void TagMaterialObject::Start() {
    if (_editorOnly) return;
    if (TagMaterialHandler* handler = TagMaterialHandler::Instance()) handler->Register(*this);
}

void TagMaterialObject::OnDestroy() {
    if (_editorOnly) return;
    // The handler may already be gone when a level is torn down, hence the null test.
    if (TagMaterialHandler* handler = TagMaterialHandler::Instance()) handler->Unregister(*this);
}

void TagMaterialHandler::OnInitialize() {
    // The dictionaries hold copies of the pairs, so later edits to a configuration do not reach
    // them. They must be built before the flag check below, which may apply them at once.
    for (const auto& configuration : _configurations) {
        if (configuration) _materialDictionaries.push_back(configuration->RequestDictionary());
    }
    _isMaterialsApplied.GetGlobal(this);
    if (_materialApplyEvent) _materialApplyEvent->Register<&TagMaterialHandler::ApplyRuntimeMaterials>(*this);
    if (FlagSet()) ApplyRuntimeMaterials();
}

void TagMaterialHandler::OnValidDestroy() {
    if (_materialApplyEvent)
        _materialApplyEvent->Unregister<&TagMaterialHandler::ApplyRuntimeMaterials>(*this);
}

bool TagMaterialHandler::FlagSet() { return _isMaterialsApplied.Value(); }

void TagMaterialHandler::Register(TagMaterialObject& object) {
    _runtimeObjects.Add(platform::Ref<TagMaterialObject>(&object));
    // An object that registers after the event was raised catches up here.
    if (FlagSet()) ApplyTo(object);
}

void TagMaterialHandler::Unregister(TagMaterialObject& object) {
    _runtimeObjects.Remove(platform::Ref<TagMaterialObject>(&object));
}

void TagMaterialHandler::ApplyTo(TagMaterialObject& object) const {
    // Runs in the same order as ApplyRuntimeMaterials, so late objects end up with the same
    // materials as early ones.
    for (const TagMaterialDictionary& dictionary : _materialDictionaries) ApplyMatching(dictionary, object);
}

void TagMaterialHandler::ApplyRuntimeMaterials() {
    _isMaterialsApplied.GetGlobal(this);
    for (const TagMaterialDictionary& dictionary : _materialDictionaries) {
        for (const auto& object : _runtimeObjects)
            if (object) ApplyMatching(dictionary, *object);
    }
}

void TagMaterialHandler::ScanMaterialObjects() {
    _materialObjects.clear();
    for (TagMaterialObject* object : platform::FindObjectsOfType<TagMaterialObject>(true))
        _materialObjects.emplace_back(object);
}

void TagMaterialHandler::SetConfiguration() {
    for (const auto& configuration : _configurations) {
        if (!configuration) continue;
        configuration->TagMaterialPairs.clear();
        std::set<std::string> seen;
        for (const auto& object : _materialObjects) {
            // The null test comes first because insert needs the object's tag. The set is new for
            // each configuration, so every one receives the full list.
            if (!object || !seen.insert(object->Tag()).second) continue;
            configuration->TagMaterialPairs.push_back({object->Tag(), object->CurrentMaterials()});
        }
    }
}

void TagMaterialHandler::EditorApplyConfiguration() {
    for (const auto& configuration : _configurations) {
        if (!configuration) continue;
        // Built afresh on each call, so pairs just captured or edited take effect.
        const TagMaterialDictionary dictionary = configuration->RequestDictionary();
        for (const auto& object : _materialObjects)
            if (object) ApplyMatching(dictionary, *object);
    }
}

}  // namespace qv
