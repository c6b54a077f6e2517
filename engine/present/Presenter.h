#pragma once
// What shows the frames the Application runs: before each frame it moves pending input into the
// runtime's raw input and sets the screen size; after it, it shows (or keeps) the frame. Window
// presenters run on real time, the others on fixed steps.

namespace engine {

class Runtime;

class Presenter {
public:
    virtual ~Presenter() = default;

    // Whether frames should advance by the wall time between them (else by a fixed step).
    [[nodiscard]] virtual bool RunsInRealTime() const = 0;

    // Before a frame: input into runtime.Input(), the screen size into runtime.GetScreen().
    // False once the player has asked to quit.
    [[nodiscard]] virtual bool PollEvents(Runtime& runtime) = 0;
    // After a frame: shows what the runtime holds now.
    virtual void Present(Runtime& runtime) = 0;

protected:
    Presenter() = default;
    Presenter(const Presenter&) = default;
    Presenter& operator=(const Presenter&) = default;
};

}  // namespace engine
