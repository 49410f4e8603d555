// Teardown cost per object as a level grows (scene unload, world teardown, destroying every root,
// unload with a routine per object), and the memory one object with a behaviour takes. A small
// timing main: each teardown happens once per size, so Google Benchmark's repetition does not fit.
// Prints one line per measurement: "<name>/<size> <value> <unit>".
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/core/StaticReset.h"
#include "platform/objects/Objects.h"
#include "platform/routines/Routine.h"

namespace {

size_t allocations = 0;
size_t allocatedBytes = 0;
size_t liveBytes = 0;  // what the heap holds now: freed blocks (a vector's old buffers) leave it

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    allocatedBytes += size;
    if (void* p = std::malloc(size ? size : 1)) {
        liveBytes += malloc_usable_size(p);
        return p;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    if (p) liveBytes -= malloc_usable_size(p);
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

class Mover : public platform::Behaviour {
  public:
    float distance = 0.0f;
    void Update() override { distance += 1.0f; }
};

platform::Routine Idle() {
    for (;;) co_await platform::NextFrame();
}

class Runner : public platform::Behaviour {
  public:
    void Start() override { StartRoutine(Idle()); }
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Fills a fresh world's active scene with `count` roots, each with one behaviour.
template <class B>
void Fill(size_t count) {
    for (size_t i = 0; i < count; ++i) platform::SceneObject::Create("Object")->AddComponent<B>();
}

// Median of a few runs of `run`, which returns the seconds of the part it timed.
double Median(int runs, const std::function<double()>& run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) times.push_back(run());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

template <class B>
double SceneUnload(size_t count) {
    platform::StaticReset::ResetAll();
    platform::World world;
    world.MakeCurrent();
    platform::Scene* level = world.Scenes().CreateScene("Level");
    world.Scenes().SetActiveScene(level);
    Fill<B>(count);
    world.Step(1.0f / 60.0f);
    auto start = Clock::now();
    world.Scenes().UnloadSceneAsync(level);
    world.Step(1.0f / 60.0f);
    return Seconds(start);
}

double WorldTeardown(size_t count) {
    platform::StaticReset::ResetAll();
    auto world = std::make_unique<platform::World>();
    world->MakeCurrent();
    Fill<Mover>(count);
    world->Step(1.0f / 60.0f);
    auto start = Clock::now();
    world.reset();
    return Seconds(start);
}

double DestroyEveryRoot(size_t count) {
    platform::StaticReset::ResetAll();
    platform::World world;
    world.MakeCurrent();
    Fill<Mover>(count);
    world.Step(1.0f / 60.0f);
    std::vector<platform::SceneObject*> roots = world.Scenes().GetActiveScene()->GetRootObjects();
    auto start = Clock::now();
    for (platform::SceneObject* root : roots) platform::Destroy(root);
    world.Step(1.0f / 60.0f);
    return Seconds(start);
}

void Report(const char* name, size_t count, double seconds) {
    std::printf("%s/%zu %.2f ns\n", name, count, seconds * 1e9 / static_cast<double>(count));
}

// Resident heap bytes and allocations per object from creating `count` objects with one behaviour
// (and a routine), the frame lists' share included; allocated bytes also count the buffers that
// growing lists left behind.
struct Usage {
    size_t allocations = ::allocations;
    size_t allocated = allocatedBytes;
    size_t live = liveBytes;
    void Print(const char* name, size_t count) const {
        auto per = [count](size_t now, size_t before) { return static_cast<double>(now - before) / count; };
        std::printf("%s/bytes %.1f B\n", name, per(liveBytes, live));
        std::printf("%s/allocated %.1f B\n", name, per(allocatedBytes, allocated));
        std::printf("%s/allocations %.2f n\n", name, per(::allocations, allocations));
    }
};

template <class B>
void Memory(const char* name, size_t count) {
    platform::StaticReset::ResetAll();
    platform::World world;
    world.MakeCurrent();
    world.Step(1.0f / 60.0f);
    Usage before;
    Fill<B>(count);
    world.Step(1.0f / 60.0f);
    before.Print(name, count);
}

// The floor: a plain object with a name, a pose and a virtual per-frame call, one allocation each.
struct PlainObject {
    virtual ~PlainObject() = default;
    virtual void Update() { distance += 1.0f; }
    std::string name = "Object";
    float position[3] = {0, 0, 0};
    float rotation[4] = {0, 0, 0, 1};
    float scale[3] = {1, 1, 1};
    float matrix[16] = {};
    float distance = 0.0f;
    bool active = true;
};

void PlainMemory(size_t count) {
    std::vector<std::unique_ptr<PlainObject>> objects;
    objects.reserve(count);
    Usage before;
    for (size_t i = 0; i < count; ++i) objects.push_back(std::make_unique<PlainObject>());
    before.Print("plain_object", count);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<size_t> sizes = {1000, 10000, 100000};
    if (argc > 1 && std::string(argv[1]) == "--quick") sizes = {1000, 10000};
    for (size_t count : sizes) {
        int runs = count >= 100000 ? 1 : 3;
        Report("scene_unload", count, Median(runs, [&] { return SceneUnload<Mover>(count); }));
        Report("world_teardown", count, Median(runs, [&] { return WorldTeardown(count); }));
        Report("destroy_then_step", count, Median(runs, [&] { return DestroyEveryRoot(count); }));
        Report("unload_with_routines", count, Median(runs, [&] { return SceneUnload<Runner>(count); }));
    }
    Memory<Mover>("object_with_behaviour", 10000);
    Memory<Runner>("object_with_routine", 10000);
    PlainMemory(10000);
    return 0;
}
