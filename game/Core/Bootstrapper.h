#pragma once
// The bootstrap scene's start-up. Its Start, once, sets the target frame rate and the screen's
// sleep, initialises analytics and the ads and starts LoadGame without waiting for it. LoadGame
// creates the frame-rate counter when enabled; when the core did not start it only hides the
// splash and removes the bootstrapper. Otherwise it shows the splash, runs the balance-sheet
// import when enabled, loads the next scene of the build list additively behind the splash's
// bar (optionally holding its activation for a number of frames), makes it the active scene,
// hides the splash and removes itself. An error on the way is logged and start-up goes on: a
// failed import still loads the game, a failed load still hides the splash.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/Analytics/IAnalytics.h"
#include "game/Core/CoreSettings.h"
#include "game/SheetParser/IGoogleSheetParser.h"
#include "game/SheetParser/IGoogleSheetsImporter.h"

#include <memory>

namespace Vesk {

class Bootstrapper final : public engine::Component {
public:
    struct Dependencies {
        // The start hook's object; a default one (core not started) when the asset is missing.
        std::shared_ptr<const CoreSettings> coreSettings;
        std::shared_ptr<Analytics::IAnalytics> analytics;
        // From the project container when bound; the import is skipped, with a warning, without
        // both.
        std::shared_ptr<GoogleSpreadsheets::IGoogleSheetParser> googleSheetParser;
        std::shared_ptr<GoogleSpreadsheets::IGoogleSheetsImporter> sheetsImporter;
        // The frame-rate counter to create when enabled.
        std::shared_ptr<const engine::GameObject> fpsCounter;
    };

    Bootstrapper() = default;

    // Throws ArgumentNullError naming "coreSettings" or "analytics" when missing.
    void Construct(Dependencies dependencies);

protected:
    void Start() override;

private:
    engine::Task<> LoadGame();
    engine::Task<> ImportSheets();
    engine::Task<> LoadNextScene(int index);
    void ShowProgress(float value) const;
    void SetSplashShown(bool shown) const;

    Dependencies _deps;
};

}  // namespace Vesk
