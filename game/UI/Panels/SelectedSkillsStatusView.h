#pragma once
// The battle screen's row of round icons, one per skill in play: made again from the skills in
// play whenever the row is enabled, one more (scaling in over 0.6 s) for each skill added, and
// all destroyed when the row is disabled.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Transform;
}  // namespace engine
namespace Vesk {
class ISelectedSkills;
}
namespace Vesk::Vesk_Brimholds::Skills {
class ISkill;
}

namespace Vesk::Brimholds::UI {

class SelectedSkillsStatusView final : public engine::Component {
public:
    static constexpr float kScaleInSeconds = 0.6f;

    SelectedSkillsStatusView() = default;
    SelectedSkillsStatusView(const SelectedSkillsStatusView&) = delete;

    // Scene data: where the icons go and the template they are made from.
    void SetParts(engine::Ref<engine::Transform> container, engine::Ref<engine::Image> imgPrefab);
    // Throws ArgumentNullError "selectedSkillsManager" when it is missing.
    void Construct(std::shared_ptr<ISelectedSkills> selectedSkillsManager);

    [[nodiscard]] std::size_t IconCount() const { return _createdImg.size(); }

    // One icon per skill in play.
    void UpdateInfo();
    void OnSkilAdded(Vesk_Brimholds::Skills::ISkill& skill);
    void ClearContainer();
    void ResetValues() { ClearContainer(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::Image> _imgPrefab;
    std::shared_ptr<ISelectedSkills> _selectedSkillsManager;
    std::vector<engine::Ref<engine::Image>> _createdImg;
};

}  // namespace Vesk::Brimholds::UI
