/*
 * Declares the component that switches an enemy's body materials and its cone colour. Authored
 * settings sit in their own struct, so the copy constructor takes them over as one base. The two
 * cone calls share one private setter and differ in the authored colour they pass.
 */
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/Color.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/rendering/Renderer.h"

namespace qv {

struct EnemyMatCtrlAuthored {
    platform::Ref<platform::Renderer> thisRend;
    std::vector<platform::Ref<platform::SkinnedMeshRenderer>> meshRenderers;
    platform::Ref<platform::Material> defMat;
    platform::Ref<platform::Material> iceMat;
    platform::Ref<platform::Material> occuppiedMat;
    platform::Ref<platform::Material> BossMat;
    platform::Ref<platform::MeshRenderer> ConeMesh;
    platform::Color EnemyDetectedMatColor;
    platform::Color DefaultConeMatColor;
    // When set, OccuppiedMatActive leaves the materials alone.
    bool DontChangeOccMat = false;
    // When set, ice goes into the first slot of a renderer and the others keep their material.
    bool DontChangeAllMatToIce = false;
};

// Swaps an enemy's body materials (ice, occupied, boss) and colours its view cone.
class EnemyMatCtrl final : public platform::Cloneable<EnemyMatCtrl, platform::Behaviour>,
                           public EnemyMatCtrlAuthored {
  public:
    static constexpr const char* kConeColorProperty = "_BaseColor";

    EnemyMatCtrl() = default;
    // The authored base must be named here: left out, it would be default-constructed and the
    // clone would lose its settings.
    EnemyMatCtrl(const EnemyMatCtrl& o) : Cloneable(o), EnemyMatCtrlAuthored(o) {}

    void IceEffectActive();
    void IceEffectDeactive();
    void OccuppiedMatActive();
    void ChangeBackToBossMat();
    void ConeMatDefault() { ConeColor(DefaultConeMatColor); }
    void ConeMatRed() { ConeColor(EnemyDetectedMatColor); }

    void RemapRefs(const platform::RefMap& map) override;

  private:
    void ConeColor(platform::Color color);
};

}  // namespace qv
