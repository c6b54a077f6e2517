/*
 * Checks a slider's value rules, its change notifications, the fill that shows the value, and
 * pointer input. The fixture records each notified value in order, so tests can check both what
 * was reported and what was not. The slider covers x 340 to 740, which makes 4 pixels one percent
 * of its range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::Slider;
using engine::Vec2;

class SliderTest : public UiFixture {
protected:
    // A 400 x 40 slider centred on the screen (x 340..740) with a fill area that stretches over it.
    SliderTest() : sliderObject(MakeNode(MakeCanvas(), "Slider", {400, 40})) {
        slider = &sliderObject.AddComponent<Slider>();
        GameObject& area = MakeNode(sliderObject, "FillArea");
        RectOf(area).Stretch();
        fill = &RectOf(MakeNode(area, "Fill"));
        fill->Stretch();
        slider->SetFillRect(fill);
        slider->OnValueChanged().AddListener([this](float value) { changes.push_back(value); });
    }

    GameObject& sliderObject;
    Slider* slider = nullptr;
    engine::RectTransform* fill = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedAndRounded) {
    struct Case {
        float min;
        float max;
        bool whole;
        float set;
        float expected;
    };
    // Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4. An empty range yields its
    // single value, and NaN falls back to the minimum.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},    {0, 1, false, 7, 1},
        {10, 20, false, 5, 10},      {10, 20, false, 25, 20}, {0, 10, true, 2.5f, 2},
        {0, 10, true, 3.5f, 4},      {0, 10, true, 3.4f, 3},  {0, 10, true, 12.7f, 10},
        {5, 5, false, 9, 5},         {0, 1, false, NAN, 0},
    };
    for (const Case& c : cases) {
        // The same slider runs through the whole table, so the limits are set before the value,
        // which is then judged against the new range alone.
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_EQ(slider->Value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST_F(SliderTest, RangeChangesReclampAndNotifyOnlyOnChange) {
    slider->SetMaxValue(10);
    slider->SetValue(8);
    slider->SetValue(8);
    slider->SetMaxValue(5);
    slider->SetValueWithoutNotify(1);
    // Repeating 8 reports nothing, and lowering the maximum to 5 reports the clamped value. The
    // silent setter changes the value to 1 without adding an entry.
    EXPECT_EQ(changes, (std::vector<float>{8, 5}));
    EXPECT_EQ(slider->Value(), 1);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.2f);
}

TEST_F(SliderTest, FillFollowsTheValue) {
    slider->SetValue(0.3f);
    EXPECT_EQ(fill->AnchorMin(), (Vec2{0, 0}));
    EXPECT_EQ(fill->AnchorMax(), (Vec2{0.3f, 1}));
    // The anchors do the sizing: 0.3 of the 400 width is 120, measured from the left edge.
    ExpectRect(fill->CanvasBounds(), {340, 940, 120, 40});

    slider->SetDirection(engine::SliderDirection::RightToLeft);
    // Reversed, the fill hangs from the right edge and begins at 1 - 0.3 = 0.7.
    EXPECT_EQ(fill->AnchorMin(), (Vec2{0.7f, 0}));
    EXPECT_EQ(fill->AnchorMax(), (Vec2{1, 1}));
}

TEST_F(SliderTest, PressAndDragSetTheValueUnderThePointer) {
    sliderObject.AddComponent<engine::Image>();
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);

    ui.Press({440, 960});
    // The press is 100 pixels into the 400-wide slider, a quarter of the range.
    EXPECT_EQ(slider->Value(), 25);
    ui.MoveTo({640, 960});
    EXPECT_EQ(slider->Value(), 75);
    // The pointer is now beyond the right end at 740, but the drag continues and the value stops
    // at the maximum.
    ui.MoveTo({900, 960});
    EXPECT_EQ(slider->Value(), 100);
    ui.Release({900, 960});

    slider->SetInteractable(false);
    // If the slider still reacted, ending at its middle would set 50.
    ui.Drag({340, 960}, {540, 960});
    EXPECT_EQ(slider->Value(), 100);
}

}  // namespace
}  // namespace uitest
