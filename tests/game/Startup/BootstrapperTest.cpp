/*
 * Boots the bootstrap scene without a window and checks what start-up does as frames are stepped:
 * the order of its steps, what the splash bar shows, which scenes remain and what is logged. Tests
 * that use Boot() set their settings, SDK and bindings first, because Boot builds the container
 * and hands the SDK over; start-up itself then runs as the app steps. The sheet tests add an
 * importer that waits on the runtime's clock, to show that the game load waits for the import and
 * still happens when it fails or is not bound.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BootFixture.h"
#include "engine/async/Delay.h"
#include "game/SheetParser/IGoogleSheetParser.h"
#include "game/SheetParser/IGoogleSheetsImporter.h"

namespace startup_testing {
namespace {

using Vesk::GoogleSpreadsheets::ESheet;
using Vesk::GoogleSpreadsheets::IGoogleSheetParser;
using Vesk::GoogleSpreadsheets::IGoogleSheetsImporter;
using Vesk::GoogleSpreadsheets::SheetValues;

using BootstrapperTest = BootFixture;

// Steps one frame at a time and compares the bar with the case's formula until the game scene
// appears. The frame in which it appears is counted but its bar is not checked, so the 122 case
// checks frames 1 to 121.
TEST_F(BootstrapperTest, TheSplashBarFollowsTheLoadOrTheHeldFramesAndTheGameActivatesAfterThem) {
    struct Case {
        const char* name;
        bool useDelayLoad;
        int delayFrames;
        // The bar after frame k (from 1), and the first frame the game scene is loaded in.
        std::function<float(int)> bar;
        int activationFrame;
    };
    // With a 10-frame load, progress climbs to 0.9 in steps of 0.9 / 10 = 0.09, so the unheld bar
    // reads 0.18 after frame 2 and 0.81 after frame 9. The first frame still reads 0.
    const Case cases[] = {
        // Held for 120 frames over a 10-frame load: 1/120, 2/120, ... 1, active after frame 120.
        {"held 120 frames", true, 120, [](int k) { return std::min(k, 120) / 120.0f; }, 122},
        // Held for none: the bar stays empty until the load has reached 0.9.
        {"held 0 frames", true, 0, [](int) { return 0.0f; }, 11},
        // Not held: the bar shows the load's progress, 0.09 a frame.
        {"not held", false, 120, [](int k) { return k == 1 ? 0.0f : 0.09f * k; }, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own app, so frames count from 0 and no scene is left from the case
        // before. Boot() would use the fixture's app, so its steps are repeated here on this one.
        engine::HeadlessApp run;
        run.GetRuntime().Scenes().SetLoadFrames(kGameLoadFrames);
        engine::UiDriver driver(run);
        Vesk::AdsController::Instance(run.GetRuntime())->Inject(sdk, {});
        auto caseSettings =
            Settings({{"UseDelayLoad", c.useDelayLoad}, {"ValueDelayFrame", c.delayFrames}});
        Vesk::Scenes::BootstrapScene::AddToBuild(run.GetRuntime(), project, resources,
                                                 [caseSettings] { return caseSettings; });
        run.GetRuntime().Scenes().AddToBuild(
            "Game", [](engine::Scene& scene) { scene.CreateObject("Level"); });
        run.GetRuntime().Scenes().LoadScene(0);

        int frame = 0;
        // The cap of 500 ends the loop if the scene never loads; the frame count below then fails
        // the case.
        while (run.GetRuntime().Scenes().GetSceneByBuildIndex(1) == nullptr && frame < 500) {
            run.Step();
            ++frame;
            if (run.GetRuntime().Scenes().GetSceneByBuildIndex(1) == nullptr) {
                ASSERT_NEAR(driver.FillAmount(kSplashLine), c.bar(frame), 1e-5f)
                    << "frame " << frame;
            }
        }
        EXPECT_EQ(frame, c.activationFrame);
        EXPECT_EQ(run.GetRuntime().Scenes().GetActiveScene()->BuildIndex(), 1);
        EXPECT_FALSE(driver.IsVisible(kSplashScreen));
    }
}

TEST_F(BootstrapperTest, StartSetsFrameRateThenSleepThenStartsAnalyticsThenAdsThenLoadsTheGame) {
    std::vector<std::string> journal;
    settings = Settings({{"FrameRate", "Frame_Rate_60"},
                         {"EnableSleep", false},
                         {"FpsCounterEnabled", true},
                         {"FpsCounter", "FpsCounter"}});
    // Finding the frame counter is the journal's sign for "game loading": it must be absent while
    // the ads initialize and present by the end of the same frame.
    const auto counterShown = [this] { return ui.Find("FpsCounter") != nullptr; };
    analytics->onStart = [&] {
        journal.push_back(
            "analytics at " + std::to_string(runtime().GetTime().TargetFrameRate()) + " fps, " +
            (runtime().GetScreen().GetSleepTimeout() == engine::SleepTimeout::NeverSleep
                 ? "never sleeping"
                 : "sleeping") +
            ", ads " + (sdk->InitRequests().empty() ? "not started" : "started"));
    };
    // Replaced before Boot(), which injects whatever `sdk` holds at that time. The analytics hook
    // reads `sdk` through the fixture, so it sees this one too.
    sdk = std::make_shared<engine::ScriptedAdsSdk>([&](std::string_view call) {
        if (call == "Initialize") {
            journal.push_back(std::string("ads, ") +
                              (counterShown() ? "game loading" : "game not loading yet"));
        }
    });
    Boot();
    EXPECT_TRUE(journal.empty()) << "start-up waits for the first frame";
    app.Step();
    journal.push_back(counterShown() ? "game loading" : "game not loading");

    const std::vector<std::string> expected{"analytics at 60 fps, never sleeping, ads not started",
                                            "ads, game not loading yet", "game loading"};
    // Comparing the whole list also fails on a repeated or an extra step.
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(analytics->starts, 1);
    EXPECT_EQ(sdk->Count("Initialize"), 1);
}

// The frame rate of 30 comes from the defaults in Settings(). EnableSleep is switched on here, so
// the timeout must be the system's, where the test above expects NeverSleep with it off.
TEST_F(BootstrapperTest, AfterStartUpTheGameSceneIsActiveAndOnlyTheBootstrapSceneStaysBehind) {
    settings = Settings({{"EnableSleep", true}});
    Boot();
    EXPECT_TRUE(SplashShown());
    ASSERT_TRUE(app.RunUntil([this] { return BootstrapperGone(); }, 10.0));

    engine::SceneManager& scenes = runtime().Scenes();
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "Game");
    EXPECT_NE(scenes.GetSceneByName(Vesk::CoreSettings::kBootstrapScene), nullptr);
    EXPECT_FALSE(SplashShown());
    EXPECT_EQ(runtime().GetTime().TargetFrameRate(), 30);
    EXPECT_EQ(runtime().GetScreen().GetSleepTimeout(), engine::SleepTimeout::SystemSetting);
    // Nothing else is created: no frame counter unless asked for.
    EXPECT_EQ(ui.Find("FpsCounter"), nullptr);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
}

TEST_F(BootstrapperTest, WithoutTheCoreStartedItOnlyHidesTheSplashAndRemovesItself) {
    // A plain CoreSettings lacks the SetIsCoreStart(true) call that Settings() makes; that flag is
    // what this case turns off.
    settings = std::make_shared<Vesk::CoreSettings>();
    Boot();
    // Sixty frames are far more than the 10 a game load takes, so a load started by mistake would
    // show.
    app.Step(60);
    EXPECT_TRUE(BootstrapperGone());
    EXPECT_FALSE(SplashShown());
    EXPECT_FALSE(GameLoaded());
    // The analytics are still expected to start once, even though no game is loaded.
    EXPECT_EQ(analytics->starts, 1);
}

TEST_F(BootstrapperTest, AGameSceneThatCannotLoadIsLoggedAndTheSplashStillHides) {
    Boot(false);
    app.Step(3);
    EXPECT_TRUE(BootstrapperGone());
    EXPECT_FALSE(SplashShown());
    const auto errors = log.Messages(engine::LogLevel::Error);
    // Asserted rather than expected, because errors[0] is read next. The search is for a part of
    // the message, so the text around it may vary.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Start-up: the scene at build index 1 did not load"),
              std::string::npos)
        << errors[0];
}

// A parser that notes each tab, and an importer that takes a few frames per tab.
class NotingParser final : public IGoogleSheetParser {
public:
    void Parse(const SheetValues& values, ESheet sheet) override {
        parsed.push_back(static_cast<int>(sheet));
        cells += values.size();
    }
    // The numeric value of each tab in order of arrival; Units is 4 and Levels is 16, separate
    // bits that can be joined with |.
    std::vector<int> parsed;
    std::size_t cells = 0;
};

class SlowImporter final : public IGoogleSheetsImporter {
public:
    explicit SlowImporter(engine::Runtime& runtime) : _runtime(runtime) {}

    // Notes the selection it was given, then goes through Units and Levels whatever that selection
    // was. The parser is held by reference across the waits, so it must outlive the task.
    engine::Task<> DownloadAndParseSheet(IGoogleSheetParser& parser, ESheet sheets) override {
        asked = sheets;
        for (const ESheet sheet : {ESheet::Units, ESheet::Levels}) {
            // Half a second per tab makes the import last at least 1 second in all. The unscaled
            // clock keeps the wait independent of the time scale.
            co_await engine::Delay(_runtime.Tasks(), 0.5, engine::Clock::Unscaled);
            // Checked after the first wait and before the first Parse, so a failing import leaves
            // the parser with no tabs at all.
            if (failure) {
                throw std::runtime_error(failure);
            }
            parser.Parse({{"Warrior"}, {"", "3.5"}}, sheet);
        }
    }

    // Stays None until the importer is called, which is how a test tells that it was skipped.
    ESheet asked = ESheet::None;
    // Null lets the import succeed; otherwise this is the text of the exception. The string is not
    // owned and must last until the throw.
    const char* failure = nullptr;

private:
    engine::Runtime& _runtime;
};

class SheetImportTest : public BootFixture {
protected:
    SheetImportTest() {
        settings = Settings({{"EnableGoogleSheet", true}, {"SheetsUpdate", {"Units", "Levels"}}});
    }
    // Call before Boot(), which builds the container. It is separate from the constructor so that
    // a test can leave both bindings out.
    void Bind() {
        project.BindInstance<IGoogleSheetParser>(parser);
        project.BindInstance<IGoogleSheetsImporter>(importer);
    }

    std::shared_ptr<NotingParser> parser = std::make_shared<NotingParser>();
    // The base fixture is fully constructed before this member, so runtime() can already be used
    // here.
    std::shared_ptr<SlowImporter> importer = std::make_shared<SlowImporter>(runtime());
};

TEST_F(SheetImportTest, TheGameLoadsOnlyOnceTheSelectedSheetsAreParsed) {
    Bind();
    Boot();
    app.Step();
    // One frame is enough for the import to begin; the selected names must have become a single
    // joined mask.
    EXPECT_EQ(importer->asked, ESheet::Units | ESheet::Levels);
    ASSERT_TRUE(app.RunUntil([this] { return GameLoaded(); }, 10.0));
    EXPECT_EQ(parser->parsed, (std::vector<int>{4, 16})) << "both tabs before the game loaded";
    EXPECT_GE(runtime().GetTime().UnscaledTime(), 1.0);
    ASSERT_TRUE(app.RunUntil([this] { return BootstrapperGone(); }, 1.0));
    EXPECT_FALSE(SplashShown());
}

// The error thrown in the importer must end up in the log with its text, and the boot must go on
// to the game.
TEST_F(SheetImportTest, AFailedImportIsLoggedAndTheGameStillLoads) {
    importer->failure = "Levels: a text where a number belongs";
    Bind();
    Boot();
    ASSERT_TRUE(app.RunUntil([this] { return BootstrapperGone(); }, 10.0));
    EXPECT_TRUE(GameLoaded());
    EXPECT_FALSE(SplashShown());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Start-up: the balance sheet import failed (Levels: a text where a "
                             "number belongs); the game loads with the balance it has"));
    EXPECT_TRUE(parser->parsed.empty());
}

// The importer object exists but is not in the container, so it must never be asked. The full
// comparison allows exactly one warning.
TEST_F(SheetImportTest, WithoutABoundParserTheImportIsSkippedWithAWarning) {
    Boot();
    ASSERT_TRUE(app.RunUntil([this] { return BootstrapperGone(); }, 10.0));
    EXPECT_TRUE(GameLoaded());
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "Start-up: the balance sheet import is enabled but no sheet parser or importer "
                  "is bound; the game loads with the balance it has"});
    EXPECT_EQ(importer->asked, ESheet::None);
}

}  // namespace
}  // namespace startup_testing
