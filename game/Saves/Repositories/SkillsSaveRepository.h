#pragma once
// Loads and saves the skills record under "Spells_key". Loading drops repeated ids and skills
// that no longer exist; each removed skill's refund is priced at load, queued on the deferred
// actions and queued only once per run, however often the record loads.

#include "game/Saves/Data/SkillsSaveData.h"
#include "game/Saves/DeferredActionManager.h"
#include "game/Saves/Repositories/ISkillRefunder.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Vesk::Brimholds::Saves::Repositories {

class SkillsSaveRepository : public SaveRepositoryBase {
public:
    static constexpr std::string_view kKey = "Spells_key";

    // Throws ArgumentNullError naming the missing parameter.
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
