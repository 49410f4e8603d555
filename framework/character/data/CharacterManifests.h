/*
 * Defines the manifests that put a character's data sets into its main. The configurable fields
 * sit in a plain base struct, and the manifest class derives from both that struct and the cloning
 * base. Installing goes through one override, which hands the main to the installers. Copying a
 * manifest carries over the base and the authored struct, so state kept in the class itself starts
 * fresh.
 */
#pragma once

#include <vector>

#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/character/data/ManifestFields.h"
#include "framework/character/movement/RodiMoveInputDataSet.h"
#include "framework/character/slots/SlotDataSets.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "framework/mains/datasets/KespRelationDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/mains/datasets/RodiVariableDataSet.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

using SceneObjectDataSet = RodiVariableDataSet<platform::Ref<platform::SceneObject>>;

struct GenericManifestAuthored {
    // Holds fields of different types behind one interface. Copying the list clones each field, so
    // two manifests never share one.
    detail::ManifestFieldList _fields;
};

// Installs each of its fields, in list order.
class GenericManifest : public platform::Cloneable<GenericManifest, MBDataSetManifest>,
                        public GenericManifestAuthored {
  public:
    GenericManifest() = default;
    // Both bases are named because a hand-written copy constructor default-constructs a base it
    // leaves out; without the second one the copy would have an empty field list.
    GenericManifest(const GenericManifest& o) : Cloneable(o), GenericManifestAuthored(o) {}
    void OnInstallManifestData(IMainBehaviour& main) override;
};

struct RedirectedManifestAuthored {
    // The object whose manifests are installed; when it is null the install does nothing. It is
    // remapped along with the base's references.
    platform::Ref<platform::SceneObject> _manifestGO;
};

// Installs the manifests of another object, in component order. One that leads back to itself
// while it installs is reported once and not installed again.
class RedirectedManifest : public platform::Cloneable<RedirectedManifest, MBDataSetManifest>,
                           public RedirectedManifestAuthored {
  public:
    RedirectedManifest() = default;
    // The installing flag is left out on purpose of the copy's state: a clone taken in the middle
    // of an install starts with false and can install by itself.
    RedirectedManifest(const RedirectedManifest& o) : Cloneable(o), RedirectedManifestAuthored(o) {}
    void OnInstallManifestData(IMainBehaviour& main) override;
    void RemapRefs(const platform::RefMap& map) override;

  private:
    // True only while this instance walks its target's manifests. It belongs to the instance, so
    // two redirects to the same object do not block each other.
    bool _isInstalling = false;
};

// Kept apart from the manifest so that the list can be copied as one base. One list holds
// installers of a single data set type; mixed types need the generic field list instead.
template <class TDataSet>
struct RodiGenericManifestAuthored {
    std::vector<KespDataSetInstaller<TDataSet>> _attributeList;
};

// Installs each of its installers, in list order.
template <class TDataSet>
class RodiGenericManifest : public MBDataSetManifest, public RodiGenericManifestAuthored<TDataSet> {
  public:
    RodiGenericManifest() = default;
    RodiGenericManifest(const RodiGenericManifest& o)
        : MBDataSetManifest(o), RodiGenericManifestAuthored<TDataSet>(o) {}
    void OnInstallManifestData(IMainBehaviour& main) override {
        // The list lives in a base that depends on the template parameter, so the compiler finds
        // it only through this->. An empty list installs nothing.
        for (auto& installer : this->_attributeList) installer.InstallField(&main);
    }
};

// Fixes the template to numeric attributes and makes it cloneable as a concrete type. It adds no
// members, so the implicit constructors are enough; three installers in the list give three
// installs, first to last.
class RodiAttributeManifest
    : public platform::Cloneable<RodiAttributeManifest, RodiGenericManifest<RodiNumericAttributeDataSet>> {};

// Installed in the order declared: the main-used-main data, then the relation data.
struct RodiCoreManifestAuthored {
    KespDataSetInstaller<KespMainUsedMainDataSet> _mainUsedMainData;
    KespDataSetInstaller<KespRelationDataSet> _relationData;
};

