#pragma once
// Dependency-injection container: one scope of services (project, scene, or a few instances) with
// singletons bound by type, by instance or under interfaces, built lazily once, released in reverse
// creation order when the scope ends. A child scope resolves from itself, then its parents.

#include "engine/di/DiError.h"
#include "engine/di/TypeName.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Container;

// What can be bound: a plain (not const, not volatile) class.
template <class T>
concept Bindable = std::is_class_v<T> && !std::is_const_v<T> && !std::is_volatile_v<T>;

// Finishes one binding: exposes its single instance under more types, or makes it eager.
template <Bindable T>
class Binder {
public:
    // The same instance is also resolved under I, a public base of T. Repeatable.
    template <Bindable I>
    requires std::derived_from<T, I> Binder& As();
    // Created when the container is built instead of on first resolve.
    Binder& NonLazy();

private:
    friend class Container;
    Binder(Container& container, std::size_t service) : _container(container), _service(service) {}

    Container& _container;
    std::size_t _service;
};

// Bindings are made before Build; resolving is allowed at any time. A factory receives the
// container that holds its binding, so a parent's services never see a child's bindings.
// To reach a class only through an interface, bind the interface: BindSingleton<IFoo>(factory
// returning a Foo). References and pointers handed out stay valid while the container lives.
class Container {
public:
    template <class T>
    using Factory = std::function<std::shared_ptr<T>(Container&)>;
    using BuiltCallback = std::function<void(Container&)>;

    Container();
    // A child scope of parent, which must outlive it.
    explicit Container(Container& parent);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    // Releases the singletons this scope holds, the last created first.
    ~Container();

    // Marks the container built (no more bindings), creates the NonLazy singletons in binding
    // order, then runs the OnBuilt callbacks in registration order.
    void Build();

    [[nodiscard]] bool IsBuilt() const { return _built; }
    // True if T is bound here or in a parent scope.
    template <class T>
    requires std::is_class_v<T>
    [[nodiscard]] bool HasBinding() const { return HasBindingFor(typeid(T)); }
    // The single instance bound under T, built now if needed. Throws DiError if T is not bound,
    // if building it closes a dependency cycle, or whatever its factory throws.
    template <class T>
    requires std::is_class_v<T> T& Resolve() {
        return *static_cast<T*>(ResolvePointer(typeid(T), true));
    }
    // As Resolve, sharing ownership; for an instance bound by reference it owns nothing.
    template <class T>
    requires std::is_class_v<T> std::shared_ptr<T> ResolveShared() {
        return std::static_pointer_cast<T>(ResolveSharedPointer(typeid(T)));
    }
    // As Resolve, but nullptr when T is not bound (a failing factory or a cycle still throws).
    template <class T>
    requires std::is_class_v<T> T* TryResolve() {
        return static_cast<T*>(ResolvePointer(typeid(T), false));
    }

    // A lazy singleton made by factory on its first resolve.
    template <Bindable T>
    Binder<T> BindSingleton(Factory<T> factory);
    template <Bindable T>
    requires std::default_initializable<T> Binder<T> BindSingleton() {
        return BindSingleton<T>([](Container&) { return std::make_shared<T>(); });
    }
    // An existing object, shared with the container.
    template <Bindable T>
    Binder<T> BindInstance(std::shared_ptr<T> instance);
    // An existing object the container does not own (a scene object); it must outlive the
    // container, which never destroys it.
    template <Bindable T>
    Binder<T> BindInstance(T& instance) {
        const std::shared_ptr<void> noOwner;
        return Binder<T>(*this, AddInstance(typeid(T), std::shared_ptr<void>(noOwner, &instance)));
    }
    // Runs once Build has created the NonLazy singletons.
    void OnBuilt(BuiltCallback callback);

private:
    template <Bindable T>
    friend class Binder;
    struct Service;
    // Turns a pointer to the bound class into a pointer to the type it is resolved under.
    using Upcast = void* (*)(void*);
    struct Exposure {
        Service* service;
        Upcast upcast;
    };

    template <class From, class To>
    static void* UpcastTo(void* object) {
        return static_cast<To*>(static_cast<From*>(object));
    }

    [[nodiscard]] bool HasBindingFor(std::type_index type) const;
    void* ResolvePointer(std::type_index type, bool required);
    std::shared_ptr<void> ResolveSharedPointer(std::type_index type);
    // The binding of type here or in a parent scope, built; nullptr if there is none.
    const Exposure* Locate(std::type_index type);
    // As Locate, but a missing binding throws, naming the services being built.
    const Exposure& LocateRequired(std::type_index type);
    void Instantiate(Service& service);
    std::vector<const Service*>& BuildStack();

    std::size_t AddSingleton(std::type_index type, Factory<void> factory);
    std::size_t AddInstance(std::type_index type, std::shared_ptr<void> instance);
    std::size_t AddService(std::type_index type, std::unique_ptr<Service> service);
    void Expose(std::size_t service, std::type_index type, Upcast upcast);
    void MarkNonLazy(std::size_t service);
    void RequireBindable(std::type_index type, const std::string& typeName) const;
    void RequireNotBuilt(const std::string& typeName) const;

    Container* _parent = nullptr;
    std::vector<std::unique_ptr<Service>> _services;  // in binding order
    std::unordered_map<std::type_index, Exposure> _exposures;
    std::vector<Service*> _creationOrder;
    std::vector<BuiltCallback> _builtCallbacks;
    // The services being built right now, outermost first; only the root scope's is used.
    std::vector<const Service*> _buildStack;
    bool _built = false;
};

template <Bindable T>
Binder<T> Container::BindSingleton(Factory<T> factory) {
    if (!factory) {
        throw DiError("BindSingleton<" + TypeName(typeid(T)) + ">: factory is empty");
    }
    return Binder<T>(*this,
                     AddSingleton(typeid(T), [factory = std::move(factory)](Container& container) {
                         return std::shared_ptr<void>(factory(container));
                     }));
}

template <Bindable T>
Binder<T> Container::BindInstance(std::shared_ptr<T> instance) {
    if (instance == nullptr) {
        throw DiError("BindInstance<" + TypeName(typeid(T)) + ">: instance is null");
    }
    return Binder<T>(*this, AddInstance(typeid(T), std::move(instance)));
}

template <Bindable T>
template <Bindable I>
requires std::derived_from<T, I> Binder<T>
&Binder<T>::As() {
    _container.Expose(_service, typeid(I), &Container::UpcastTo<T, I>);
    return *this;
}

template <Bindable T>
Binder<T>& Binder<T>::NonLazy() {
    _container.MarkNonLazy(_service);
    return *this;
}

}  // namespace engine
