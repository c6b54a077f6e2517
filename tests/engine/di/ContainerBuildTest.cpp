/*
 * Checks when a container runs factories and callbacks around Build. Factories and callbacks
 * append to a Journal, so the order of its lines shows the order of creation. The tests first bind
 * and register, then call Build once, and compare the journal or a resolved pointer with what
 * Build should have caused.
 */
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Journal {
    std::vector<std::string> lines;
};

// Empty but distinct types, because bindings are told apart by type.
struct Lazy {};
struct FirstEager {};
struct SecondEager {};
struct EagerDependency {};

struct IListener {
    virtual ~IListener() = default;
};
struct Listener : IListener {};

// The journal is captured by reference and must outlive the container, while the name is copied
// into the factory.
template <class T>
engine::Container::Factory<T> Recording(Journal& journal, std::string name) {
    return [&journal, name](engine::Container&) {
        journal.lines.push_back(name);
        return std::make_shared<T>();
    };
}

TEST(ContainerBuild, CreatesNonLazySingletonsInBindingOrderThenRunsCallbacksInOrder) {
    Journal journal;
    engine::Container container;
    container.BindSingleton<Lazy>(Recording<Lazy>(journal, "lazy"));
    container.OnBuilt([&journal](engine::Container& c) {
        journal.lines.push_back("first callback");
        // Lazy is first built here, after this callback has logged its own text, so "lazy" falls
        // between the two callback lines.
        c.Resolve<Lazy>();
    });
    container.BindSingleton<FirstEager>(Recording<FirstEager>(journal, "first eager")).NonLazy();
    container
        .BindSingleton<SecondEager>([&journal](engine::Container& c) {
            c.Resolve<EagerDependency>();
            journal.lines.push_back("second eager");
            return std::make_shared<SecondEager>();
        })
        .NonLazy();
    // Bound after SecondEager and not marked NonLazy, yet logged before it, because SecondEager's
    // factory resolves it before writing its own line.
    container.BindSingleton<EagerDependency>(
        Recording<EagerDependency>(journal, "eager dependency"));
    container.OnBuilt(
        [&journal](engine::Container&) { journal.lines.push_back("second callback"); });
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(container.IsBuilt());

    container.Build();

    EXPECT_TRUE(container.IsBuilt());
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"first eager", "eager dependency", "second eager",
                                        "first callback", "lazy", "second callback"}));
}

TEST(ContainerBuild, NonLazyBindingUnderAnInterfaceIsReadyForCallbacks) {
    Journal journal;
    engine::Container container;
    container.BindSingleton<Listener>(Recording<Listener>(journal, "listener"))
        .As<IListener>()
        .NonLazy();
    IListener* seenByCallback = nullptr;
    container.OnBuilt(
        [&seenByCallback](engine::Container& c) { seenByCallback = c.TryResolve<IListener>(); });
    container.Build();

    // A single line shows that the request through the interface reused the object Build had made.
    EXPECT_EQ(journal.lines, std::vector<std::string>{"listener"});
    EXPECT_EQ(seenByCallback, &container.Resolve<IListener>());
}

}  // namespace
