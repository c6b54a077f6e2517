/*
 * Decides what a saved skill missing from the collection is worth and pays that sum out. The three
 * methods are separate steps for the caller: HasSkill tells whether an id is still in the
 * collection, GetRefund prices a level without changing anything, and PayRefund adds the rubies.
 * None of them calls another, so a refund is paid only when the caller passes the sum on.
 */
#include "game/Skills/SkillRefunder.h"

#include "game/Utility/ArgumentNullError.h"

#include <algorithm>

namespace Vesk::Vesk_Brimholds::Skills {

SkillRefunder::SkillRefunder(std::shared_ptr<const SkillCollectionConfig> skillCollectionConfig,
                             std::shared_ptr<const SkillBuyCounter> skillBuyCounter,
                             std::shared_ptr<const SkillCostGetter> skillCostGetter,
                             std::shared_ptr<IResourceController> resourceController)
    : _skillCollectionConfig(std::move(skillCollectionConfig)),
      _skillBuyCounter(std::move(skillBuyCounter)),
      _skillCostGetter(std::move(skillCostGetter)),
      _resourceController(std::move(resourceController)) {
    if (!_skillCollectionConfig) {
        throw Utility::ArgumentNullError("skillCollectionConfig");
    }
    if (!_skillBuyCounter) {
        throw Utility::ArgumentNullError("skillBuyCounter");
    }
    if (!_skillCostGetter) {
        throw Utility::ArgumentNullError("skillCostGetter");
    }
    if (!_resourceController) {
        throw Utility::ArgumentNullError("resourceController");
    }
}

// Null entries in the collection are skipped, and an empty collection gives false.
bool SkillRefunder::HasSkill(std::string_view id) const {
    const auto spells = _skillCollectionConfig->Spells();
    return std::ranges::any_of(spells, [id](const std::shared_ptr<SkillConfigBase>& spell) {
        return spell && spell->UId() == id;
    });
}

// The buy count is read afresh on each call, so the same level can give another sum once the count
// changes.
std::int32_t SkillRefunder::GetRefund(std::int32_t level) const {
    return _skillCostGetter->GetLastCostSum(_skillBuyCounter->GetCount(), level);
}

void SkillRefunder::PayRefund(std::int32_t rubies) {
    _resourceController->Add(TypeResource::Rubin, rubies);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