class RodiCoreManifest : public platform::Cloneable<RodiCoreManifest, MBDataSetManifest>,
                         public RodiCoreManifestAuthored {
  public:
    RodiCoreManifest() = default;
    RodiCoreManifest(const RodiCoreManifest& o) : Cloneable(o), RodiCoreManifestAuthored(o) {}
    void OnInstallManifestData(IMainBehaviour& main) override;
};

struct RodiGameObjectManifestAuthored {
    // Carries a reference to a scene object as its value, not a data set type written for one
    // purpose.
    KespDataSetInstaller<SceneObjectDataSet> _value;
};

class RodiGameObjectManifest : public platform::Cloneable<RodiGameObjectManifest, MBDataSetManifest>,
                               public RodiGameObjectManifestAuthored {
  public:
    RodiGameObjectManifest() = default;
    RodiGameObjectManifest(const RodiGameObjectManifest& o)
        : Cloneable(o), RodiGameObjectManifestAuthored(o) {}
    void OnInstallManifestData(IMainBehaviour& main) override { _value.InstallField(&main); }
};

// The declaration order is not the install order here. Reordering these fields changes nothing
// about installing; the override in the source file decides that.
struct RodiMovingObjectManifestAuthored {
    KespDataSetInstaller<RodiMoveInputDataSet> _moveInputData;
    KespDataSetInstaller<RodiMovementDataSet> _movementData;
};

// The movement data goes in before the move input.
class RodiMovingObjectManifest : public platform::Cloneable<RodiMovingObjectManifest, MBDataSetManifest>,
                                 public RodiMovingObjectManifestAuthored {
  public:
    RodiMovingObjectManifest() = default;
    RodiMovingObjectManifest(const RodiMovingObjectManifest& o)
        : Cloneable(o), RodiMovingObjectManifestAuthored(o) {}
    void OnInstallManifestData(IMainBehaviour& main) override;
};

// All four share one data set type, so the type alone cannot tell them apart; each installer has
// to carry what distinguishes its entry. A fifth template must also be added to the loop in the
// install override, or it is never installed.
struct RodiCharacterLocomotionManifestAuthored {
    KespDataSetInstaller<SceneObjectDataSet> _upperBodyAirborne;
    KespDataSetInstaller<SceneObjectDataSet> _baseBodyAirborne;
    KespDataSetInstaller<SceneObjectDataSet> _upperBodyGrounded;
    KespDataSetInstaller<SceneObjectDataSet> _baseBodyGrounded;
};

// The four locomotion templates of a character.
class RodiCharacterLocomotionManifest
    : public platform::Cloneable<RodiCharacterLocomotionManifest, MBDataSetManifest>,
      public RodiCharacterLocomotionManifestAuthored {
  public:
    RodiCharacterLocomotionManifest() = default;
    RodiCharacterLocomotionManifest(const RodiCharacterLocomotionManifest& o)
        : Cloneable(o), RodiCharacterLocomotionManifestAuthored(o) {}
    void OnInstallManifestData(IMainBehaviour& main) override;
};

// The install override names both fields explicitly, so a field added here has no effect until it
// is added there too.
struct RodiLivingManifestAuthored {
    KespDataSetInstaller<RodiLivingDataSet> _livingData;
    KespDataSetInstaller<RodiOccupiableSlotDataSet> _occupiableSlotData;
};

// A character's life and its body slots, the living data first.
class RodiLivingManifest : public platform::Cloneable<RodiLivingManifest, MBDataSetManifest>,
                           public RodiLivingManifestAuthored {
  public:
    RodiLivingManifest() = default;
    RodiLivingManifest(const RodiLivingManifest& o) : Cloneable(o), RodiLivingManifestAuthored(o) {}
    void OnInstallManifestData(IMainBehaviour& main) override;
};

}  // namespace varnel
