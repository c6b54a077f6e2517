/*
 * Records bindings as services plus exposures, which map a requested type to a service and a
 * pointer conversion. Resolving goes through Locate, which searches outward from the asking scope
 * and has the scope that owns the binding instantiate it. Instantiate runs the factory, which may
 * resolve further services recursively; a build stack shared by the whole scope chain gives error
 * messages their context. Bindings close as soon as Build starts.
 */
#include "engine/di/Container.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace engine {

// One binding and its state: the instance is null until built, and building is true only while the
// factory runs, which is how a cycle is noticed.
struct Container::Service {
    std::string typeName;
    Factory<void> factory;  // empty for a bound instance
    std::shared_ptr<void> instance;
    bool nonLazy = false;
    bool building = false;
};

// The helpers take the private Service type through deduction.
namespace {

// " (while building A -> B)" for the given build frames, outermost first; nothing for none.
std::string WhileBuilding(auto first, auto last) {
    if (first == last) {
        return {};
    }
    std::string chain = (*first)->typeName;
    for (auto frame = std::next(first); frame != last; ++frame) {
        chain += " -> " + (*frame)->typeName;
    }
    return " (while building " + chain + ")";
}

// Keeps a service on the build stack while its factory runs, even if the factory throws.
template <class Stack, class Service>
class BuildFrame {
public:
    BuildFrame(Stack& stack, Service& service) : _stack(stack), _service(service) {
        // Pushed before the flag is set: if the push throws, the destructor will not run, and the
        // flag must not be left true.
        _stack.push_back(&_service);
        _service.building = true;
    }
    BuildFrame(const BuildFrame&) = delete;
    BuildFrame& operator=(const BuildFrame&) = delete;
    ~BuildFrame() {
        _service.building = false;
        _stack.pop_back();
    }

private:
    Stack& _stack;
    Service& _service;
};

}  // namespace

Container::Container() = default;

Container::Container(Container& parent) : _parent(&parent) {}

Container::~Container() {
    // A service is listed once its factory has returned, after whatever that factory resolved, so
    // going backwards releases users before what they use. Only the container's share is dropped;
    // an object shared elsewhere lives on.
    for (auto service = _creationOrder.rbegin(); service != _creationOrder.rend(); ++service) {
        (*service)->instance.reset();
    }
}

void Container::Build() {
    if (_built) {
        throw DiError("The container is already built");
    }
    // Set before anything runs, so factories and callbacks cannot add bindings while these loops
    // walk the lists. It stays set if one throws, so Build cannot be called a second time.
    _built = true;
    for (const auto& service : _services) {
        if (service->nonLazy) {
            Instantiate(*service);
        }
    }
    for (const auto& callback : _builtCallbacks) {
        callback(*this);
    }
}

bool Container::HasBindingFor(std::type_index type) const {
    for (const Container* scope = this; scope != nullptr; scope = scope->_parent) {
        // Only looks the type up; nothing is built.
        if (scope->_exposures.contains(type)) {
            return true;
        }
    }
    return false;
}

void* Container::ResolvePointer(std::type_index type, bool required) {
    const Exposure* exposure = required ? &LocateRequired(type) : Locate(type);
    // The stored pointer addresses the bound class, and a base can lie at another address inside
    // it, so each exposure brings its own conversion.
    return exposure == nullptr ? nullptr : exposure->upcast(exposure->service->instance.get());
}

std::shared_ptr<void> Container::ResolveSharedPointer(std::type_index type) {
    const Exposure& exposure = LocateRequired(type);
    // Share the owner of the whole object while pointing at the requested base.
    const std::shared_ptr<void>& whole = exposure.service->instance;
    return std::shared_ptr<void>(whole, exposure.upcast(whole.get()));
}

const Container::Exposure* Container::Locate(std::type_index type) {
    for (Container* scope = this; scope != nullptr; scope = scope->_parent) {
        const auto found = scope->_exposures.find(type);
        if (found != scope->_exposures.end()) {
            // The nearest scope wins, so a child's binding hides its parent's. Calling Instantiate
            // on the owning scope passes that scope to the factory.
            scope->Instantiate(*found->second.service);
            return &found->second;
        }
    }
    return nullptr;
}

