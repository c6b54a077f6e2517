#pragma once
// TEMPORARY: a small scene that exercises the window and the screenshot path until the game's
// own scenes exist; remove it when the game scene arrives. A camera over a lane with two towers,
// a unit walking back and forth with a trail, a hopping coin, a title and a button that counts
// its clicks in a status text.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Runtime;
class Scene;
class Text;
}  // namespace engine

namespace brimholds {

class DemoScene {
public:
    static constexpr const char* kSceneName = "Demo";

    // Adds the scene to the runtime's build list and loads it.
    static engine::Scene& Load(engine::Runtime& runtime);

private:
    static void Build(engine::Scene& scene);
};

// Counts the clicks of the button it sits on and shows the count in a text.
class DemoClickCounter final : public engine::Component {
public:
    [[nodiscard]] int Clicks() const { return _clicks; }

    void SetLabel(engine::Text& label);
    void OnClicked();

private:
    engine::Ref<engine::Text> _label;
    int _clicks = 0;
};

}  // namespace brimholds
