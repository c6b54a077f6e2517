#pragma once
// Loads and saves the skills record under "Spells_key". Loading moves levels into [0, the
// highest skill level], drops entries without an id, repeated ids and skills that no longer
// exist; each removed skill's refund is priced at load, queued on the deferred actions and
// queued only once per run, however often the record loads.

#include "game/Saves/Data/SkillsSaveData.h"
#include "game/Saves/DeferredActionManager.h"
#include "game/Saves/Repositories/ISkillRefunder.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"
#include "game/Skills/Currency/IResourceController.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Vesk::Vesk_Brimholds::Skills {
class SkillBuyCounter;
class SkillCollectionConfig;
class SkillCostGetter;
}  // namespace Vesk::Vesk_Brimholds::Skills

namespace Vesk::Brimholds::Saves::Repositories {

class SkillsSaveRepository : public SaveRepositoryBase {
public:
    static constexpr std::string_view kKey = "Spells_key";

    // Refunds priced from the buy count and the price table and paid into the wallet. Throws
    // ArgumentNullError naming the first missing parameter.
    SkillsSaveRepository(
        std::shared_ptr<SaveRepositoryManager> saveRepositoryManager,
        std::shared_ptr<const Vesk_Brimholds::Skills::SkillCollectionConfig> skillCollectionConfig,
        std::shared_ptr<const Vesk_Brimholds::Skills::SkillBuyCounter> skillBuyCounter,
        std::shared_ptr<const Vesk_Brimholds::Skills::SkillCostGetter> skillCostGetter,
        std::shared_ptr<Vesk_Brimholds::Skills::IResourceController> resourceController,
        std::shared_ptr<DeferredActionManager> deferredActionManager);
    // Refunds through any refunder. Throws ArgumentNullError naming the first missing parameter.
    SkillsSaveRepository(std::shared_ptr<SaveRepositoryManager> saveRepositoryManager,
                         std::shared_ptr<ISkillRefunder> skillRefunder,
                         std::shared_ptr<DeferredActionManager> deferredActionManager);

    [[nodiscard]] Brimholds::Data::SkillsSaveData Load();

    void Save(const Brimholds::Data::SkillsSaveData& record);

private:
    void QueueRefund(const Vesk_Brimholds::Skills::SkillSaveData& removed);

    std::shared_ptr<ISkillRefunder> _skillRefunder;
    std::shared_ptr<DeferredActionManager> _deferredActionManager;
    std::set<std::string, std::less<>> _refundedIds;
};

}  // namespace Vesk::Brimholds::Saves::Repositories
