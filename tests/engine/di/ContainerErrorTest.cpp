/*
 * Pins the exact text of the errors raised by binding, building and resolving, and the state a
 * container is left in afterwards. ErrorText runs an action and turns a DiError into its message,
 * and ExpectErrors compares a list of such actions with the expected strings. Needing makes
 * factories that link one type to another, so one request walks down a dependency path that the
 * message must spell out. Type names are part of the expected strings, so renaming a type here
 * means changing them too.
 */
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Named namespace: the error texts below show qualified type names.
namespace di_errors {

struct IFoo {
    virtual ~IFoo() = default;
};
struct Foo : IFoo {};
// A second implementation of IFoo, needed to try exposing one interface from two bindings.
struct OtherFoo : IFoo {};
struct Bar {};
struct Baz {};
struct SceneService {};

struct ICycleA {
    virtual ~ICycleA() = default;
};
struct CycleA : ICycleA {};
struct CycleB {};
struct Loop1 {};
struct Loop2 {};
struct Loop3 {};
struct Self {};
struct Root {};

// Code that catches std::runtime_error therefore catches container errors as well.
static_assert(std::derived_from<engine::DiError, std::runtime_error>);

using Action = std::function<void()>;

// The text of the DiError the action throws, or "no error".
std::string ErrorText(const Action& action) {
    // Another exception type is not turned into text: it leaves this function and fails the test
    // that called it.
    try {
        action();
    } catch (const engine::DiError& error) {
        return error.what();
    }
    return "no error";
}

// The resolved dependency is discarded, since just the request matters. When it throws, Built is
// never constructed and the error passes up through each factory on the path.
template <class Needed, class Built>
engine::Container::Factory<Built> Needing() {
    return [](engine::Container& c) {
        c.Resolve<Needed>();
        return std::make_shared<Built>();
    };
}

struct ErrorCase {
    std::string name;
    Action action;
    std::string expected;
};

// Cases run in list order and may share a container, so an earlier case can affect a later one.
// The case name is printed on failure because many cases expect the same text.
void ExpectErrors(const std::vector<ErrorCase>& cases) {
    for (const ErrorCase& errorCase : cases) {
        EXPECT_EQ(ErrorText(errorCase.action), errorCase.expected) << errorCase.name;
    }
}

TEST(ContainerErrors, MissingBindingNamesTheTypeAndWhatWasBeingBuilt) {
    engine::Container project;
    // Foo is never bound, so Bar fails directly and Baz fails through Bar. Build still succeeds,
    // because these bindings are lazy and their factories have not run yet.
    project.BindSingleton<Bar>(Needing<Foo, Bar>());
    project.BindSingleton<Baz>(Needing<Bar, Baz>());
    project.Build();
    engine::Container scene(project);
    // The path continues across the parent link: SceneService is built in the scene, Baz and Bar
    // in the project, and the message lists all three from the outermost request inwards.
    scene.BindSingleton<SceneService>(Needing<Baz, SceneService>());
    scene.Build();

    ExpectErrors({
        {"direct", [&] { project.Resolve<Foo>(); }, "No binding for di_errors::Foo"},
        {"shared", [&] { project.ResolveShared<IFoo>(); }, "No binding for di_errors::IFoo"},
        {"one level", [&] { project.Resolve<Bar>(); },
         "No binding for di_errors::Foo (while building di_errors::Bar)"},
        {"two levels", [&] { project.Resolve<Baz>(); },
         "No binding for di_errors::Foo (while building di_errors::Baz -> di_errors::Bar)"},
        {"across scopes", [&] { scene.Resolve<SceneService>(); },
         "No binding for di_errors::Foo (while building di_errors::SceneService -> "
         "di_errors::Baz -> di_errors::Bar)"},
    });
}

TEST(ContainerErrors, CycleNamesEveryTypeInOrder) {
    engine::Container container;
    container.BindSingleton<Self>(Needing<Self, Self>());
    container.BindSingleton<CycleA>(Needing<CycleB, CycleA>()).As<ICycleA>();
    // CycleB asks for the interface, not the class. The expected messages still name CycleA, so a
    // request through ICycleA must be recognised as the same binding.
    container.BindSingleton<CycleB>(Needing<ICycleA, CycleB>());
    // These three form a ring. Entering at Loop2 gives Loop2 -> Loop3 -> Loop1 -> Loop2, so the
    // text starts and ends with the type that was requested.
    container.BindSingleton<Loop1>(Needing<Loop2, Loop1>());
    container.BindSingleton<Loop2>(Needing<Loop3, Loop2>());
    container.BindSingleton<Loop3>(Needing<Loop1, Loop3>());
    // Root leads into a cycle without being part of it. The message keeps the cycle itself to
    // CycleA and CycleB and puts Root in the "while building" suffix.
    container.BindSingleton<Root>(Needing<CycleA, Root>());
    container.Build();

    const std::vector<ErrorCase> cases = {
        {"self", [&] { container.Resolve<Self>(); },
         "Dependency cycle: di_errors::Self -> di_errors::Self"},
        {"two through an interface", [&] { container.Resolve<CycleA>(); },
         "Dependency cycle: di_errors::CycleA -> di_errors::CycleB -> di_errors::CycleA"},
        {"entered from the other end", [&] { container.Resolve<CycleB>(); },
         "Dependency cycle: di_errors::CycleB -> di_errors::CycleA -> di_errors::CycleB"},
        {"three", [&] { container.Resolve<Loop2>(); },
         "Dependency cycle: di_errors::Loop2 -> di_errors::Loop3 -> di_errors::Loop1 -> "
         "di_errors::Loop2"},
        {"below another service", [&] { container.Resolve<Root>(); },
         "Dependency cycle: di_errors::CycleA -> di_errors::CycleB -> di_errors::CycleA "
         "(while building di_errors::Root)"},
    };
    ExpectErrors(cases);
    // Failed builds leave nothing half-built: the same requests fail the same way again.
    ExpectErrors(cases);
}

TEST(ContainerErrors, SameTypeBoundTwiceInOneContainer) {
    engine::Container container;
    // This one call takes two names, Foo and IFoo, and the cases below collide with one or the
    // other.
    container.BindSingleton<Foo>().As<IFoo>();
    Foo instance;

    // In the last two cases the BindSingleton call uses a type not bound before, so the error
    // comes from As. Exposing Bar under itself fails because Bar already holds that name.
    ExpectErrors({
        {"singleton again", [&] { container.BindSingleton<Foo>(); },
         "di_errors::Foo is already bound in this container"},
        {"instance of a bound type", [&] { container.BindInstance<Foo>(instance); },
         "di_errors::Foo is already bound in this container"},
        {"interface bound directly", [&] { container.BindSingleton<IFoo>(Needing<Bar, IFoo>()); },
         "di_errors::IFoo is already bound in this container"},
        {"interface exposed twice", [&] { container.BindSingleton<OtherFoo>().As<IFoo>(); },
         "di_errors::IFoo is already bound in this container"},
        {"exposed under itself", [&] { container.BindSingleton<Bar>().As<Bar>(); },
         "di_errors::Bar is already bound in this container"},
    });

    // The first bindings still stand.
    container.Build();
    // Different addresses show that the rejected BindInstance did not replace the singleton.
    EXPECT_NE(&container.Resolve<Foo>(), &instance);
    EXPECT_EQ(&container.Resolve<IFoo>(), &container.Resolve<Foo>());
}

// The duplicate check looks at one container at a time, so a child can bind a type again to
// override its parent.
TEST(ContainerErrors, ChildMayRebindWhatItsParentBinds) {
    engine::Container project;
    project.BindSingleton<Foo>();
    engine::Container scene(project);
    EXPECT_EQ(ErrorText([&] { scene.BindSingleton<Foo>(); }), "no error");
}

TEST(ContainerErrors, NothingCanBeAddedOnceBuilt) {
    engine::Container container;
    // The binder is kept past Build so that As and NonLazy can be called on it too late.
    auto binder = container.BindSingleton<Foo>();
    container.Build();
    Bar bar;

    ExpectErrors({
        {"singleton", [&] { container.BindSingleton<Bar>(); },
         "Cannot bind di_errors::Bar: the container is already built"},
        {"shared instance", [&] { container.BindInstance(std::make_shared<Bar>()); },
         "Cannot bind di_errors::Bar: the container is already built"},
        {"instance by reference", [&] { container.BindInstance<Bar>(bar); },
         "Cannot bind di_errors::Bar: the container is already built"},
        {"interface", [&] { binder.As<IFoo>(); },
         "Cannot bind di_errors::IFoo: the container is already built"},
        {"non-lazy", [&] { binder.NonLazy(); },
         "Cannot bind di_errors::Foo: the container is already built"},
        {"callback", [&] { container.OnBuilt([](engine::Container&) {}); },
         "Cannot add an OnBuilt callback: the container is already built"},
        {"second build", [&] { container.Build(); }, "The container is already built"},
    });
    // A rejected call must leave no trace, so neither type may show up as bound.
    EXPECT_FALSE(container.HasBinding<Bar>());
    EXPECT_FALSE(container.HasBinding<IFoo>());
}

TEST(ContainerErrors, EmptyArgumentsAndNullFactoriesAreNamed) {
    engine::Container container;
    // The factory itself is valid, so binding succeeds and the null is noticed when the factory
    // runs.
    container.BindSingleton<Foo>([](engine::Container&) { return std::shared_ptr<Foo>(); });
    container.BindSingleton<Bar>(Needing<Foo, Bar>());

    // The first three cases fail at the call that receives the empty argument. The last needs a
    // resolve: Bar asks for Foo, whose factory returns null, and the message names Foo as the
    // culprit and Bar as the outer request. No Build is needed for this.
    ExpectErrors({
        {"null instance", [&] { container.BindInstance(std::shared_ptr<Baz>()); },
         "BindInstance<di_errors::Baz>: instance is null"},
        {"empty factory", [&] { container.BindSingleton<Baz>(engine::Container::Factory<Baz>()); },
         "BindSingleton<di_errors::Baz>: factory is empty"},
        {"empty callback", [&] { container.OnBuilt(nullptr); }, "OnBuilt: callback is empty"},
        {"factory returned null", [&] { container.Resolve<Bar>(); },
         "The factory for di_errors::Foo returned null (while building di_errors::Bar)"},
    });
    EXPECT_FALSE(container.HasBinding<Baz>());
}

// The first request for Bar raises attempts to 1 and throws inside Foo's factory. The second
// raises it to 2 and succeeds, and the third returns the stored Bar, so the count stays at 2.
TEST(ContainerErrors, ThrowingFactoryLeavesTheBindingUnbuiltForALaterTry) {
    int attempts = 0;
    engine::Container container;
    container.BindSingleton<Foo>([&attempts](engine::Container&) {
        if (++attempts == 1) {
            throw std::runtime_error("save file locked");
        }
        return std::make_shared<Foo>();
    });
    container.BindSingleton<Bar>(Needing<Foo, Bar>());
    container.Build();

    // EXPECT_THROW checks just the type, so the inner handler compares the text and rethrows. The
    // exact match also shows that the container adds nothing to a factory's own exception.
    EXPECT_THROW(
        {
            try {
                container.Resolve<Bar>();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "save file locked");
                throw;
            }
        },
        std::runtime_error);
    // The failed build left no stale chain behind.
    EXPECT_EQ(ErrorText([&] { container.Resolve<Baz>(); }), "No binding for di_errors::Baz");

    // Works because the failure stored neither Foo nor Bar, so both factories run again.
    Bar& bar = container.Resolve<Bar>();
    EXPECT_EQ(&container.Resolve<Bar>(), &bar);
    EXPECT_EQ(attempts, 2);
}

}  // namespace di_errors
