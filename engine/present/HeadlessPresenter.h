#pragma once
// A presenter that shows nothing and takes no input, for runs without a display: frames advance
// by fixed steps and the screen keeps whatever size it was given.

#include "engine/present/Presenter.h"

namespace engine {

class HeadlessPresenter final : public Presenter {
public:
    HeadlessPresenter() = default;

    [[nodiscard]] bool RunsInRealTime() const override { return false; }
    [[nodiscard]] bool PollEvents(Runtime&) override { return true; }
    void Present(Runtime&) override {}
};

}  // namespace engine
