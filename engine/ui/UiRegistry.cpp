/*
 * Keeps weak lists of canvases and event systems and answers queries from them. Adding and
 * removing also prune entries whose target has died, while the const queries skip such entries and
 * check again that the rest are active and enabled. Canvases are sorted afresh on each call, so
 * changes to sorting order or hierarchy need no notification; event systems stay in the order they
 * were added.
 */
#include "engine/ui/UiRegistry.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// Sibling indices from the scene root down, led by the scene's load index: sorting these keys
// orders objects depth first, parents before their children.
std::vector<std::size_t> HierarchyKey(const GameObject& object) {
    std::vector<std::size_t> key;
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        key.push_back(node->SiblingIndex());
    }
    // Stays 0 when no loaded scene matches the object's scene.
    std::size_t sceneIndex = 0;
    SceneManager& scenes = object.GetRuntime().Scenes();
    for (std::size_t i = 0; i < scenes.SceneCount(); ++i) {
        if (&scenes.GetSceneAt(i) == object.GetScene()) {
            sceneIndex = i;
        }
    }
    key.push_back(sceneIndex);
    // The climb collects the node first and its root last, so the reversal puts the scene index in
    // front. Child 2 of root 1 in scene 0 gets {0, 1, 2}; its parent's key {0, 1} is a prefix of
    // that and sorts before it.
    std::ranges::reverse(key);
    return key;
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [](const Ref<T>& entry) { return !entry.IsAlive(); });
    // Compares by identity, so adding the same item twice leaves one entry in its old place.
    if (std::ranges::none_of(list, [&](const Ref<T>& entry) { return entry.Get() == &item; })) {
        list.emplace_back(item);
    }
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list,
                  [&](const Ref<T>& entry) { return !entry.IsAlive() || entry.Get() == &item; });
}

}  // namespace

std::vector<Canvas*> UiRegistry::CanvasesInDrawOrder() const {
    struct Entry {
        Canvas* canvas;
        int order;
        std::vector<std::size_t> key;
    };
    // Order and key are worked out once per canvas, before the sort, so that comparisons do not
    // climb the tree again.
    std::vector<Entry> entries;
    for (const Ref<Canvas>& ref : _canvases) {
        if (Canvas* canvas = ref.Get(); canvas != nullptr && canvas->IsActiveAndEnabled()) {
            entries.push_back(
                {canvas, canvas->EffectiveSortingOrder(), HierarchyKey(canvas->GetGameObject())});
        }
    }
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.key < b.key;
    });
    std::vector<Canvas*> result;
    result.reserve(entries.size());
    for (const Entry& entry : entries) {
        result.push_back(entry.canvas);
    }
    return result;
}

EventSystem* UiRegistry::CurrentEventSystem() const {
    // The earliest one added wins. One that is removed and added again goes to the back of the
    // list and gives way to the others.
    for (const Ref<EventSystem>& ref : _eventSystems) {
        if (EventSystem* system = ref.Get(); system != nullptr && system->IsActiveAndEnabled()) {
            return system;
        }
    }
    return nullptr;
}

bool UiRegistry::HasEventSystemIn(const Scene& scene) const {
    return std::ranges::any_of(_eventSystems, [&](const Ref<EventSystem>& ref) {
        const EventSystem* system = ref.Get();
        return system != nullptr && system->IsActiveAndEnabled() &&
               system->GetGameObject().GetScene() == &scene;
    });
}

void UiRegistry::Add(Canvas& canvas) {
    AddOnce(_canvases, canvas);
}

void UiRegistry::Remove(Canvas& canvas) {
    RemoveItem(_canvases, canvas);
}

void UiRegistry::Add(EventSystem& eventSystem) {
    AddOnce(_eventSystems, eventSystem);
}

void UiRegistry::Remove(EventSystem& eventSystem) {
    RemoveItem(_eventSystems, eventSystem);
}

}  // namespace engine
