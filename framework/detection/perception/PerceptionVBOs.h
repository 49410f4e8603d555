/*
 * Declares the sets of authored variables that are installed on the blackboards of different kinds
 * of agent. The overrider classes hold their variables as create fields and, in ApplyOverrides,
 * pass them to detail::InstallAll, which installs them one after another on the blackboard it is
 * given. They do no detection themselves; they provide the lists, dictionaries and flags that
 * other code then reads and writes there. What counts is the argument list given to InstallAll: a
 * create field that is declared but not passed is not installed by its class.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/detection/DetectionKeys.h"
#include "framework/fields/CollectionCreateFields.h"
#include "framework/fields/FieldKeys.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/mains/keys/MainListKeys.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/ListVariableKeys.h"
#include "framework/variables/UIPanelKey.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

using MainListCreateField =
    VariableCreateField<SignalingListIMainBehaviourCVK, SignalingListIMainBehaviourCVK::TList>;
using MainFloatsCreateField =
    VariableCreateField<MainToFloatDictionaryCVK, std::shared_ptr<MainToFloatDictionary>>;
using MainCountsCreateField =
    VariableCreateField<MainToIntDictionaryCVK, std::shared_ptr<MainToIntDictionary>>;
// Tag sets are authored as generic keys and hold their IDs.
class GenericKeyRefToStringConverter {
  public:
    // Tags are authored as platform::Ref while GenericKeyToStringConverter takes what Get()
    // returns, so this adapter only unwraps the reference. It makes no check of its own; an unset
    // reference is left to that converter.
    std::string GetInitialValue(const platform::Ref<GenericKey>& key) const {
        return GenericKeyToStringConverter().GetInitialValue(key.Get());
    }
};
using TagSetCreateField =
    VariableCreateFieldListHashSet<ListHashSetstringCVK, std::string, platform::Ref<GenericKey>,
                                   GenericKeyRefToStringConverter>;
using MainCreateField = VariableCreateField<IMainBehaviourCVK, platform::InterfaceRef<IMainBehaviour>>;
using BoolCreateField = VariableCreateField<boolCVK, bool>;
using FloatCreateField = VariableCreateField<floatCVK, float>;
using Vector3CreateField = VariableCreateField<Vector3CVK, platform::Vector3>;
using Vector3ContributionCreateField =
    VariableCreateField<Vector3ContributionHandlerCVK, std::shared_ptr<Vector3ContributionHandler>>;

namespace detail {
// Installs each declaration in turn, without an initial-value override.
template <class... Fields>
void InstallAll(IVariableBlackboard& blackboard, const Fields&... fields) {
    // Being generic, the lambda is instantiated per field type, so the branch that a type does not
    // support is discarded and need not compile for it. The comma fold below calls it from left to
    // right, which makes the argument order the installation order.
    auto install = [&](const auto& field) {
        // Create fields come with two signatures. The one-argument form is preferred where it
        // exists; a type that offers neither form fails to compile in the other branch.
        if constexpr (requires { field.InstallVariableTo(blackboard); }) {
            field.InstallVariableTo(blackboard);
        } else {
            using Value = typename std::remove_cvref_t<decltype(field.InitialValue)>;
            // The longer form needs a value argument even when nothing is overridden, so a
            // value-initialised one fills the place: false for a bool field, 0 for a float, a null
            // pointer for a shared dictionary. The field type must therefore expose InitialValue
            // as a data member of a default-constructible type.
            field.InstallVariableTo(blackboard, false, Value{});
        }
    };
    (install(fields), ...);
}
}  // namespace detail

// Presets the known lists and the know-progress dictionaries of an agent that sees and hears.
class AISeeHearVBO final : public platform::Cloneable<AISeeHearVBO, VariableBlackboardOverrider> {
  public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        // A member added to this class must also be added here, or the blackboard does not receive
        // it from this overrider.
        detail::InstallAll(blackboard, _knownMains, _knownHostiles, _hearKnowProcess, _seeKnowProcess,
                           _knowProcesses);
    }

    MainListCreateField _knownMains;
    MainListCreateField _knownHostiles;
    MainFloatsCreateField _hearKnowProcess;
    MainFloatsCreateField _seeKnowProcess;
    // An integer per main, the value type that the know states take for _processMains and
    // _processDictionary; the progress itself is in the two float dictionaries above.
    MainCountsCreateField _knowProcesses;
};

// Presets the lists and dictionaries of the cone, know and forget chain.
class AISeeingAndHearingVBO final
    : public platform::Cloneable<AISeeingAndHearingVBO, VariableBlackboardOverrider> {
  public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        // This set adds the field of view data, the unknown lists and the forget progresses to
        // what AISeeHearVBO installs.
        detail::InstallAll(blackboard, _fieldOfViewDetected, _unknownSeenMains, _unknownHeardMains,
                           _knownMains, _knownHostiles, _fieldOfViewDataDictionary, _hearKnowProcess,
                           _seeKnowProcess, _hearForgetProcess, _seeForgetProcess, _knowProcesses);
    }

    MainListCreateField _fieldOfViewDetected;
    MainListCreateField _unknownSeenMains;
    MainListCreateField _unknownHeardMains;
    MainListCreateField _knownMains;
    MainListCreateField _knownHostiles;
    // Has the value type in which FieldOfViewMainDetectionState keeps its records. There the
    // presence of a key means that the main is inside the cone, so other code should not add or
    // erase entries casually.
    VariableCreateField<FieldOfViewDataDictionaryCVK, std::shared_ptr<FieldOfViewDataDictionary>>
        _fieldOfViewDataDictionary;
    MainFloatsCreateField _hearKnowProcess;
    MainFloatsCreateField _seeKnowProcess;
    // Forget progress is kept apart from know progress because the two run in opposite directions.
    // A know value of 0.3 is 0.7 short of known at 1, while a forget value of 0.3 is 0.3 away from
    // forgotten at 0.
    MainFloatsCreateField _hearForgetProcess;
    MainFloatsCreateField _seeForgetProcess;
    MainCountsCreateField _knowProcesses;
};

// Presets the sensors and hostile targets of an agent that only fights.
class HostileOnlyAIVBO final : public platform::Cloneable<HostileOnlyAIVBO, VariableBlackboardOverrider> {
  public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        // Installation follows this order and not that of the members: _hostileTargetTags goes in
        // before _hostileTargets although it is declared last.
        detail::InstallAll(blackboard, _hearingDetection, _seeingDetection, _hostileTargetTags,
                           _hostileTargets, _weightedMoveDirectionContribution, _weightedMoveDirection,
                           _hasHostileNoPowerChecked, _closestHostileNoPowerChecked);
    }

    VariableCreateField<DetectionComponentCVK, platform::Ref<DetectionComponent>> _hearingDetection;
    VariableCreateField<DetectionComponentCVK, platform::Ref<DetectionComponent>> _seeingDetection;
    MainListCreateField _hostileTargets;
    MainCreateField _closestHostileNoPowerChecked;
    BoolCreateField _hasHostileNoPowerChecked;
    Vector3CreateField _weightedMoveDirection;
    Vector3ContributionCreateField _weightedMoveDirectionContribution;
    TagSetCreateField _hostileTargetTags;
};

// Presets the targeting variables of an agent that fights, follows quests and can be afraid.
class HostileQuestFearedVBO final
    : public platform::Cloneable<HostileQuestFearedVBO, VariableBlackboardOverrider> {
  public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        // The tags and flags go in first, then the lists and the chosen targets, and the move
        // direction last, after its contribution handler.
        detail::InstallAll(blackboard, _detectableTags, _orientedTargetTag, _isWeakerOrEqualOrientedTarget,
                           _isStrongerClosestOrientedTarget, _isFeared, _hostileTargetTags, _questTags,
                           _hostileTargets, _questTargets, _detectorList, _detectedMains, _strongestEnemy,
                           _strongerClosestEnemy, _closestWeakerEnemy, _weakestEnemy, _closestQuestTarget,
                           _hasWeakerOrEqualEnemy, _hasStrongerEnemy, _hasQuestTargets,
                           _distanceToStrongestEnemy, _distanceToClosestWeakerEnemy,
                           _weightedMoveDirectionContribution, _weightedMoveDirection);
    }

    VariableCreateField<ListBaseTriggerDetectorCVK, ListBaseTriggerDetectorCVK::TList> _detectorList;
    MainListCreateField _detectedMains;
    MainListCreateField _hostileTargets;
    MainListCreateField _questTargets;
    MainCreateField _strongestEnemy;
    MainCreateField _strongerClosestEnemy;
    MainCreateField _closestWeakerEnemy;
    MainCreateField _weakestEnemy;
    MainCreateField _closestQuestTarget;
    BoolCreateField _isFeared;
    BoolCreateField _isStrongerClosestOrientedTarget;
    BoolCreateField _isWeakerOrEqualOrientedTarget;
    BoolCreateField _hasWeakerOrEqualEnemy;
    BoolCreateField _hasStrongerEnemy;
    BoolCreateField _hasQuestTargets;
    FloatCreateField _distanceToStrongestEnemy;
    FloatCreateField _distanceToClosestWeakerEnemy;
    Vector3CreateField _weightedMoveDirection;
    // Authored directly as a string, unlike the three tag sets below, which are authored as
    // GenericKey references and converted.
    VariableCreateField<stringCVK, std::string> _orientedTargetTag;
    TagSetCreateField _detectableTags;
    TagSetCreateField _hostileTargetTags;
    TagSetCreateField _questTags;
    Vector3ContributionCreateField _weightedMoveDirectionContribution;
};

}  // namespace varnel
