/*
 * Checks how containers chained as parent and child share and separate their services. A lookup
 * starts in the container that was asked and moves up through its parents, never down, and a
 * service is built and owned by the container that binds it. Parents are declared before their
 * children so that they outlive them, and destroyed names go into a Lifetimes list that outlives
 * both.
 */
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Label {
    std::string text;
};

// Built from whatever Label its container sees.
struct LabelReader {
    explicit LabelReader(Label& label) : label(label) {}
    Label& label;
};

struct Lifetimes {
    std::vector<std::string> destroyed;
};

struct SceneService {
    SceneService(std::string name, Lifetimes& lifetimes)
        : name(std::move(name)), lifetimes(lifetimes) {}
    // Records the moment of release, so the list must exist longer than the container that owns
    // the service.
    ~SceneService() { lifetimes.destroyed.push_back(name); }
    std::string name;
    Lifetimes& lifetimes;
};

engine::Container::Factory<Label> MakeLabel(std::string text) {
    // The text is copied into the factory, which may run after the caller's string has gone.
    return [text](engine::Container&) { return std::make_shared<Label>(Label{text}); };
}

engine::Container::Factory<LabelReader> MakeReader() {
    // The container passed in decides which Label is found, so the result depends on where the
    // factory is run.
    return [](engine::Container& c) { return std::make_shared<LabelReader>(c.Resolve<Label>()); };
}

TEST(ContainerScope, ChildResolvesThroughEveryParentAndParentsDoNotSeeChildren) {
    engine::Container project;
    project.BindSingleton<Label>(MakeLabel("project"));
    project.Build();
    engine::Container scene(project);
    scene.BindSingleton<LabelReader>(MakeReader());
    scene.Build();
    // The innermost container binds nothing. LabelReader is found one level up in the scene, and
    // its Label one level further up in the project.
    engine::Container nested(scene);
    nested.Build();

    EXPECT_EQ(&nested.Resolve<LabelReader>().label, &project.Resolve<Label>());
    EXPECT_EQ(&nested.Resolve<Label>(), &project.Resolve<Label>());
    EXPECT_TRUE(nested.HasBinding<LabelReader>());
    EXPECT_FALSE(project.HasBinding<LabelReader>());
    EXPECT_EQ(project.TryResolve<LabelReader>(), nullptr);
}

TEST(ContainerScope, ChildBindingShadowsTheParentsOnlyInsideTheChild) {
    engine::Container project;
    project.BindSingleton<Label>(MakeLabel("project"));
    project.BindSingleton<LabelReader>(MakeReader());
    project.Build();
    engine::Container scene(project);
    // Shadows the project's Label for requests made on the scene. LabelReader stays bound in the
    // project, so its factory receives the project and reads "project" even when the scene is
    // asked.
    scene.BindSingleton<Label>(MakeLabel("scene"));
    scene.Build();

    EXPECT_EQ(scene.Resolve<Label>().text, "scene");
    EXPECT_EQ(project.Resolve<Label>().text, "project");
    // A parent's service is built in the parent, from the parent's bindings.
    EXPECT_EQ(scene.Resolve<LabelReader>().label.text, "project");
}

TEST(ContainerScope, ParentSingletonOutlivesTheChildThatFirstResolvedIt) {
    Lifetimes lifetimes;
    engine::Container project;
    project.BindSingleton<SceneService>([&lifetimes](engine::Container&) {
        return std::make_shared<SceneService>("project service", lifetimes);
    });
    project.Build();

    // Keeps the address beyond the first scene, to compare it with what the second scene gets.
    SceneService* fromFirstScene = nullptr;
    {
        engine::Container scene(project);
        scene.BindSingleton<Label>(MakeLabel("scene"));
        scene.Build();
        fromFirstScene = &scene.Resolve<SceneService>();
    }
    engine::Container secondScene(project);
    secondScene.Build();

    // Checked before the stored pointer is used, because a service destroyed with the first scene
    // would leave it dangling.
    EXPECT_TRUE(lifetimes.destroyed.empty());
    EXPECT_EQ(&secondScene.Resolve<SceneService>(), fromFirstScene);
    EXPECT_EQ(fromFirstScene->name, "project service");
}

TEST(ContainerScope, EndingAChildReleasesOnlyItsOwnSingletons) {
    Lifetimes lifetimes;
    engine::Container project;
    project.BindSingleton<SceneService>([&lifetimes](engine::Container&) {
        return std::make_shared<SceneService>("project service", lifetimes);
    });
    project.Build();
    {
        engine::Container scene(project);
        scene.BindSingleton<Label>(MakeLabel("scene"));
        scene.BindSingleton<SceneService>([&lifetimes](engine::Container&) {
            return std::make_shared<SceneService>("scene service", lifetimes);
        });
        scene.Build();
        // Both services are created before the scene ends. Without these two requests nothing
        // would exist to be released, and the check could not tell the owners apart.
        scene.Resolve<SceneService>();
        project.Resolve<SceneService>();
    }
    EXPECT_EQ(lifetimes.destroyed, std::vector<std::string>{"scene service"});
    // The project's service must still be usable after the scene has released its own service of
    // the same type.
    EXPECT_EQ(project.Resolve<SceneService>().name, "project service");
}

}  // namespace
