#pragma once
// Base of scene components of which one instance is reached through Instance(runtime): the first
// use takes an active T from the loaded scenes or makes "[SINGLETON]<type name>" in the persistent
// scene; once a T has been destroyed, none is looked up or made again in that run.

#include <cxxabi.h>

#include <concepts>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Vesk {

namespace detail {

// The qualified name of a type with "." between its namespaces, e.g. "Vesk.DynamicDiff".
inline std::string DottedTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string_view qualified = status == 0 ? demangled.get() : type.name();
    std::string dotted;
    dotted.reserve(qualified.size());
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        if (qualified.substr(i, 2) == "::") {
            dotted += '.';
            ++i;
        } else {
            dotted += qualified[i];
        }
    }
    return dotted;
}

}  // namespace detail

// A subclass may name itself for its object with `static constexpr std::string_view kTypeName`.
template <class T>
concept NamedSingleton = requires {
    { T::kTypeName } -> std::convertible_to<std::string_view>;
};

template <class T>
class Singleton : public engine::Component {
public:
    static constexpr std::string_view kObjectPrefix = "[SINGLETON]";

    // The instance, found or made on first use; null once a T has been destroyed in this run.
    // The pointer is a borrow: read it again rather than keep it across frames.
    [[nodiscard]] static T* Instance(engine::Runtime& runtime);
    // Makes sure the instance exists.
    static void Create(engine::Runtime& runtime) { (void)Instance(runtime); }

    // The name given to an object made for the instance.
    [[nodiscard]] static std::string ObjectName();

protected:
    Singleton() = default;
    Singleton(const Singleton&) = default;

    // Marks T as gone for the rest of the run. Subclasses that override OnDestroy must call
    // Singleton<T>::OnDestroy().
    void OnDestroy() override;

private:
    // Per runtime, so every run of the game (and every test) starts afresh.
    struct State {
        // Recursive: T's Awake may itself ask for the instance while it is being made.
        std::recursive_mutex lock;
        engine::Ref<T> instance;
        bool isApplicationQuitting = false;
    };

    static State& StateOf(engine::Runtime& runtime) { return runtime.Local<State>(); }
};

template <class T>
T* Singleton<T>::Instance(engine::Runtime& runtime) {
    static_assert(std::derived_from<T, Singleton<T>>, "T must derive from Singleton<T>");
    State& state = StateOf(runtime);
    const std::lock_guard guard(state.lock);
    if (state.isApplicationQuitting) {
        return nullptr;
    }
    if (!state.instance) {
        engine::SceneManager& scenes = runtime.Scenes();
        if (T* found = scenes.FindObjectOfType<T>()) {
            state.instance = found;
        } else {
            engine::GameObject& object = scenes.PersistentScene().CreateObject(ObjectName());
            T& made = object.AddComponent<T>();
            state.instance = &made;
        }
    }
    return state.instance.Get();
}

template <class T>
std::string Singleton<T>::ObjectName() {
    if constexpr (NamedSingleton<T>) {
        return std::string(kObjectPrefix) + std::string(T::kTypeName);
    } else {
        return std::string(kObjectPrefix) + detail::DottedTypeName(typeid(T));
    }
}

template <class T>
void Singleton<T>::OnDestroy() {
    State& state = StateOf(GetRuntime());
    const std::lock_guard guard(state.lock);
    state.isApplicationQuitting = true;
}

}  // namespace Vesk
