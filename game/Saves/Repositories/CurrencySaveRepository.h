#pragma once
// Loads and saves the wallet's record under "ResourceControllerKey"; after loading, every
// currency has an amount and a history. The wallet reaches it as its IResourceSaver.

#include "game/Saves/Data/CurrencySaveData.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"
#include "game/Skills/Currency/IResourceSaver.h"

#include <memory>
#include <string_view>

namespace Vesk::Brimholds::Saves::Repositories {

class CurrencySaveRepository : public SaveRepositoryBase,
                               public Vesk_Brimholds::Skills::IResourceSaver {
public:
    static constexpr std::string_view kKey = "ResourceControllerKey";

    explicit CurrencySaveRepository(std::shared_ptr<SaveRepositoryManager> saveRepositoryManager);

    [[nodiscard]] Data::CurrencySaveData Load() const override;

    void Save(const Data::CurrencySaveData& record) override;
};

}  // namespace Vesk::Brimholds::Saves::Repositories
