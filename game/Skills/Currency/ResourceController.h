#pragma once
// The player's wallet between battles: one amount per currency, kept within [0, 2147483647], and
// each currency's last MEMORY_COUNT changes, newest first. Amounts and histories load from the
// save file on first use (each on its own); every Add raises ResChangedEvent, then saves at once.

#include "engine/core/Event.h"
#include "game/Skills/Currency/ConvertedResourceSaveData.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/Skills/Currency/ResourceSaveHelper.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Vesk::Vesk_Brimholds::Skills {

class ResourceController final : public IResourceController {
public:
    static constexpr int MEMORY_COUNT = 5;

    // Throws ArgumentNullError naming "resourceSaveHelper" when it is missing.
    explicit ResourceController(std::shared_ptr<ResourceSaveHelper> resourceSaveHelper);

    // (new amount, currency), raised inside Add before the save.
    [[nodiscard]] engine::Event<std::int32_t, TypeResource>& ResChangedEvent() {
        return _resChangedEvent;
    }
    [[nodiscard]] std::int32_t Get(TypeResource typeResource) const override;
    [[nodiscard]] bool Have(TypeResource type, std::int32_t value) const override;
    [[nodiscard]] std::vector<std::int32_t> GetLastAddedValue(TypeResource typeResource,
                                                              std::int32_t count) const override;

    // Adds the signed value (the amount saturates at 2147483647 and is floored at 0), records the
    // value itself in the history, raises ResChangedEvent with the new amount and saves.
    void Add(TypeResource type, std::int32_t value) override;
    void ResetAllLastEddedValue() override;
    // Empties one currency's history in memory.
    void ResetLastEddedValue(TypeResource type);

private:
    [[nodiscard]] ConvertedResourceSaveData::Amounts& Resources() const;
    [[nodiscard]] ConvertedResourceSaveData::Histories& LastAddedValue() const;
    [[nodiscard]] BoundedStack<std::int32_t>& HistoryOf(TypeResource type) const;

    std::shared_ptr<ResourceSaveHelper> _resourceSaveHelper;
    // Loaded on first use; from then on memory is the truth.
    mutable std::optional<ConvertedResourceSaveData::Amounts> _resources;
    mutable std::optional<ConvertedResourceSaveData::Histories> _lastAddedValue;
    engine::Event<std::int32_t, TypeResource> _resChangedEvent;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
