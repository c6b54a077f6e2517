/*
 * Tests that injected pointer gestures reach the runtime's input in the right frames. A component
 * in the scene copies the pointer events it sees on each Update, and the tests queue gestures,
 * step the app and compare those copies frame by frame. Gestures wait in a queue measured in
 * frames, so the number of steps has to match the length of what was queued.
 */
#include "engine/input/PointerInjector.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/testing/HeadlessApp.h"

namespace {

using engine::PointerEvent;
using engine::PointerPhase;
using engine::Vec2;

// What each frame's Update saw of the raw pointer input; it may also queue a tap there.
class InputReader final : public engine::Component {
public:
    std::vector<std::vector<PointerEvent>> frames;
    engine::PointerInjector* tapFromUpdate = nullptr;

protected:
    void Update() override {
        frames.push_back(GetRuntime().Input().Pointers());
        // The tap is queued after this frame's events were copied, and the pointer is cleared so
        // that it happens once. The injector is borrowed and has to outlive the update.
        if (tapFromUpdate != nullptr) {
            tapFromUpdate->Tap({5, 6});
            tapFromUpdate = nullptr;
        }
    }
};

class PointerInjectorTest : public ::testing::Test {
protected:
    PointerInjectorTest() {
        reader = &app.GetRuntime()
                      .Scenes()
                      .PersistentScene()
                      .CreateObject("Reader")
                      .AddComponent<InputReader>();
        // Runs one frame with the reader in place and throws its record away, so frames[0] is the
        // first frame a test steps itself.
        app.Step();
        reader->frames.clear();
    }
    [[nodiscard]] static std::vector<PointerPhase> Phases(const std::vector<PointerEvent>& frame) {
        std::vector<PointerPhase> phases;
        for (const PointerEvent& event : frame) {
            phases.push_back(event.phase);
        }
        return phases;
    }

    engine::HeadlessApp app;
    // Declared after app because it is built from app's runtime; it is also destroyed before it.
    engine::PointerInjector pointer{app.GetRuntime()};
    InputReader* reader = nullptr;
};

// Both events share one frame, hence one pending frame for a whole tap. The second step shows that
// events do not linger into the following frame.
TEST_F(PointerInjectorTest, ATapIsAPressAndAReleaseInTheNextFrameAtThePoint) {
    pointer.Tap({120, 340});
    EXPECT_EQ(pointer.PendingFrames(), 1u);
    app.Step(2);
    ASSERT_EQ(reader->frames.size(), 2u);
    EXPECT_EQ(Phases(reader->frames[0]),
              (std::vector<PointerPhase>{PointerPhase::Pressed, PointerPhase::Released}));
    EXPECT_EQ(reader->frames[0][1].position, (Vec2{120, 340}));
    EXPECT_EQ(reader->frames[0][0].pointerId, 0);
    EXPECT_TRUE(reader->frames[1].empty()) << "each frame's input is its own";
    EXPECT_TRUE(pointer.IsIdle());
}

// Four move steps take six frames: one press, four moves and one release. Each move covers a
// quarter of the way, (25, 10), so the last one already stands at (100, 40) and the release
// repeats that point.
TEST_F(PointerInjectorTest, ADragPressesMovesOncePerFrameAndReleasesAtTheEnd) {
    pointer.Drag({0, 0}, {100, 40}, 4);
    EXPECT_EQ(pointer.PendingFrames(), 6u);
    app.Step(6);
    ASSERT_EQ(reader->frames.size(), 6u);
    const std::vector<Vec2> expected{{0, 0}, {25, 10}, {50, 20}, {75, 30}, {100, 40}, {100, 40}};
    const std::vector<PointerPhase> phases{PointerPhase::Pressed, PointerPhase::Moved,
                                           PointerPhase::Moved,   PointerPhase::Moved,
                                           PointerPhase::Moved,   PointerPhase::Released};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(reader->frames[i].size(), 1u) << i;
        EXPECT_EQ(reader->frames[i][0].phase, phases[i]) << i;
        EXPECT_EQ(reader->frames[i][0].position, expected[i]) << i;
    }
}

// Update of the first frame queues the tap, so that frame stays empty and the second one carries
// both events.
TEST_F(PointerInjectorTest, InputQueuedDuringAFrameReachesTheNextOne) {
    reader->tapFromUpdate = &pointer;
    app.Step(2);
    ASSERT_EQ(reader->frames.size(), 2u);
    EXPECT_TRUE(reader->frames[0].empty());
    EXPECT_EQ(Phases(reader->frames[1]),
              (std::vector<PointerPhase>{PointerPhase::Pressed, PointerPhase::Released}));
}

// The tap fills one frame, while Press and Release take one each, so three frames are needed. A
// later gesture does not join the frame of an earlier one.
TEST_F(PointerInjectorTest, GesturesQueueOneAfterAnother) {
    pointer.Tap({1, 1});
    pointer.Press({2, 2});
    pointer.Release({3, 3});
    app.Step(3);
    ASSERT_EQ(reader->frames.size(), 3u);
    EXPECT_EQ(reader->frames[0].size(), 2u);
    EXPECT_EQ(Phases(reader->frames[1]), std::vector<PointerPhase>{PointerPhase::Pressed});
    EXPECT_EQ(Phases(reader->frames[2]), std::vector<PointerPhase>{PointerPhase::Released});
}

// The listener is registered before the second injector exists, yet it must see both events of the
// tap. Injection therefore cannot depend on the order in which listeners were added.
TEST_F(PointerInjectorTest, TheFramesInputReadersSeeTheInjectionWhateverTheirOrder) {
    // A reader of the frame's start that came before the injector.
    std::vector<std::size_t> seen;
    app.GetRuntime().FrameStarted().AddListener(engine::ListenerKey(this, 1), [&] {
        seen.push_back(app.GetRuntime().Input().Pointers().size());
    });
    engine::PointerInjector late(app.GetRuntime());
    late.Tap({3, 4});
    app.Step();
    // The callback refers to the local list, while app lives on until the fixture is destroyed, so
    // it has to be removed before the test returns.
    app.GetRuntime().FrameStarted().RemoveListener(engine::ListenerKey(this, 1));
    EXPECT_EQ(seen, std::vector<std::size_t>{2});
}

}  // namespace
