/*
 * Implements a condition made of several targets of different types, and the storage that lets
 * them survive serialization. Targets are written as JSON rows holding a type name and a value,
 * with object references kept in a separate list. Reading looks the type name up in a factory
 * registry, so a type must be registered before stored data that uses it is read. Copying a target
 * list goes through the same write and read.
 */
#include "companion/conditions/EC_ConditionTarget.h"

#include <algorithm>

#include "platform/core/LayeredRegistry.h"
#include "platform/core/Log.h"
#include "platform/io/JsonValue.h"

namespace tavik {

namespace {
// The registry is created on first use, so registrations made during static initialization work in
// any order.
platform::LayeredRegistry<std::string, EndingConditionTargets::Factory>& Factories() {
    static platform::LayeredRegistry<std::string, EndingConditionTargets::Factory> factories;
    return factories;
}
}  // namespace

void EndingConditionTargets::Register(const std::string& typeName, Factory factory) {
    Factories().Set(typeName, std::move(factory));
}

// Gives null both for an unknown name and for a name registered with an empty factory.
std::unique_ptr<IEndingConditionTarget> EndingConditionTargets::Create(const std::string& typeName) {
    const Factory* factory = Factories().Find(typeName);
    return factory && *factory ? (*factory)() : nullptr;
}

ConditionTargetList::ConditionTargetList(const ConditionTargetList& other) { *this = other; }

// Targets are known only by their interface, so copying rebuilds each one from its written form. A
// type without a factory is therefore logged and left out of the copy.
ConditionTargetList& ConditionTargetList::operator=(const ConditionTargetList& other) {
    if (this == &other) return *this;
    std::vector<platform::Ref<platform::Object>> references;
    const std::string text = other.Write(references);
    Read(text, references);
    return *this;
}

// The text and the reference list belong together: Read needs the same list that was filled here.
std::string ConditionTargetList::Write(std::vector<platform::Ref<platform::Object>>& references) const {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& target : items) {
        if (!target) {
            // Read skips this null row, so a list with a target, an empty slot and a target comes
            // back with two entries.
            rows.push_back(nullptr);
            continue;
        }
        rows.push_back({{"type", target->TargetTypeName()}, {"value", target->Write(references)}});
    }
    return nlohmann::json{{"Conditions", std::move(rows)}}.dump();
}

void ConditionTargetList::Read(const std::string& text,
                               const std::vector<platform::Ref<platform::Object>>& references) {
    // The old targets are dropped first, so unreadable text leaves an empty list and not the
    // previous one.
    items.clear();
    if (text.empty()) return;
    const nlohmann::json stored = platform::JsonValue::ParseOrDiscarded(text);
    // The checks run in this order because looking up a missing key on a constant JSON object is
    // not allowed.
    if (!stored.is_object() || !stored.contains("Conditions") || !stored["Conditions"].is_array()) {
        platform::Log::Error("The stored condition targets cannot be read");
        return;
    }
    for (const nlohmann::json& row : stored["Conditions"]) {
        if (!row.is_object() || !row.contains("type") || !row["type"].is_string()) continue;
        std::unique_ptr<IEndingConditionTarget> target =
            EndingConditionTargets::Create(row["type"].get<std::string>());
        if (!target) {
            platform::Log::Error("Unknown condition target " + row["type"].get<std::string>());
            continue;
        }
        // A row without a value still creates its target, which is then handed a null JSON value.
        target->Read(row.contains("value") ? row["value"] : nlohmann::json(), references);
        items.push_back(std::move(target));
    }
}

// With no targets this is true at once, so an empty condition counts as ended.
bool EC_ConditionTarget::CheckEnded() {
    return std::all_of(Conditions.items.begin(), Conditions.items.end(),
                       [](const auto& target) { return target->IsCompleted(); });
}

// Targets weigh the same: one at 1 and one at 0.5 pass 1.5 out of 2 to Fraction.
float EC_ConditionTarget::GetPercentage() {
    float sum = 0.0f;
    for (const auto& target : Conditions.items) sum += target->Percentage();
    return Fraction(sum, static_cast<float>(Conditions.items.size()));
}

void EC_ConditionTarget::OnBeforeSerialize() {
    // Clearing first keeps references from an earlier save from piling up in front of the new
    // ones.
    myList.clear();
    myString = Conditions.Write(myList);
}

void EC_ConditionTarget::OnAfterDeserialize() { Conditions.Read(myString, myList); }

}  // namespace tavik
