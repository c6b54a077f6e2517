#pragma once
// The running game world: clocks, the random source, scenes, routines, tweens and the component
// registry, advanced one frame at a time in a fixed order:
//   frame started (input actions read), fixed steps (FixedUpdate), Start, Update, scene loads,
//   routines and main-thread work, tweens, LateUpdate, end-of-frame destruction.
// Input comes before and drawing after, from the presenter that owns the loop.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/Scheduler.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvents.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Runtime {
public:
    explicit Runtime(std::uint64_t seed = 0x5EEDu);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] Time& GetTime() { return _time; }
    [[nodiscard]] const Time& GetTime() const { return _time; }
    [[nodiscard]] Random& GetRandom() { return _random; }
    // A source of its own for one consumer, from the run's seed and the name: what the shared
    // source hands out elsewhere (and when) never shifts its numbers.
    [[nodiscard]] Random Stream(std::string_view name) const { return Random(_seed, name); }
    [[nodiscard]] SceneManager& Scenes() { return *_scenes; }
    [[nodiscard]] Scheduler& Tasks() { return _scheduler; }
    [[nodiscard]] TweenManager& Tweens() { return _tweens; }
    [[nodiscard]] MainThreadDispatcher& Dispatcher() { return _dispatcher; }
    [[nodiscard]] Screen& GetScreen() { return _screen; }
    [[nodiscard]] const Screen& GetScreen() const { return _screen; }
    // The application's focus and pause, as the presenter reports them.
    [[nodiscard]] AppLifecycle& Lifecycle() { return _lifecycle; }
    // This frame's raw input; the presenter pushes before RunFrame, cleared when the frame ends.
    [[nodiscard]] InputEvents& Input() { return _input; }
    // Raised at the very start of each frame: code that plays as a player (tests, an autopilot)
    // pushes its raw input here, so the frame reads it as it reads a presenter's.
    [[nodiscard]] Event<>& InputInjection() { return _inputInjection; }
    // Raised first in each frame after the injection, before the clocks advance: input actions
    // are updated here.
    [[nodiscard]] Event<>& FrameStarted() { return _frameStarted; }
    // Changes with every object added to, moved in or removed from a tree, every component added
    // or removed, and every change of an object's own active flag or a component's enabled flag:
    // a walk over a tree may be kept until it changes.
    [[nodiscard]] std::uint64_t StructureRevision() const { return _structureRevision; }
    void NoteStructureChange() { ++_structureRevision; }
    // State that lives once per runtime (a run of the game), made on first use.
    template <class T>
    [[nodiscard]] T& Local();

    // A detached, dormant object: a template to instantiate from.
    [[nodiscard]] std::unique_ptr<GameObject> CreateTemplate(std::string name);
    // Clones a template tree into the active scene (or under a parent) and awakens it there.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                            GameObject* parent = nullptr);
    // Deferred to the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // Runs one frame with the given unscaled and real deltas in seconds.
    void RunFrame(double unscaledDelta, double realDelta);

private:
    friend class Component;

    void Register(Component& component);
    void Unregister(Component& component);
    void QueueStart(Component& component);
    // The hook kinds, each with the components whose hook of that kind may do something, in
    // registration order. A component whose hook shows itself empty (its base version ran and
    // set the skip flag) leaves that list, so a frame walks only components with work to do.
    enum HookKind : std::size_t { kFixedUpdate, kUpdate, kLateUpdate, kHookKinds };
    struct HookList {
        std::vector<Component*> components;
        std::size_t removed = 0;
    };

    // Calls hook on every started, active and enabled component of the kind's list.
    template <class Hook>
    void ForEachRunning(HookKind kind, bool Component::*skip, Hook hook);
    void Unlist(HookKind kind, Component& component);
    void SweepDestroyed();

    // The registry outlives the scenes, whose components unregister as they go.
    std::array<HookList, kHookKinds> _hooks;
    std::vector<Component*> _pendingStart;
    std::vector<Ref<GameObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;

    std::uint64_t _structureRevision = 0;
    Time _time;
    std::uint64_t _seed;
    Random _random;
    Scheduler _scheduler{_time};
    TweenManager _tweens{_time};
    MainThreadDispatcher _dispatcher;
    Screen _screen;
    AppLifecycle _lifecycle;
    InputEvents _input;
    Event<> _inputInjection;
    Event<> _frameStarted;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _locals;
    std::unique_ptr<SceneManager> _scenes;
};

template <class T>
T& Runtime::Local() {
    std::shared_ptr<void>& slot = _locals[std::type_index(typeid(T))];
    if (!slot) {
        slot = std::make_shared<T>();
    }
    return *static_cast<T*>(slot.get());
}

}  // namespace engine
