#pragma once
// A wallet over a temporary save file, with the currency record's repository beside it so tests
// can write or read the stored record directly.

#include "engine/storage/SaveFile.h"
#include "game/Saves/Repositories/CurrencySaveRepository.h"
#include "game/Saves/SaveFolder.h"
#include "game/Saves/SaveRepositoryManager.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Skills/Currency/ResourceSaveHelper.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace wallet_testing {

namespace Skills = Vesk::Vesk_Brimholds::Skills;

class WalletWorld {
public:
    // A wallet over a file holding the given "ResourceControllerKey" value, or no file.
    explicit WalletWorld(const std::string& storedRecord = "")
        : manager(storedRecord.empty() ? folder.Open()
                                       : folder.Open(saves_testing::SaveFolder::OneEntry(
                                             "ResourceControllerKey", storedRecord))) {}

    // The stored record's "value" as on disk.
    [[nodiscard]] nlohmann::json Stored() const {
        return folder.OnDisk()["ResourceControllerKey"]["value"];
    }

    saves_testing::SaveFolder folder;
    std::shared_ptr<Vesk::SaveRepositoryManager> manager;
    std::shared_ptr<Vesk::Brimholds::Saves::Repositories::CurrencySaveRepository> repository =
        std::make_shared<Vesk::Brimholds::Saves::Repositories::CurrencySaveRepository>(manager);
    std::shared_ptr<Skills::ResourceController> wallet =
        std::make_shared<Skills::ResourceController>(
            std::make_shared<Skills::ResourceSaveHelper>(repository));
};

}  // namespace wallet_testing
