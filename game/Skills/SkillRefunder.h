#pragma once
// Refunds of saved skills that the skill collection no longer has: a removed skill of level L
// gives back the prices of the last L purchases as they stand now, paid in rubies to the wallet.

#include "game/Saves/Repositories/ISkillRefunder.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/Skills/SkillBuyCounter.h"
#include "game/Skills/SkillCollectionConfig.h"
#include "game/Skills/SkillCostGetter.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Vesk::Vesk_Brimholds::Skills {

class SkillRefunder final : public Brimholds::Saves::Repositories::ISkillRefunder {
public:
    // Throws ArgumentNullError naming the first missing parameter.
    SkillRefunder(std::shared_ptr<const SkillCollectionConfig> skillCollectionConfig,
                  std::shared_ptr<const SkillBuyCounter> skillBuyCounter,
                  std::shared_ptr<const SkillCostGetter> skillCostGetter,
                  std::shared_ptr<IResourceController> resourceController);

    [[nodiscard]] bool HasSkill(std::string_view id) const override;
    // The sum of the prices of the last `level` purchases at the current buy count.
    [[nodiscard]] std::int32_t GetRefund(std::int32_t level) const override;

    void PayRefund(std::int32_t rubies) override;

private:
    std::shared_ptr<const SkillCollectionConfig> _skillCollectionConfig;
    std::shared_ptr<const SkillBuyCounter> _skillBuyCounter;
    std::shared_ptr<const SkillCostGetter> _skillCostGetter;
    std::shared_ptr<IResourceController> _resourceController;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
