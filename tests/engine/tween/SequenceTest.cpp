/*
 * Plays sequences of tweens frame by frame and checks when their parts start, finish and call
 * back. Building a sequence places entries on a timeline; stepping the app moves it forward by a
 * quarter second per frame, and callbacks note their name and the game time. A callback is
 * therefore stamped with the time of the frame that passes it. The list of events shows order and
 * timing together, while the tweened floats show progress. Entries must be added before the first
 * frame that plays the sequence.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"

namespace {

using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Vec3;

// Compared with exact doubles, which works because the frame times carry no rounding.
struct Event {
    std::string name;
    double time;
    bool operator==(const Event&) const = default;
};

class SequenceTest : public TweenFixture {
protected:
    // Quarter-second frames: every time below is exact in binary.
    SequenceTest() : TweenFixture(0.25) {}

    // Keeps the bare pointer, so the name must outlive the tween; string literals do.
    std::function<void()> Record(const char* name) {
        return [this, name] { events.push_back({name, app.GetTime().TimeSinceStart()}); };
    }
    // The tween writes to the caller's variable, which must stay alive while the tween plays.
    Tween Part(float& value, float end, float duration, const char* name) {
        return Linear(value, end, duration).OnComplete(Record(name));
    }

    std::vector<Event> events;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackPlaceOnTheTimeline) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
    Sequence sequence = tweens().CreateSequence();
    sequence
        .Append(Part(a, 1.0f, 1.0f, "a"))          // 0 .. 1
        .Join(Part(b, 1.0f, 0.5f, "b"))            // 0 .. 0.5
        .AppendInterval(0.5f)                      // 1 .. 1.5
        .AppendCallback(Record("callback"))        // 1.5
        .Insert(0.25f, Part(c, 1.0f, 0.5f, "c"))   // 0.25 .. 0.75
        .Append(Part(d, 1.0f, 1.0f, "d"))          // 1.5 .. 2.5
        .InsertCallback(0.0f, Record("at zero"));  // 0, once
    sequence.OnComplete(Record("sequence"));
    // Joined and inserted parts overlap the others, so only appended ones add up: 1 + 0.5 + 1 =
    // 2.5.
    EXPECT_EQ(sequence.Duration(), 2.5f);

    app.Step(2);  // 0.5 s
    // At 0.5 s, a is halfway through its second, and c, which began at 0.25, is halfway through
    // its half second.
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(c, 0.5f);
    app.Step(6);  // 2 s
    EXPECT_EQ(d, 0.5f);
    app.Step(4);
    // "at zero" is stamped 0.25 because the first frame ends there. At 2.5 the last part completes
    // before the sequence does.
    const std::vector<Event> expected{{"at zero", 0.25}, {"b", 0.5}, {"c", 0.75},      {"a", 1.0},
                                      {"callback", 1.5}, {"d", 2.5}, {"sequence", 2.5}};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, OneLongFrameRunsEntriesInTimelineOrder) {
    float a = 0.0f;
    float b = 0.0f;
    Sequence sequence = tweens().CreateSequence();
    sequence.Append(Part(a, 1.0f, 1.0f, "a"))
        .AppendCallback(Record("callback"))
        .Insert(0.5f, Part(b, 1.0f, 0.1f, "b"));
    // One frame of 5 s covers the whole one-second timeline, so the parts all finish together.
    app.SetFrameDelta(5.0);
    app.Step();
    std::vector<std::string> order;
    for (const Event& e : events) {
        order.push_back(e.name);
    }
    // Within a frame, entries run by their start: a starts at 0, b at 0.5, the callback at 1. That
    // b ends at 0.6, before a does, makes no difference here.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "callback"}));
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, EachStepStartsFromWhereThePreviousLeftOff) {
    engine::GameObject& coin = CreateObject();
    engine::Transform& transform = coin.GetTransform();
    Sequence sequence = tweens().CreateSequence();
    sequence.Append(engine::Move(transform, {2, 0, 0}, 0.5f).SetEase(engine::Ease::Linear))
        .AppendInterval(0.5f)
        .Append(engine::Move(transform, {2, 0, 4}, 1.0f).SetEase(engine::Ease::Linear));
    app.Step(3);                       // 0.75 s: in the interval.
    transform.SetPosition({2, 1, 0});  // Moved meanwhile: the next step starts from here.
    app.Step(3);                       // 1.5 s: halfway through the second move.
    // The second move runs from 1 s to 2 s and takes its start when it begins: y is halfway from 1
    // to 0, z halfway from 0 to 4.
    EXPECT_EQ(transform.Position(), (Vec3{2, 0.5f, 2}));
    app.Step(2);
    EXPECT_EQ(transform.Position(), (Vec3{2, 0, 4}));
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
    struct Case {
        LoopType type;
        float atOneAndHalf;
        float atEnd;
    };
    // At 1.5 s both types read 0.5, one going up again and the other coming back; the end value
    // tells them apart.
    for (const Case& c : {Case{LoopType::Restart, 0.5f, 1.0f}, Case{LoopType::Yoyo, 0.5f, 0.0f}}) {
        float value = 0.0f;
        int calls = 0;
        Sequence sequence = tweens().CreateSequence();
        sequence.Append(Linear(value, 1.0f, 1.0f)).AppendCallback([&] { ++calls; });
        sequence.SetLoops(2, c.type);
        app.Step(2);
        EXPECT_EQ(value, 0.5f);
        app.Step(4);
        EXPECT_EQ(value, c.atOneAndHalf);
        app.Step(2);
        EXPECT_EQ(value, c.atEnd);
        // Restart passes the callback at the end twice; there and back passes it once.
        EXPECT_EQ(calls, c.type == LoopType::Restart ? 2 : 1);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, RestartingPutsNestedTweensBackToTheirStarts) {
    float first = 0.0f;
    float second = 10.0f;
    Sequence sequence = tweens().CreateSequence();
    sequence.Append(Linear(first, 1.0f, 0.5f)).Append(Linear(second, 20.0f, 0.5f));
    sequence.SetLoops(-1);
    // The second tween had reached 20 at the end of the first loop. It must be back at 10 already,
    // although its turn in this loop comes only at 1.5 s.
    app.Step(5);  // 1.25 s: a quarter into the second loop.
    EXPECT_EQ(first, 0.5f);
    EXPECT_EQ(second, 10.0f);
    // With endless loops the sequence never completes by itself.
    sequence.Kill();
}

TEST_F(SequenceTest, NestedSequencesAndDelaysKeepTheirPlaceInTime) {
    float inner = 0.0f;
    float outer = 0.0f;
    Sequence nested = tweens().CreateSequence();
    nested.AppendInterval(0.25f).Append(Part(inner, 1.0f, 0.5f, "inner"));
    Sequence sequence = tweens().CreateSequence();
    sequence.Append(nested).Append(Part(outer, 1.0f, 0.5f, "outer").SetDelay(0.25f));
    sequence.SetDelay(0.5f).OnComplete(Record("sequence"));
    // A nested part's delay counts towards the length, the sequence's own does not: (0.25 + 0.5) +
    // (0.25 + 0.5) = 1.5.
    EXPECT_EQ(sequence.Duration(), 1.5f);
    app.Step(12);
    // The sequence's own delay of 0.5 shifts everything: inner ends at 0.5 + 0.75 = 1.25 and outer
    // at 0.5 + 1.5 = 2.
    const std::vector<Event> expected{{"inner", 1.25}, {"outer", 2.0}, {"sequence", 2.0}};
    EXPECT_EQ(events, expected);
}

TEST_F(SequenceTest, NestedLoopsPlayWithinTheirSpan) {
    // A hop joined by a scale that goes there and back: the scale ends where it began.
    engine::Transform& chest = CreateObject().GetTransform();
    Sequence sequence = tweens().CreateSequence();
    sequence.Append(engine::JumpLocal(chest, {0, 0, 1}, 2.0f, 1, 0.5f))
        .Join(engine::Scale(chest, 2.0f, 0.25f)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(2, LoopType::Yoyo));
    // Two scale loops of 0.25 s fill exactly the 0.5 s of the jump, so the join adds no length.
    EXPECT_EQ(sequence.Duration(), 0.5f);
    app.Step();
    // The first frame ends on the turning point, where the scale is at its full 2.
    EXPECT_EQ(chest.LocalScale(), (Vec3{2, 2, 2}));
    app.Step();
    EXPECT_EQ(chest.LocalScale(), Vec3::One());
    EXPECT_EQ(chest.LocalPosition(), (Vec3{0, 0, 1}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, CallbacksOnlySequenceRunsOnItsFirstFrame) {
    Sequence sequence = tweens().CreateSequence();
    sequence.AppendCallback(Record("first")).AppendCallback(Record("second"));
    app.Step(3);
    // The timeline has no length, yet both callbacks run in the order they were added.
    const std::vector<Event> expected{{"first", 0.25}, {"second", 0.25}};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillingFromAStepCallbackStopsTheRest) {
    float value = 0.0f;
    Sequence sequence = tweens().CreateSequence();
    // The kill happens at time 0, in the same frame in which the appended tween would have
    // started.
    sequence.AppendCallback([&] { sequence.Kill(); }).Append(Linear(value, 1.0f, 1.0f));
    sequence.OnKill(Record("killed"));
    app.Step(2);
    EXPECT_EQ(value, 0.0f);
    // The kill callback runs once, and the second frame adds nothing.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SequenceTest, DiesWithItsLinkOrWithANestedTweensObject) {
    engine::GameObject& owner = CreateObject("Owner");
    engine::GameObject& mover = CreateObject("Mover");
    float value = 0.0f;
    Sequence linked = tweens().CreateSequence();
    linked.Append(Linear(value, 1.0f, 1.0f)).SetLink(owner);
    Sequence holding = tweens().CreateSequence();
    holding.AppendInterval(0.5f).Append(engine::Move(mover.GetTransform(), {1, 0, 0}, 1.0f));
    holding.OnComplete(Record("completed"));

    owner.Destroy();
    mover.Destroy();
    app.Step(4);
    EXPECT_FALSE(linked.IsActive());
    // After 1 s the 1.5 s sequence cannot have completed, so it ended because the object of its
    // move is gone, though that move had not begun.
    EXPECT_FALSE(holding.IsActive());
    EXPECT_EQ(value, 0.25f);  // The first frame ran before the end-of-frame destruction.
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, CannotChangeOncePlaying) {
    engine::LogCapture log;
    float value = 0.0f;
    Sequence sequence = tweens().CreateSequence();
    sequence.Append(Linear(value, 1.0f, 0.5f));
    app.Step();
    float late = 0.0f;
    Tween refused = Linear(late, 1.0f, 0.5f);
    // Both additions are refused: the length stays 0.5 instead of growing to 4.
    sequence.Append(refused).AppendInterval(3.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has started playing"));
    EXPECT_EQ(sequence.Duration(), 0.5f);
    // At 0.75 s the refused tween has had its full half second since it was created at 0.25.
    app.Step(2);
    EXPECT_EQ(late, 1.0f);  // It played on its own.
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
