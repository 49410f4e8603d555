#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "companion/conditions/EndingCondition.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SerializationHooks.h"

namespace tavik {

// A sub-target of a target condition, supplied by scenes. It stores itself as JSON, its engine
// objects as indices into a side list, and is made again by its type name.
class IEndingConditionTarget {
  public:
    virtual ~IEndingConditionTarget() = default;
    virtual const std::function<void()>& OnComplete() const = 0;
    virtual void OnComplete(std::function<void()> callback) = 0;
    virtual float Percentage() const = 0;
    virtual bool IsCompleted() const = 0;

    virtual std::string TargetTypeName() const = 0;
    virtual nlohmann::json Write(std::vector<platform::Ref<platform::Object>>& references) const = 0;
    virtual void Read(const nlohmann::json& stored,
                      const std::vector<platform::Ref<platform::Object>>& references) = 0;
};

// The kinds of sub-target the stored form can make again.
namespace EndingConditionTargets {
using Factory = std::function<std::unique_ptr<IEndingConditionTarget>()>;
void Register(const std::string& typeName, Factory factory);
std::unique_ptr<IEndingConditionTarget> Create(const std::string& typeName);
template <class T>
void Register(const std::string& typeName) {
    Register(typeName, [] { return std::make_unique<T>(); });
}
}  // namespace EndingConditionTargets

// The sub-targets, each owned; a copy is made through the stored form, so it owns fresh targets.
class ConditionTargetList {
  public:
    ConditionTargetList() = default;
    ConditionTargetList(const ConditionTargetList& other);
    ConditionTargetList& operator=(const ConditionTargetList& other);
    ConditionTargetList(ConditionTargetList&&) noexcept = default;
    ConditionTargetList& operator=(ConditionTargetList&&) noexcept = default;

    std::vector<std::unique_ptr<IEndingConditionTarget>> items;

    std::string Write(std::vector<platform::Ref<platform::Object>>& references) const;
    // Logs and keeps nothing for a text it cannot read; a target of an unknown kind is left out.
    void Read(const std::string& text, const std::vector<platform::Ref<platform::Object>>& references);
};

struct EC_ConditionTargetAuthored {
    ConditionTargetList Conditions;
    // The stored form of Conditions.
    std::string myString;
    std::vector<platform::Ref<platform::Object>> myList;
};

// Complete once all its sub-targets are (an empty list counts as complete).
class EC_ConditionTarget final : public platform::Cloneable<EC_ConditionTarget, EndingCondition>,
                                 public EC_ConditionTargetAuthored,
                                 public platform::ISerializationHooks {
  public:
    EC_ConditionTarget() = default;
    EC_ConditionTarget(const EC_ConditionTarget& o) : Cloneable(o), EC_ConditionTargetAuthored(o) {}

    bool CheckEnded() override;
    float GetPercentage() override;
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;
};

}  // namespace tavik
