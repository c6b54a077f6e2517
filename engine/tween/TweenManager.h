#pragma once
// Advances every running tween once per frame, after the task phase.

namespace engine {

class Time;

class TweenManager {
public:
    explicit TweenManager(const Time& time) : _time(&time) {}

    void Tick();

private:
    const Time* _time;
};

}  // namespace engine
