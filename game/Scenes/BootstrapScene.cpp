/*
 * Registers a callback that fills the bootstrap scene whenever the runtime builds it. Build loads
 * the layout, settles and checks the settings, puts the splash in the persistent scene and then
 * creates the bootstrapper with its dependencies. Both the splash and the frame-rate counter begin
 * as detached canvas roots; the splash is handed over to be shown, while the counter goes to the
 * bootstrapper as a template. Checks come before the first change to the persistent scene.
 */
#include "game/Scenes/BootstrapScene.h"

#include "engine/resources/AssetError.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FrameRateCounter.h"
#include "game/Analytics/IAnalytics.h"
#include "game/Core/Bootstrapper.h"
#include "game/Core/CoreStart.h"
#include "game/Scenes/BootstrapSceneLayout.h"
#include "game/Scenes/UiNodes.h"
#include "game/SheetParser/IGoogleSheetParser.h"
#include "game/SheetParser/IGoogleSheetsImporter.h"
#include "game/UI/Splash/SplashScreenController.h"

#include <string>

namespace Vesk::Scenes {

namespace {

// Above every screen of the game; the frame-rate counter above the splash.
constexpr int kSplashSortingOrder = 20000;
constexpr int kFpsCounterSortingOrder = 20001;

// Returns the text so that a caller can reach its object, as the frame-rate counter does to add
// its component.
engine::Text& AddLook(engine::GameObject& parent, const char* name, const LabelLook& look) {
    engine::Text& text = AddLabel(MakeNode(parent, name, look.Rect), look.Text, look.FontSize);
    text.SetColour(look.Colour);
    return text;
}

// The root belongs to the caller and is in no scene yet.
std::unique_ptr<engine::GameObject> MakeCanvasRoot(engine::Runtime& runtime, std::string name,
                                                   int sortingOrder) {
    std::unique_ptr<engine::GameObject> root = runtime.CreateTemplate(std::move(name));
    engine::RectTransform::Ensure(*root);
    root->AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    return root;
}

// The splash in the scene kept across loads, shown, its bar empty.
void BuildSplash(engine::Runtime& runtime, const SplashLayout& layout) {
    std::unique_ptr<engine::GameObject> root =
        MakeCanvasRoot(runtime, "SplashScreen", kSplashSortingOrder);
    engine::GameObject& screen = MakeStretched(*root, "LoadingScreen");
    // The background takes every tap, so nothing beneath reacts while loading.
    AddImage(screen, "", layout.Background);
    // The emblem and the bar's images are taken out of hit testing, so a tap on them falls to the
    // background.
    AddImage(MakeNode(screen, "Emblem", layout.Emblem), layout.EmblemSprite)
        .SetRaycastTarget(false);
    AddLook(screen, "Title", layout.Title);
    AddLook(screen, "Caption", layout.Caption);

    engine::GameObject& barNode = MakeNode(screen, "ProgressBar", layout.Bar);
    AddImage(barNode, layout.BarBackSprite).SetRaycastTarget(false);
    engine::GameObject& lineNode = barNode.CreateChild("Line");
    // The inset is taken off all four sides: a bar of 600 by 40 with an inset of 4 leaves a line
    // of 592 by 32.
    engine::RectTransform::Ensure(lineNode).Stretch({layout.BarInset, layout.BarInset},
                                                    {-layout.BarInset, -layout.BarInset});
    engine::Image& line = AddImage(lineNode, layout.BarFillSprite, layout.BarFillColour);
    line.SetFillMethod(engine::FillMethod::Horizontal);
    line.SetFillAmount(0.0f);
    line.SetRaycastTarget(false);
    auto& bar = barNode.AddComponent<ProgressBar>();
    bar.SetProgressLine(engine::Ref<engine::Image>(&line));

    root->AddComponent<SplashScreenController>().SetParts(
        {.screen = engine::Ref<engine::GameObject>(&screen),
         .progressBar = engine::Ref<ProgressBar>(&bar)});
    // Ownership moves only once the tree is complete. The references set above stay valid, because
    // the pointer moves and not the objects.
    runtime.Scenes().PersistentScene().AddRoot(std::move(root));
}

// The detached root becomes a shared const template, named by the layout so that Build can compare
// that name with the settings.
std::shared_ptr<const engine::GameObject> MakeFpsCounter(engine::Runtime& runtime,
                                                         const FpsCounterLayout& layout) {
    std::unique_ptr<engine::GameObject> root =
        MakeCanvasRoot(runtime, layout.Name, kFpsCounterSortingOrder);
    AddLook(*root, "Label", layout.Label).GetGameObject().AddComponent<engine::FrameRateCounter>();
    return root;
}

// Gives null for an unbound type, which makes a dependency optional. Analytics is resolved
// directly below and so has to be bound.
template <class T>
std::shared_ptr<T> ResolveIfBound(engine::Container& container) {
    return container.HasBinding<T>() ? container.ResolveShared<T>() : nullptr;
}

}  // namespace

// The runtime and the container are captured by reference, the resources and the settings source
// by value. The source is called inside the callback, so settings loaded after registration are
// still seen.
int BootstrapScene::AddToBuild(engine::Runtime& runtime, engine::Container& project,
                               engine::Resources resources, SettingsSource settings) {
    return runtime.Scenes().AddToBuild(
        std::string(CoreSettings::kBootstrapScene),
        [&runtime, &project, resources = std::move(resources), settings = std::move(settings)](
            engine::Scene& scene) { Build(scene, runtime, project, resources, settings()); });
}

void BootstrapScene::Build(engine::Scene& scene, engine::Runtime& runtime,
                           engine::Container& project, const engine::Resources& resources,
                           std::shared_ptr<const CoreSettings> settings) {
    const auto layout = resources.Load<BootstrapSceneLayout>(BootstrapSceneLayout::kAssetName);
    // Missing settings become default ones, so the code below can dereference them freely.
    if (!settings) {
        settings = std::make_shared<CoreSettings>();
    }
    // The name counts only while the counter is enabled. Settings asking for "Fps" when the layout
    // names "Counter" throw here, before the splash is added.
    if (settings->FpsCounterEnabled() && settings->FpsCounter() != layout.FpsCounter.Name) {
        throw engine::AssetError(
            std::string(CoreStart::kAssetName) + ".json", "/FpsCounter",
            "no frame-rate counter template is named '" + settings->FpsCounter() + "'");
    }
    BuildSplash(runtime, layout.Splash);

    // The settings are moved into the dependencies, so they must not be read after this point.
    Bootstrapper::Dependencies dependencies{
        .coreSettings = std::move(settings),
        .analytics = project.ResolveShared<Analytics::IAnalytics>(),
        .googleSheetParser = ResolveIfBound<GoogleSpreadsheets::IGoogleSheetParser>(project),
        .sheetsImporter = ResolveIfBound<GoogleSpreadsheets::IGoogleSheetsImporter>(project),
        .fpsCounter = MakeFpsCounter(runtime, layout.FpsCounter)};
    scene.CreateObject("Bootstrapper")
        .AddComponent<Bootstrapper>()
        .Construct(std::move(dependencies));
}

}  // namespace Vesk::Scenes
