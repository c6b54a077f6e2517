/*
 * Keeps a row of skill icons in step with the selected skills while the component is enabled.
 * Enabling subscribes to new skills and builds an icon for each one already there; both paths use
 * the same method, so all icons look and animate alike. Disabling unsubscribes and destroys the
 * icons, which lets the next enable rebuild the row without doubles. Construct has to come before
 * the component is enabled, as enabling without a manager subscribes to nothing.
 */
#include "game/UI/Panels/SelectedSkillsStatusView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SkillConfigBase.h"
#include "game/Tower/ISelectedSkills.h"
#include "game/Utility/ArgumentNullError.h"

#include <utility>

namespace Vesk::Brimholds::UI {

void SelectedSkillsStatusView::SetParts(engine::Ref<engine::Transform> container,
                                        engine::Ref<engine::Image> imgPrefab) {
    _container = std::move(container);
    _imgPrefab = std::move(imgPrefab);
}

void SelectedSkillsStatusView::Construct(std::shared_ptr<ISelectedSkills> selectedSkillsManager) {
    if (!selectedSkillsManager) {
        throw Utility::ArgumentNullError("selectedSkillsManager");
    }
    _selectedSkillsManager = std::move(selectedSkillsManager);
}

// Adds to the row without clearing it: called again over 3 icons for the same 3 skills, it would
// leave 6. OnEnable can rely on OnDisable having emptied the row.
void SelectedSkillsStatusView::UpdateInfo() {
    if (!_selectedSkillsManager) {
        return;
    }
    for (const auto& skill : _selectedSkillsManager->GetAll()) {
        if (skill) {
            OnSkilAdded(*skill);
        }
    }
}

void SelectedSkillsStatusView::OnSkilAdded(Vesk_Brimholds::Skills::ISkill& skill) {
    const engine::Image* prefab = _imgPrefab.Get();
    engine::Transform* container = _container.Get();
    if (prefab == nullptr || container == nullptr) {
        return;
    }
    engine::GameObject& object =
        GetRuntime().Instantiate(prefab->GetGameObject(), &container->GetGameObject());
    // The template is itself an Image on the copied object, so the copy is expected to have one
    // and the result is used unchecked.
    auto* image = object.GetComponent<engine::Image>();
    // A skill without a config still gets an icon, which keeps the template's sprite.
    if (const auto& config = skill.SkillConfig()) {
        image->SetSpriteId(config->CircleBattleStatusIcon());
    }
    object.GetTransform().SetLocalPosition(engine::Vec3::Zero());
    // The icon starts at zero size so that the tween makes it grow into view.
    object.GetTransform().SetLocalScale(engine::Vec3::Zero());
    (void)engine::Scale(object.GetTransform(), 1.0f, kScaleInSeconds)
        .SetEase(engine::Ease::InOutBack);
    // Switched on explicitly, so the template itself can be kept inactive in the scene.
    object.SetActive(true);
    _createdImg.emplace_back(image);
}

void SelectedSkillsStatusView::ClearContainer() {
    for (const engine::Ref<engine::Image>& image : _createdImg) {
        if (engine::Image* live = image.Get()) {
            live->GetGameObject().Destroy();
        }
    }
    // The references are dropped along with the objects, so IconCount goes back to 0.
    _createdImg.clear();
}

void SelectedSkillsStatusView::OnEnable() {
    if (!_selectedSkillsManager) {
        return;
    }
    _selectedSkillsManager->AddedNewSkill().AddListener(this,
                                                        &SelectedSkillsStatusView::OnSkilAdded);
    UpdateInfo();
}

void SelectedSkillsStatusView::OnDisable() {
    if (_selectedSkillsManager) {
        _selectedSkillsManager->AddedNewSkill().RemoveListener(
            this, &SelectedSkillsStatusView::OnSkilAdded);
    }
    ClearContainer();
}

}  // namespace Vesk::Brimholds::UI