const Container::Exposure& Container::LocateRequired(std::type_index type) {
    const Exposure* exposure = Locate(type);
    if (exposure == nullptr) {
        const auto& stack = BuildStack();
        throw DiError(fmt::format("No binding for {}{}", TypeName(type),
                                  WhileBuilding(stack.begin(), stack.end())));
    }
    return *exposure;
}

void Container::Instantiate(Service& service) {
    // Also the way out for bound instances, whose factory is empty and must not be called.
    if (service.instance != nullptr) {
        return;
    }
    auto& stack = BuildStack();
    if (service.building) {
        // If A builds B, B builds C and C asks for B, the cycle starts at B and the message reads
        // "Dependency cycle: B -> C -> B (while building A)".
        const auto cycleStart = std::find(stack.begin(), stack.end(), &service);
        std::string cycle;
        for (auto frame = cycleStart; frame != stack.end(); ++frame) {
            cycle += (*frame)->typeName + " -> ";
        }
        throw DiError(fmt::format("Dependency cycle: {}{}{}", cycle, service.typeName,
                                  WhileBuilding(stack.begin(), cycleStart)));
    }

    std::shared_ptr<void> instance;
    {
        // The inner block ends the frame before the null check, so the message below lists only
        // the outer services and does not repeat this one. If the factory throws, the instance
        // stays null and a later resolve tries again.
        const BuildFrame frame(stack, service);
        instance = service.factory(*this);
    }
    if (instance == nullptr) {
        throw DiError(fmt::format("The factory for {} returned null{}", service.typeName,
                                  WhileBuilding(stack.begin(), stack.end())));
    }
    service.instance = std::move(instance);
    _creationOrder.push_back(&service);
}

std::vector<const Container::Service*>& Container::BuildStack() {
    // Parent and child scopes use the root's stack, so a chain that crosses scopes is reported
    // whole.
    Container* root = this;
    while (root->_parent != nullptr) {
        root = root->_parent;
    }
    return root->_buildStack;
}

std::size_t Container::AddSingleton(std::type_index type, Factory<void> factory) {
    auto service = std::make_unique<Service>();
    service->factory = std::move(factory);
    return AddService(type, std::move(service));
}

std::size_t Container::AddInstance(std::type_index type, std::shared_ptr<void> instance) {
    auto service = std::make_unique<Service>();
    service->instance = std::move(instance);
    // The reference outlasts the move below, since the service stays at the same heap address when
    // its unique_ptr changes hands.
    Service& added = *service;
    const std::size_t index = AddService(type, std::move(service));
    // A bound instance counts as created when bound, so it outlives what is built from it.
    _creationOrder.push_back(&added);
    return index;
}

std::size_t Container::AddService(std::type_index type, std::unique_ptr<Service> service) {
    service->typeName = TypeName(type);
    // Checked before anything is stored, so a refused binding leaves the container unchanged.
    RequireBindable(type, service->typeName);
    _services.push_back(std::move(service));
    _exposures.emplace(type, Exposure{_services.back().get(), &UpcastTo<void, void>});
    // Services are not removed while the container lives, so this index stays valid for the Binder
    // that holds it.
    return _services.size() - 1;
}

void Container::Expose(std::size_t service, std::type_index type, Upcast upcast) {
    RequireBindable(type, TypeName(type));
    // The new exposure points at the same service, so both types resolve to one instance.
    _exposures.emplace(type, Exposure{_services[service].get(), upcast});
}

void Container::MarkNonLazy(std::size_t service) {
    // Build has already made its pass over the eager services by then, so a later mark would have
    // no effect.
    RequireNotBuilt(_services[service]->typeName);
    _services[service]->nonLazy = true;
}

void Container::OnBuilt(BuiltCallback callback) {
    if (!callback) {
        throw DiError("OnBuilt: callback is empty");
    }
    if (_built) {
        throw DiError("Cannot add an OnBuilt callback: the container is already built");
    }
    _builtCallbacks.push_back(std::move(callback));
}

void Container::RequireBindable(std::type_index type, const std::string& typeName) const {
    RequireNotBuilt(typeName);
    // Looks at this scope only, which lets a child bind a type its parent has bound too.
    if (_exposures.contains(type)) {
        throw DiError(fmt::format("{} is already bound in this container", typeName));
    }
}

void Container::RequireNotBuilt(const std::string& typeName) const {
    if (_built) {
        throw DiError(fmt::format("Cannot bind {}: the container is already built", typeName));
    }
}

}  // namespace engine
