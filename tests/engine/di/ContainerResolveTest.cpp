/*
 * Covers how a container finds and shares objects: by class, by interface, as a reference, as a
 * shared pointer or as a pointer that may be null. Most tests bind, build and then compare
 * addresses, since equal addresses prove that two requests reached one object. Where the number of
 * objects matters, Greeter's constructor raises a counter owned by the test.
 */
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

// Two bases, so at least one interface pointer differs from the object's address.
class Greeter : public IGreeter, public INamed {
public:
    // The counter is used just during construction, so no reference to it is kept in the object.
    explicit Greeter(int& constructions) { ++constructions; }
    std::string Greet() const override { return "hello"; }
    std::string Name() const override { return "greeter"; }
};

struct Engine {
    int power = 90;
};

struct Car {
    // The reference is stored without ownership, so the Engine has to outlive the Car.
    explicit Car(Engine& engine) : engine(engine) {}
    Engine& engine;
};

// Captures the counter by reference, so it must still exist whenever the factory runs, which may
// be long after binding.
engine::Container::Factory<Greeter> CountingGreeter(int& constructions) {
    return
        [&constructions](engine::Container&) { return std::make_shared<Greeter>(constructions); };
}

TEST(ContainerResolve, LazySingletonIsBuiltOnceAndSharedByItsInterfaces) {
    int constructions = 0;
    engine::Container container;
    container.BindSingleton<Greeter>(CountingGreeter(constructions)).As<IGreeter>().As<INamed>();
    container.Build();
    EXPECT_EQ(constructions, 0);

    // The first request goes through the second base, so the object is built by way of an
    // interface. The static_casts below adjust the Greeter address to the matching base, which is
    // the address the container must return for that interface.
    INamed& named = container.Resolve<INamed>();
    Greeter& greeter = container.Resolve<Greeter>();
    EXPECT_EQ(&named, static_cast<INamed*>(&greeter));
    EXPECT_EQ(&container.Resolve<IGreeter>(), static_cast<IGreeter*>(&greeter));
    EXPECT_EQ(container.ResolveShared<INamed>().get(), &named);
    EXPECT_EQ(container.TryResolve<IGreeter>(), static_cast<IGreeter*>(&greeter));
    EXPECT_EQ(named.Name(), "greeter");
    EXPECT_EQ(container.Resolve<IGreeter>().Greet(), "hello");
    // Six requests after the first, through three types and three kinds of call, added no further
    // construction.
    EXPECT_EQ(constructions, 1);
}

TEST(ContainerResolve, FactoriesResolveTheirDependenciesFromTheContainer) {
    engine::Container container;
    // Car is bound before the Engine it needs. That works because the dependency is looked up when
    // the factory runs, not when it is bound.
    container.BindSingleton<Car>(
        [](engine::Container& c) { return std::make_shared<Car>(c.Resolve<Engine>()); });
    container.BindSingleton<Engine>();
    container.Build();

    EXPECT_EQ(&container.Resolve<Car>().engine, &container.Resolve<Engine>());
    EXPECT_EQ(container.Resolve<Car>().engine.power, 90);
}

TEST(ContainerResolve, ResolvingBeforeBuildCreatesTheSingletonOnce) {
    int constructions = 0;
    engine::Container container;
    container.BindSingleton<Greeter>(CountingGreeter(constructions));
    // Resolving ahead of Build stores the object, and Build must neither replace it nor build a
    // second one.
    Greeter& early = container.Resolve<Greeter>();
    container.Build();
    EXPECT_EQ(&container.Resolve<Greeter>(), &early);
    EXPECT_EQ(constructions, 1);
}

TEST(ContainerResolve, InterfaceBindingHidesTheClass) {
    int constructions = 0;
    engine::Container container;
    // The binding is registered under IGreeter alone. The factory's shared pointer to Greeter
    // converts to the interface type, so the container has no entry for the class or for its other
    // base.
    container.BindSingleton<IGreeter>(
        [&constructions](engine::Container&) { return std::make_shared<Greeter>(constructions); });
    container.Build();

    EXPECT_EQ(container.Resolve<IGreeter>().Greet(), "hello");
    EXPECT_FALSE(container.HasBinding<Greeter>());
    EXPECT_EQ(container.TryResolve<Greeter>(), nullptr);
    EXPECT_EQ(container.TryResolve<INamed>(), nullptr);
}

TEST(ContainerResolve, SharedPointersKeepTheWholeObjectAliveAfterTheContainerEnds) {
    int constructions = 0;
    std::shared_ptr<INamed> named;
    {
        engine::Container container;
        container.BindSingleton<Greeter>(CountingGreeter(constructions)).As<INamed>();
        container.Build();
        // This pointer refers to the INamed part but shares ownership of the complete Greeter.
        // Once the container is gone it is the last owner, so the count is 1 and the virtual call
        // still works.
        named = container.ResolveShared<INamed>();
    }
    EXPECT_EQ(named->Name(), "greeter");
    EXPECT_EQ(named.use_count(), 1);
}

TEST(ContainerResolve, StandAloneContainerFromInstances) {
    int constructions = 0;
    // The container gets this object by reference and does not own it, so it is declared first and
    // outlives the container. The count of 1 comes from this line, as binding an instance must not
    // construct another.
    Greeter sceneGreeter(constructions);
    auto engine = std::make_shared<Engine>();
    engine->power = 120;

    engine::Container container;
    container.BindInstance<Greeter>(sceneGreeter).As<IGreeter>();
    container.BindInstance(engine);
    container.Build();

    EXPECT_EQ(&container.Resolve<IGreeter>(), static_cast<IGreeter*>(&sceneGreeter));
    EXPECT_EQ(&container.Resolve<Engine>(), engine.get());
    EXPECT_EQ(container.ResolveShared<Engine>(), engine);
    EXPECT_EQ(container.Resolve<Engine>().power, 120);
    EXPECT_EQ(constructions, 1);
}

TEST(ContainerResolve, DefaultConstructedSingletonKeepsItsState) {
    engine::Container container;
    container.BindSingleton<Engine>();
    container.Build();
    container.Resolve<Engine>().power = 7;
    // Asking for the const type finds the binding made for the plain type. Reading 7 instead of
    // the default 90 shows it is the same object.
    EXPECT_EQ(container.Resolve<const Engine>().power, 7);
}

TEST(ContainerResolve, UnboundTypesAreAbsentNotErrors) {
    engine::Container container;
    container.BindSingleton<Engine>();
    container.Build();

    EXPECT_TRUE(container.HasBinding<Engine>());
    EXPECT_FALSE(container.HasBinding<Car>());
    // TryResolve reports an unbound type with a null pointer, where Resolve would throw.
    EXPECT_EQ(container.TryResolve<Car>(), nullptr);
    EXPECT_NE(container.TryResolve<Engine>(), nullptr);
}

}  // namespace
