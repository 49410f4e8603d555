/*
 * Changes an enemy's look by writing material references into the slots of its skinned renderers,
 * and tints the view cone through a material of its own. Body calls pick a material and one of two
 * helpers, which write either the first slot or all slots.
 */
#include "game/scripted/EnemyMatCtrl.h"

namespace qv {

namespace {
void SetFirst(std::vector<platform::Ref<platform::SkinnedMeshRenderer>>& renderers,
              const platform::Ref<platform::Material>& material) {
    for (auto& renderer : renderers) {
        // front() on an empty vector is undefined, so a renderer without slots is skipped, as is a
        // null one.
        if (renderer && !renderer->materials.empty()) renderer->materials.front() = material;
    }
}

void SetAll(std::vector<platform::Ref<platform::SkinnedMeshRenderer>>& renderers,
            const platform::Ref<platform::Material>& material) {
    for (auto& renderer : renderers) {
        if (!renderer) continue;
        for (auto& slot : renderer->materials) slot = material;
    }
}
}  // namespace

// Materials do not go through the map, so a clone keeps the references it copied.
void EnemyMatCtrl::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(thisRend);
    for (auto& renderer : meshRenderers) map.RemapInPlace(renderer);
    map.RemapInPlace(ConeMesh);
}

void EnemyMatCtrl::IceEffectActive() {
    if (DontChangeAllMatToIce)
        SetFirst(meshRenderers, iceMat);
    else
        SetAll(meshRenderers, iceMat);
}

void EnemyMatCtrl::IceEffectDeactive() { SetFirst(meshRenderers, defMat); }

void EnemyMatCtrl::OccuppiedMatActive() {
    if (!DontChangeOccMat) SetAll(meshRenderers, occuppiedMat);
}

void EnemyMatCtrl::ChangeBackToBossMat() { SetFirst(meshRenderers, BossMat); }

// The cone's own material, so that one enemy's colour does not reach the cones sharing it.
void EnemyMatCtrl::ConeColor(platform::Color color) {
    // With no material to colour, the call changes nothing.
    if (platform::Material* material = ConeMesh->OwnMaterial()) material->SetColor(kConeColorProperty, color);
}

}  // namespace qv
