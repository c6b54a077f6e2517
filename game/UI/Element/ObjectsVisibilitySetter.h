#pragma once
// Shows or hides a group of objects together. Objects destroyed since are skipped.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Vesk {

class ObjectsVisibilitySetter {
public:
    explicit ObjectsVisibilitySetter(std::vector<engine::Ref<engine::GameObject>> objects)
        : _visibilityObjects(std::move(objects)) {}

    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }

private:
    void SetActive(bool active) const {
        for (const engine::Ref<engine::GameObject>& object : _visibilityObjects) {
            if (engine::GameObject* live = object.Get()) {
                live->SetActive(active);
            }
        }
    }

    std::vector<engine::Ref<engine::GameObject>> _visibilityObjects;
};

}  // namespace Vesk
