/*
 * Keeps named graph variables, each with a value type, and resolves a name in the blackboard's own
 * variables first and then up its chain of parents. Lookups go through Find; creation goes through
 * Add, which looks at the board's own variables alone, and the SetValueOrCreateNewAndSet overloads
 * join the two. Adding, removing, reparenting and destruction change what a name resolves to, so
 * they invalidate GraphLookups. Variables are shared pointers, so one handed out in a list stays
 * alive after its removal here.
 */
#include "framework/graph/GraphBlackboard.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace varnel {

namespace {
// The value types graphs hold out of the box.
const bool kRegistered = [] {
    // These calls run during static initialization, as part of the initializer of kRegistered, and
    // make each value type available to Create.
    GraphVariables::Register<bool>();
    GraphVariables::Register<int>();
    GraphVariables::Register<float>();
    GraphVariables::Register<std::string>();
    GraphVariables::Register<platform::Vector2>();
    GraphVariables::Register<platform::Vector3>();
    GraphVariables::Register<platform::Color>();
    GraphVariables::Register<platform::Ref<platform::SceneObject>>();
    GraphVariables::Register<platform::Ref<platform::Transform>>();
    return true;
}();
}  // namespace

// Has the factory build the variable for the value type and puts it under shared ownership. Naming
// kRegistered marks it as used; its initializer is in the same translation unit, so a program that
// links this function gets the registrations too.
std::shared_ptr<GraphVariable> GraphVariables::Create(platform::Type valueType, std::string name) {
    (void)kRegistered;
    return std::shared_ptr<GraphVariable>(Factory::Create(valueType, std::move(name)));
}

// The copy gets new variables with the same names, types and values, so setting one later does not
// change the original's. The parent is not copied: both boards point to the same one.
GraphBlackboard::GraphBlackboard(const GraphBlackboard& other) : Cloneable(other), _parent(other._parent) {
    for (const auto& [name, variable] : other._variables)
        Add(name, variable->ValueType()).SetBoxedValue(variable->BoxedValue());
}

// What a name finds changes with this blackboard's variables and parent, and when it goes.
GraphBlackboard::~GraphBlackboard() { platform::GraphLookups::Invalidate(); }

// Looks at this board alone. If a parent has a variable of the same name, Find returns that one
// from now on. Lookups are invalidated just when something was removed.
void GraphBlackboard::RemoveVariable(const std::string& name) {
    if (_variables.Remove(name)) platform::GraphLookups::Invalidate();
}

// The nearest board wins, so a variable here hides one of the same name in a parent. The result is
// null when no board in the chain has the name, and the pointer does not keep the variable alive.
GraphVariable* GraphBlackboard::Find(const std::string& name) const {
    // A chain of parents is walked without recursion; a loop is refused when it is made.
    for (const GraphBlackboard* board = this; board; board = board->_parent.Get()) {
        if (const std::shared_ptr<GraphVariable>* found = board->_variables.Find(name)) return found->get();
    }
    return nullptr;
}

void GraphBlackboard::SetParent(GraphBlackboard* parent) {
    // Walks up from the proposed parent before anything is changed. If a root is already the
    // parent of a child, root.SetParent(&child) visits child, then root, and throws; accepting it
    // would make Find loop forever on a missing name. A null parent skips the loop and detaches
    // the board.
    for (const GraphBlackboard* board = parent; board; board = board->_parent.Get()) {
        if (board == this)
            throw platform::ArgumentError("A graph blackboard cannot be its own parent: " + Name());
    }
    _parent = parent;
    platform::GraphLookups::Invalidate();
}

void GraphBlackboard::Awake() {
    if (platform::Time::IsPlaying()) PlayingAwake();
}

// Returns the variable this board already has under the name, whatever its value type, so
// valueType counts just for a new one. Parents are not searched: adding a name that a parent holds
// creates a variable that hides the parent's.
GraphVariable& GraphBlackboard::Add(const std::string& name, platform::Type valueType) {
    if (const std::shared_ptr<GraphVariable>* existing = _variables.Find(name)) return **existing;
    std::shared_ptr<GraphVariable> variable = GraphVariables::Create(valueType, name);
    // Taken before the move into the map, which leaves the local pointer empty; the variable
    // itself stays at the same address.
    GraphVariable& added = *variable;
    _variables.Add(name, std::move(variable));
    platform::GraphLookups::Invalidate();
    return added;
}

void GraphBlackboard::CreateAdd(const IVariableKeyProvider<>& key) { Add(key.VariableID(), key.ValueType()); }

