#pragma once
// Resumes suspended routines once per frame, after Update: delays on their clock, next-frame
// waits and wait-until/while conditions.

namespace engine {

class Time;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : _time(&time) {}

    // Resumes every wait that is due this frame.
    void Tick();

private:
    const Time* _time;
};

}  // namespace engine
