#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/ui/InventoryKeys.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace varnel {
class GraphBlackboard;
class BaseVariableBlackboard;
}  // namespace varnel

namespace qv {

using KeyRefs = std::vector<platform::Ref<varnel::GenericKey>>;
using TransformField = varnel::VarField<varnel::TransformCVK, platform::Ref<platform::Transform>>;

struct QVAddMainTagOnEnterStateAuthored {
    KeyRefs _tagsToAdd;
};

// Tags the state's main with the IDs of its keys on entry.
class QVAddMainTagOnEnterState
    : public platform::Cloneable<QVAddMainTagOnEnterState, varnel::MonoStateComponent>,
      public QVAddMainTagOnEnterStateAuthored {
  public:
    QVAddMainTagOnEnterState() = default;
    QVAddMainTagOnEnterState(const QVAddMainTagOnEnterState& o)
        : Cloneable(o), QVAddMainTagOnEnterStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

struct QVRemoveMainTagOnEnterStateAuthored {
    platform::Ref<platform::SceneObject> _mainObject;
    KeyRefs _tagsToRemove;
};

// Removes tags from the main of another object, whichever main runs the state.
class QVRemoveMainTagOnEnterState
    : public platform::Cloneable<QVRemoveMainTagOnEnterState, varnel::MonoStateComponent>,
      public QVRemoveMainTagOnEnterStateAuthored {
  public:
    QVRemoveMainTagOnEnterState() = default;
    QVRemoveMainTagOnEnterState(const QVRemoveMainTagOnEnterState& o)
        : Cloneable(o), QVRemoveMainTagOnEnterStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

struct QVChangeTagOnEnterAuthored {
    std::string _transformTag;
    std::string _layerName;
};

// Gives the main's movement object a new tag and layer on entry.
class QVChangeTagOnEnter : public platform::Cloneable<QVChangeTagOnEnter, varnel::MonoStateComponent>,
                           public QVChangeTagOnEnterAuthored {
  public:
    QVChangeTagOnEnter() = default;
    QVChangeTagOnEnter(const QVChangeTagOnEnter& o) : Cloneable(o), QVChangeTagOnEnterAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

struct QVChangeObjectPositionOnEnterStateAuthored {
    platform::Ref<platform::SceneObject> _object;
    TransformField _spawnPosition;
};

// Moves an object to a place named in the main's blackboard on entry.
class QVChangeObjectPositionOnEnterState
    : public platform::Cloneable<QVChangeObjectPositionOnEnterState, varnel::MonoStateComponent>,
      public QVChangeObjectPositionOnEnterStateAuthored {
  public:
    QVChangeObjectPositionOnEnterState() = default;
    QVChangeObjectPositionOnEnterState(const QVChangeObjectPositionOnEnterState& o)
        : Cloneable(o), QVChangeObjectPositionOnEnterStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

struct QVSpawnObjectOnEnterStateAuthored {
    platform::Ref<platform::SceneObject> _spawnObject;
    TransformField _spawnPosition;
};

// Takes a pooled copy of its template to a place named in the main's blackboard on entry.
class QVSpawnObjectOnEnterState
    : public platform::Cloneable<QVSpawnObjectOnEnterState, varnel::MonoStateComponent>,
      public QVSpawnObjectOnEnterStateAuthored {
  public:
    QVSpawnObjectOnEnterState() = default;
    QVSpawnObjectOnEnterState(const QVSpawnObjectOnEnterState& o)
        : Cloneable(o), QVSpawnObjectOnEnterStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

struct QVRaiseEventOnEnterAuthored {
    platform::Ref<varnel::EventSignalContainer> _event;
};

class QVRaiseEventOnEnter : public platform::Cloneable<QVRaiseEventOnEnter, varnel::MonoStateComponent>,
                            public QVRaiseEventOnEnterAuthored {
  public:
    QVRaiseEventOnEnter() = default;
    QVRaiseEventOnEnter(const QVRaiseEventOnEnter& o) : Cloneable(o), QVRaiseEventOnEnterAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

struct QVRaiseEventStateAuthored {
    platform::Ref<varnel::EventSignalContainer> _eventSignal;
};

class QVRaiseEventState : public platform::Cloneable<QVRaiseEventState, varnel::MonoStateComponent>,
                          public QVRaiseEventStateAuthored {
  public:
    QVRaiseEventState() = default;
    QVRaiseEventState(const QVRaiseEventState& o) : Cloneable(o), QVRaiseEventStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

struct SetPositonOnEnterAuthored {
    platform::Vector3 _position;
    platform::Ref<platform::SceneObject> _gameObject;
};

class SetPositonOnEnter : public platform::Cloneable<SetPositonOnEnter, varnel::MonoStateComponent>,
                          public SetPositonOnEnterAuthored {
  public:
    SetPositonOnEnter() = default;
    SetPositonOnEnter(const SetPositonOnEnter& o) : Cloneable(o), SetPositonOnEnterAuthored(o) {}

  protected:
    void OnAnyEnter() override;
};

struct OnEnterSetIntToIntAuthored {
    varnel::VarField<varnel::intCVK, int> _from;
    varnel::VarField<varnel::intCVK, int> _to;
};

// Copies one int variable into another and finishes on the same entry.
class OnEnterSetIntToInt : public platform::Cloneable<OnEnterSetIntToInt, varnel::MonoStateComponent>,
                           public OnEnterSetIntToIntAuthored {
  public:
    OnEnterSetIntToInt() = default;
    OnEnterSetIntToInt(const OnEnterSetIntToInt& o) : Cloneable(o), OnEnterSetIntToIntAuthored(o) {}

  protected:
    void OnAnyEnter() override;
};

struct OnEnterSetItemCountStateAuthored {
    varnel::VarField<varnel::InventoryDataCVK, std::shared_ptr<varnel::InventoryData>> _playerInventory;
    platform::Ref<varnel::ItemKeyProvider> _mainCurrencyKey;
    int _initialMainCurrencyAmount = 0;
};

// Sets the starting amount of the main currency in the player's inventory on entry.
class OnEnterSetItemCountState
    : public platform::Cloneable<OnEnterSetItemCountState, varnel::MonoStateComponent>,
      public OnEnterSetItemCountStateAuthored {
  public:
    OnEnterSetItemCountState() = default;
    OnEnterSetItemCountState(const OnEnterSetItemCountState& o)
        : Cloneable(o), OnEnterSetItemCountStateAuthored(o) {}

  protected:
    void OnAnyEnter() override;
};

using VariableKeyRefs = std::vector<platform::Ref<varnel::CustomVariableKey<>>>;

struct BlackboardEqualizerStateAuthored {
    platform::Ref<varnel::GraphBlackboard> _graphBlackboard;
    platform::Ref<varnel::BaseVariableBlackboard> _varnelBlackboard;
    VariableKeyRefs _equalizedFromGraphToVarnel;
    bool _allVariablesFromVarnel = false;
    VariableKeyRefs _equalizedFromVarnelToGraph;
};

// Links variables of a graph blackboard and a framework blackboard so that they stay equal; the
// first copy goes the way its list says. Pairs stay linked after the state is left.
class BlackboardEqualizerState
    : public platform::Cloneable<BlackboardEqualizerState, varnel::MonoStateComponent>,
      public BlackboardEqualizerStateAuthored {
  public:
    BlackboardEqualizerState() = default;
    BlackboardEqualizerState(const BlackboardEqualizerState& o)
        : Cloneable(o), BlackboardEqualizerStateAuthored(o) {}

  protected:
    void OnAnyEnter() override;
};

struct StringSetup {
    bool IsEnabled = false;
    std::string Key;
    std::string Value;

    // The colour an editor list shows the record in.
    platform::Color DefineColor() const {
        return IsEnabled ? platform::Color::green : platform::Color::white;
    }
};

// A table of texts whose records can be switched off.
class ToggledStringDictionary : public platform::Cloneable<ToggledStringDictionary, platform::DataAsset> {
  public:
    // The enabled records in list order; a repeated key is an authoring error (DuplicateKeyError).
    platform::OrderedMap<std::string, std::string> GetDictionary() const;

    std::vector<StringSetup> _stringSetups;
};

}  // namespace qv
