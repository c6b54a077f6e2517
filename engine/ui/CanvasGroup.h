#pragma once
// Settings shared by a UI subtree: an alpha that multiplies down the tree, and whether the subtree
// takes input (interactable) and is hit by pointers at all (blocks raycasts). Each is combined
// with the groups above unless this group ignores its parent groups.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    // Queries: this group's own values.
    [[nodiscard]] float Alpha() const { return _alpha; }
    [[nodiscard]] bool Interactable() const { return _interactable; }
    [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
    [[nodiscard]] bool IgnoreParentGroups() const { return _ignoreParentGroups; }

    // Commands. Alpha is clamped to 0..1.
    void SetAlpha(float alpha);
    void SetInteractable(bool interactable) { _interactable = interactable; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