void GraphBlackboard::CreateAdd(const std::string& key, platform::Type type,
                                const platform::Boxed& defaultValue) {
    GraphVariable& variable = Add(key, type);
    // An empty default leaves the variable as Add returned it. A default with a value also
    // overwrites a variable that already existed.
    if (defaultValue.HasValue()) variable.SetBoxedValue(defaultValue);
}

void GraphBlackboard::SetValueOrCreateNewAndSet(const std::string& key, platform::Type type,
                                                const platform::Boxed& defaultValue) {
    // Find includes the parents, so the value may be written to a parent's variable and be seen by
    // other boards under it. A new variable is made on this board when the whole chain lacks the
    // name.
    if (GraphVariable* existing = Find(key)) {
        existing->SetBoxedValue(defaultValue);
    } else {
        CreateAdd(key, type, defaultValue);
    }
}

void GraphBlackboard::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                const VariablePtr& variable) {
    // Checked before the value is read, so a null variable throws and no entry is created.
    if (!variable) throw platform::NullReferenceError("No variable to take the value of");
    SetValueOrCreateNewAndSet(key.VariableID(), key.ValueType(), variable->BoxedValue());
}

void GraphBlackboard::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                const platform::Boxed& value) {
    SetValueOrCreateNewAndSet(key.VariableID(), key.ValueType(), value);
}

IVariable<>& GraphBlackboard::GetBoxed(const IVariableKeyProvider<>& key) {
    return GetBoxed(key.VariableID());
}

IVariable<>& GraphBlackboard::GetBoxed(const std::string& keyId) {
    GraphVariable* variable = Find(keyId);
    // Callers get a reference, which cannot stand for a missing variable, so that case throws;
    // GetTypedByID returns null instead.
    if (!variable) throw platform::KeyNotFoundError("No graph variable named " + keyId);
    return *variable;
}

// Holds this board's own variables, not those found through parents. The map is a copy, but its
// pointers are shared, so setting a value through it changes the board's variable.
platform::OrderedMap<std::string, IVariableBlackboard::VariablePtr> GraphBlackboard::StringKeyDictionary() {
    platform::OrderedMap<std::string, VariablePtr> dictionary;
    for (const auto& [name, variable] : _variables) dictionary.Add(name, variable);
    return dictionary;
}

std::vector<IVariableBlackboard::VariablePtr> GraphBlackboard::Variables() {
    std::vector<VariablePtr> variables;
    for (const auto& entry : _variables) variables.push_back(entry.second);
    return variables;
}

// Carries names and value types without the values.
std::vector<VariablePseudo> GraphBlackboard::VariablePseudos() {
    std::vector<VariablePseudo> pseudos;
    for (const auto& [name, variable] : _variables) pseudos.emplace_back(name, variable->ValueType());
    return pseudos;
}

// Parents count as well, and withFinders makes no difference to the result.
bool GraphBlackboard::HasKey(const IVariableKeyProvider<>& key, bool withFinders) {
    (void)withFinders;
    return Find(key.VariableID()) != nullptr;
}

void GraphBlackboard::SaveBlackboardToFile() { platform::Log::Message("Must be global"); }

void GraphBlackboard::LoadBlackboardFromFile() { platform::Log::Message("Must be global"); }

void GraphBlackboard::OverrideBlackboard(IVariableBlackboard& blackboard) {
    (void)blackboard;
    platform::Log::Error("NOT IMPLEMENTED!");
}

// Removes from this board only, so HasKey can still be true afterwards through a parent.
void GraphBlackboard::Remove(const IVariableKeyProvider<>& key) { RemoveVariable(key.VariableID()); }

void GraphBlackboard::ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, VariablePtr variable) {
    (void)key;
    (void)variable;
    platform::Log::Message("Not Allowed for now...");
}

void GraphBlackboard::InsertVariable(const IVariableKeyProvider<>& key, VariablePtr variable) {
    (void)key;
    (void)variable;
    platform::Log::Error("Won't work in Graph blackboards!");
}

// A missing key gives null even when canBeAddedAtRuntime is true, since neither that flag nor
// makeVariable is used.
IVariable<>* GraphBlackboard::GetTyped(const IVariableKeyProvider<>& key, bool canBeAddedAtRuntime,
                                       VariableMaker makeVariable) {
    (void)canBeAddedAtRuntime;
    (void)makeVariable;
    return GetTypedByID(key.VariableID(), key.ValueType());
}

IVariable<>* GraphBlackboard::GetTypedByID(const std::string& keyId, platform::Type valueType) {
    GraphVariable* variable = Find(keyId);
    // A missing variable returns null, while one of another type throws. An empty valueType skips
    // the comparison and accepts whatever the variable holds.
    if (variable && valueType && variable->ValueType() != valueType)
        throw platform::TypeMismatchError("The graph variable " + keyId + " holds another value type");
    return variable;
}

}  // namespace varnel
