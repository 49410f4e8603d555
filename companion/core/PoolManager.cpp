/*
 * Keeps named queues of ready-made instances, so that callers borrow objects and give them back
 * instead of creating them. Initialize schedules Build for the next frame; Build clones each
 * template into its pool and then sets _initialized, which the borrowing methods check first.
 * GetObject takes from the front of a queue and BackToPool appends to the end, so the longest idle
 * instance goes out first. The last two methods convert the authored table to a JSON string plus
 * an object list and back.
 */
#include "companion/core/PoolManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/io/JsonValue.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"

namespace tavik {

namespace {
constexpr const char* kMissingPoolable = "MISSING POOLABLE!!!";
}

void PoolManager::Initialize() {
    SingletonBehaviour::Initialize();
    // The base step can destroy this manager; no routine may be started on it then.
    if (IsDestroyed()) return;
    StartRoutine(CleanPooling());
}

platform::Routine PoolManager::CleanPooling() {
    co_await platform::NextFrame();
    Build();
}

void PoolManager::Build() {
    for (const PoolObjectEntry& entry : PoolObjects) {
        IPoolableObject* poolable = entry.poolable.Get();
        // Entries without a template are skipped and get no pool.
        if (!poolable) continue;
        const std::string& name = poolable->PoolName();
        if (Find(name)) {
            // A second template of one name would make the pool ambiguous: the first one serves.
            platform::Log::Error("Pool " + name + " has two templates; the later one is skipped", this);
            continue;
        }
        // The pool stands, and each instance is queued, before it is switched off: a return asked
        // meanwhile finds it there.
        const size_t slot = _pooledObjects.size();
        _pooledObjects.push_back(Pool{name, {}});
        platform::SceneObject* original = poolable->GameObject();
        // With a count of 0 or no object to clone the pool still exists, just empty.
        for (int i = 0; i < entry.count && original; ++i) {
            platform::SceneObject* copy = platform::Instantiate(original, GetTransform());
            auto* instance = copy->GetComponent<IPoolableObject>();
            // A clone without a poolable component is switched off below but never queued.
            if (instance) _pooledObjects[slot].idle.push_back(instance);
            copy->SetActive(false);
            if (instance) instance->Deactivate();
        }
    }
    // Set last, so GetObject hands out nothing from a half-built set, while BackToPool, which does
    // not check it, already works.
    _initialized = true;
    platform::Log::Message("Pool manager initialized");
}

bool PoolManager::Pool::Holds(const IPoolableObject& poolable) const {
    // An entry whose instance is gone reads as null and can never equal the address of a
    // reference.
    return std::any_of(idle.begin(), idle.end(),
                       [&](const auto& queued) { return queued.Get() == &poolable; });
}

int PoolManager::Pool::LiveCount() const {
    // Entries of vanished instances stay queued until GetObject reaches them, so the queue size
    // can be too high: 5 queued with 2 gone counts as 3.
    return static_cast<int>(std::count_if(idle.begin(), idle.end(),
                                          [](const auto& instance) { return instance.Get() != nullptr; }));
}

// The returned pointer leads into _pooledObjects and is valid only until that vector grows.
PoolManager::Pool* PoolManager::Find(const std::string& name) {
    for (Pool& pool : _pooledObjects) {
        if (pool.name == name) return &pool;
    }
    return nullptr;
}

const PoolManager::Pool* PoolManager::Find(const std::string& name) const {
    // The non-const version only reads, so the cast changes nothing.
    return const_cast<PoolManager*>(this)->Find(name);
}

bool PoolManager::IsInitialized() {
    // The first call also records the authored counts; later edits to PoolObjects do not reach
    // them.
    if (!_dictionaryFilled) {
        for (const PoolObjectEntry& entry : PoolObjects) {
            if (IPoolableObject* poolable = entry.poolable.Get()) {
                // emplace keeps the first count of a repeated name, in line with Build: entries of
                // 5 and 3 under one name record 5.
                _initialPoolCounts.emplace(poolable->PoolName(), entry.count);
            }
        }
        _dictionaryFilled = true;
    }
    return _initialized;
}

// True for a pool with nothing idle, too; HasObject tells whether something can be taken.
bool PoolManager::EntryExist(const std::string& name) const { return _initialized && Find(name); }

bool PoolManager::HasObject(const std::string& name) const {
    const Pool* pool = _initialized ? Find(name) : nullptr;
    return pool && pool->LiveCount() > 0;
}

IPoolableObject* PoolManager::GetObject(const std::string& name) {
    if (!_initialized) return nullptr;
    Pool* pool = Find(name);
    IPoolableObject* instance = nullptr;
    // Vanished instances are dropped on the way: if the first two entries are gone and the third
    // lives, three are popped and the third is used.
    while (pool && !instance && !pool->idle.empty()) {
        instance = pool->idle.front().Get();
        pool->idle.pop_front();
    }
    if (!instance) {
        platform::Log::Error(kMissingPoolable, this);
        return nullptr;
    }
    // Switching it on or activating it may give it back or destroy it (or the pool): then it stays
    // idle in its pool, or is gone, and nothing is handed out. The scope keeps both readable.
    platform::detail::EngineScope scope;
    const platform::InterfaceRef<IPoolableObject> handed(instance);
    // The order matters: the pool belongs to the manager and may be read only if that still
    // stands, and the instance only if its reference still holds.
    auto out = [&] { return !IsDestroyed() && handed && !pool->Holds(*handed.Get()); };
    if (platform::SceneObject* object = instance->GameObject()) object->SetActive(true);
    // Checked here and again after Activate, since either call can return the instance; handing it
    // out then would leave it both idle and in use.
    if (!out()) return nullptr;
    // Comes before Activate, so the instance already has its time when its own activation code
    // runs.
    instance->ActivateTime(platform::Time::Time());
    instance->Activate();
    return out() ? instance : nullptr;
}

IPoolableObject* PoolManager::GetRandom() {
    if (!_initialized || _pooledObjects.empty()) return nullptr;
    // Draws a pool, not an instance: a pool of 1 and a pool of 50 each take one index. If the
    // drawn pool has nothing idle the result is null, even if others have some.
    const std::string name =
        _pooledObjects[platform::Random::Range(0, static_cast<int>(_pooledObjects.size()))].name;
    return HasObject(name) ? GetObject(name) : nullptr;
}

void PoolManager::BackToPool(IPoolableObject* poolable) {
    if (!poolable) return;
    Pool* pool = Find(poolable->PoolName());
    if (!pool) {
        platform::Log::Error(kMissingPoolable, this);
        return;
    }
    // A second return would queue one instance twice and hand it out to two callers. It is queued
    // before Deactivate runs, so that a return asked from inside it finds it there.
    if (pool->Holds(*poolable)) return;
    pool->idle.push_back(poolable);
    // The object is not switched off here; whether it stays active is up to its Deactivate.
    poolable->Deactivate();
}

int PoolManager::GetPoolableCount(const std::string& name) {
    // Called only to fill _initialPoolCounts; its result is not needed.
    IsInitialized();
    auto it = _initialPoolCounts.find(name);
    if (it == _initialPoolCounts.end()) {
        platform::Log::Message(kMissingPoolable, this);
        // An unknown name yields the total over all pools, not 0.
        return GetAllPoolableCount();
    }
    // Before Build the answer is the authored count, afterwards the idle ones: of 10 instances
    // with 3 handed out, it goes from 10 to 7.
    if (!_initialized) return it->second;
    const Pool* pool = Find(name);
    return pool ? pool->LiveCount() : 0;
}

int PoolManager::GetAllPoolableCount() const {
    int total = 0;
    if (_initialized) {
        for (const Pool& pool : _pooledObjects) total += pool.LiveCount();
    } else {
        for (const PoolObjectEntry& entry : PoolObjects) total += entry.count;
    }
    return total;
}

void PoolManager::OnBeforeSerialize() {
    nlohmann::json entries = nlohmann::json::array();
    myList.clear();
    for (const PoolObjectEntry& entry : PoolObjects) {
        nlohmann::json row{{"count", entry.count}};
        if (auto* object = dynamic_cast<platform::Object*>(entry.poolable.Get())) {
            // The size before the append is the index the object is about to get: template, empty,
            // template are stored as 0, null, 1.
            row["template"] = myList.size();
            myList.emplace_back(object);
        } else {
            row["template"] = nullptr;
        }
        entries.push_back(std::move(row));
    }
    myString = nlohmann::json{{"PoolObjects", std::move(entries)}}.dump();
}

void PoolManager::OnAfterDeserialize() {
    if (myString.empty()) return;
    const nlohmann::json stored = platform::JsonValue::ParseOrDiscarded(myString);
    // Each test guards the next: indexing a const JSON object with an absent key is undefined, so
    // contains has to come first.
    const auto* rows =
        stored.is_object() && stored.contains("PoolObjects") && stored["PoolObjects"].is_array()
            ? &stored["PoolObjects"]
            : nullptr;
    if (!rows) {
        platform::Log::Error("The stored pool table cannot be read", this);
        return;
    }
    std::vector<PoolObjectEntry> table;
    for (const nlohmann::json& row : *rows) {
        // A malformed row still yields an entry with default values, so the table keeps its length
        // and order.
        PoolObjectEntry entry;
        if (row.is_object() && row.contains("count") && row["count"].is_number_integer()) {
            entry.count = row["count"].get<int>();
        }
        // The parser stores non-negative integers as unsigned, so a null or negative template
        // fails here and the entry stays without one.
        if (row.is_object() && row.contains("template") && row["template"].is_number_unsigned()) {
            const auto index = row["template"].get<size_t>();
            // An index past the list or an object of another type leaves the poolable empty, and
            // Build skips such an entry.
            if (index < myList.size()) entry.poolable = dynamic_cast<IPoolableObject*>(myList[index].Get());
        }
        table.push_back(std::move(entry));
    }
    PoolObjects = std::move(table);
}

}  // namespace tavik
