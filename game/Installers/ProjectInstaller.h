#pragma once
// Binds the services that live for the whole run into the project container, in binding order:
// the sound and haptic singletons are created first, then the wallet, the profile, settings and
// save services, the scene loader, then the sound singleton, the designer assets and the ad SDK
// with its configuration as instances; once the container is built, the two singletons get their
// settings and the ads controller its SDK. Every service is a lazy singleton; the first resolution
// of PlayerSave loads the save. The runtime's audio assets must be loaded before.

#include "engine/ads/AdsSdk.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SaveFile.h"
#include "game/AdsConfig.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/LocalDateTime.h"
#include "game/Skills/SkillBuyConfig.h"
#include "game/Skills/SkillCollectionConfig.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Vesk {

class ProjectInstaller {
public:
    // What the installer is given: the designer assets it binds, the one save file every writer
    // goes through, and the clock of the reward timers.
    struct References {
        std::shared_ptr<Brimholds::Data::GameBalance> Balance;
        std::shared_ptr<Vesk_Brimholds::Skills::SkillBuyConfig> SpellBuyConfig;
        std::shared_ptr<Vesk_Brimholds::Skills::SkillCollectionConfig> SpellCollectionConfig;
        std::shared_ptr<engine::SaveFile> SaveFile;
        Brimholds::Data::LocalClock LocalClock = Brimholds::Data::SystemLocalNow;
        // Where progression events are appended; without it they only go to the log.
        std::optional<std::filesystem::path> AnalyticsFile;
        // The build's ad key and ids; all empty when unset.
        std::shared_ptr<AdsConfig> Ads;
        // The ad SDK; the local stand-in when unset.
        std::shared_ptr<engine::AdsSdk> AdsSdk;
    };

    // The runtime must outlive every container this installer binds. Throws ArgumentNullError
    // naming a missing reference ("balance", "spellBuyConfig", "spellCollectionConfig",
    // "saveFile", "localClock").
    ProjectInstaller(engine::Runtime& runtime, engine::Resources resources, References references);

    void InstallBindings(engine::Container& container) const;

private:
    void BindResourceController(engine::Container& container) const;
    void BindServices(engine::Container& container) const;
    void BindInstances(engine::Container& container) const;
    void InjectSingletonsWhenBuilt(engine::Container& container) const;

    engine::Runtime* _runtime;
    engine::Resources _resources;
    References _references;
};

}  // namespace Vesk
