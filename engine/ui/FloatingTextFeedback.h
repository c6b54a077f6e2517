#pragma once
// Shows a value (a damage number, "+3") floating up from a point: each start takes a text node
// from its own pool under a canvas node (making one when none is free), places it over the play
// position projected through the main camera (with Play, over the player's own object), raises
// it by the rise distance while it fades out over the entry's duration, then deactivates it for
// reuse. A text runs its course even when the player stops or restarts, so quick hits each show
// their own number; restoring the player's initial values removes every text at once.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector.h"
#include "engine/ui/Feedback.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

class FloatingTextFeedback final : public Feedback {
public:
    static constexpr float kDefaultDuration = 1.0f;
    static constexpr float kDefaultFontSize = 40.0f;
    // Canvas units the text rises over its duration.
    static constexpr float kDefaultRise = 120.0f;
    static constexpr const char* kNodeName = "FloatingText";
    static constexpr const char* kIconName = "Icon";

    // The texts appear as children of this node of a canvas (usually the canvas itself).
    explicit FloatingTextFeedback(RectTransform& parent);
    // Copies the settings; the copy has no texts of its own yet.
    FloatingTextFeedback(const FloatingTextFeedback& other);

    // Queries.
    [[nodiscard]] const std::string& GetText() const { return _text; }
    [[nodiscard]] Colour GetColour() const { return _colour; }
    // Empty: no icon.
    [[nodiscard]] const std::string& IconSpriteId() const { return _iconSpriteId; }
    [[nodiscard]] float FontSize() const { return _fontSize; }
    [[nodiscard]] const std::optional<TextOutline>& Outline() const { return _outline; }
    [[nodiscard]] float RiseDistance() const { return _riseDistance; }
    // The text nodes floating now, in the order they were made.
    [[nodiscard]] std::vector<GameObject*> ActiveTexts() const;

    // Commands: what the next start shows.
    FloatingTextFeedback& SetText(std::string text);
    FloatingTextFeedback& SetColour(Colour colour);
    // An icon shown left of the text; an empty id shows none.
    FloatingTextFeedback& SetIcon(std::string spriteId);
    FloatingTextFeedback& SetFontSize(float size);
    // A ring around the glyphs, so the text reads over a busy picture; none by default.
    FloatingTextFeedback& SetOutline(std::optional<TextOutline> outline);
    FloatingTextFeedback& SetRiseDistance(float distance);

private:
    [[nodiscard]] std::unique_ptr<Feedback> Clone() const override;
    void Remap(const CloneMap& map) override;
    void RestoreInitialValues() override;
    void Start(const FeedbackContext& context) override;
    void Stop() override { ForgetEffects(); }
    void Release() override;

    // Where the text goes, in top-left screen pixels; none when it cannot be shown.
    [[nodiscard]] std::optional<Vec2> ScreenPoint(const FeedbackContext& context) const;
    // A free node of the pool, or a new one.
    GameObject& TakeNode(RectTransform& parent);
    void Dress(GameObject& node) const;

    Ref<RectTransform> _parent;
    std::string _text;
    Colour _colour = Colour::White();
    std::string _iconSpriteId;
    float _fontSize = kDefaultFontSize;
    std::optional<TextOutline> _outline;
    float _riseDistance = kDefaultRise;
    std::vector<Ref<GameObject>> _nodes;
};

}  // namespace engine
