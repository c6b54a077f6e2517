#pragma once
// Helpers shared by the routine tests: a headless app at 0.1 s per frame, a log that outlives it
// (routines still suspended at the end unwind into it), and an RAII mark that logs on unwind.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Async.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/testing/HeadlessApp.h"

namespace async_test {

using Log = std::vector<std::string>;

// Logs its text when destroyed: shows that a routine's locals were unwound.
class Mark {
public:
    Mark(Log& log, std::string text) : _log(&log), _text(std::move(text)) {}
    ~Mark() { _log->push_back(_text); }
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;

private:
    Log* _log;
    std::string _text;
};

// Runs a callback in the Update of one chosen frame.
class UpdateHook final : public engine::Component {
public:
    UpdateHook(long frame, std::function<void()> callback)
        : _frame(frame), _callback(std::move(callback)) {}

protected:
    void Update() override {
        if (GetRuntime().GetTime().FrameCount() == _frame && _callback) {
            std::exchange(_callback, nullptr)();
        }
    }

private:
    long _frame;
    std::function<void()> _callback;
};

class AsyncTest : public ::testing::Test {
protected:
    static constexpr double kDelta = 0.1;

    AsyncTest() {
        runtime().Scenes().AddToBuild("Main", [](engine::Scene&) {});
        scene = &runtime().Scenes().LoadScene(0);
    }

    engine::Runtime& runtime() { return app.GetRuntime(); }
    engine::Scheduler& tasks() { return runtime().Tasks(); }
    engine::Time& time() { return app.GetTime(); }
    [[nodiscard]] long Frame() { return time().FrameCount(); }
    // Runs the callback during the Update of the given frame (after Start, before the tasks).
    void DuringUpdateOf(long frame, std::function<void()> callback) {
        scene->CreateObject("Hook").AddComponent<UpdateHook>(frame, std::move(callback));
    }

    Log log;
    engine::HeadlessApp app{kDelta};
    engine::Scene* scene = nullptr;
};

}  // namespace async_test
