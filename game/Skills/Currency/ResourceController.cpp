/*
 * Answers queries and applies changes from two in-memory maps, amounts and histories, which
 * Resources and LastAddedValue fill on demand. Add is the path by which an amount changes: it
 * clamps the sum, records the request, tells listeners, then hands both maps to the save helper.
 * The resets alter histories without saving. Because loading happens behind const accessors, even
 * a first Get can read the save.
 */
#include "game/Skills/Currency/ResourceController.h"

#include "engine/core/Log.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Utility/EnumMembers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Vesk::Vesk_Brimholds::Skills {

namespace {

constexpr std::int64_t kMaxAmount = std::numeric_limits<std::int32_t>::max();

}  // namespace

ResourceController::ResourceController(std::shared_ptr<ResourceSaveHelper> resourceSaveHelper)
    : _resourceSaveHelper(std::move(resourceSaveHelper)) {
    if (!_resourceSaveHelper) {
        throw Utility::ArgumentNullError("resourceSaveHelper");
    }
}

std::int32_t ResourceController::Get(TypeResource typeResource) const {
    return Resources().at(typeResource);
}

bool ResourceController::Have(TypeResource type, std::int32_t value) const {
    return Get(type) >= value;
}

std::vector<std::int32_t> ResourceController::GetLastAddedValue(TypeResource typeResource,
                                                                std::int32_t count) const {
    if (count < 0) {
        throw std::out_of_range("The value cannot be lower than zero");
    }
    std::vector<std::int32_t> latest;
    for (const std::int32_t value : HistoryOf(typeResource)) {
        // Testing before the push makes a count of 0 return an empty list; a count above the
        // history's length returns what there is.
        if (static_cast<std::int32_t>(latest.size()) == count) {
            break;
        }
        latest.push_back(value);
    }
    return latest;
}

void ResourceController::Add(TypeResource type, std::int32_t value) {
    std::int32_t& amount = Resources().at(type);
    // Summed in 64 bits, since 2147483647 + 1 would overflow an int. The amount starts at 0 or
    // more, so the sum cannot fall below the int range and only the top needs a cap before the
    // cast.
    const std::int64_t sum = static_cast<std::int64_t>(amount) + value;
    if (sum > kMaxAmount) {
        engine::Log::Warning("Wallet: {} would pass {}; kept at {}", Utility::EnumText(type),
                             kMaxAmount, kMaxAmount);
    }
    amount = static_cast<std::int32_t>(std::min(sum, kMaxAmount));
    // The request is recorded, not its effect: with 3 held, an Add of -10 leaves 0 but records
    // -10.
    HistoryOf(type).Push(value);
    if (amount < 0) {
        amount = 0;
    }
    _resChangedEvent.Invoke(amount, type);
    _resourceSaveHelper->Save(Resources(), LastAddedValue());
}

void ResourceController::ResetAllLastEddedValue() {
    for (auto& [type, history] : LastAddedValue()) {
        history.Clear();
    }
}

void ResourceController::ResetLastEddedValue(TypeResource type) {
    HistoryOf(type).Clear();
}

ConvertedResourceSaveData::Amounts& ResourceController::Resources() const {
    if (!_resources) {
        _resources = _resourceSaveHelper->Load(MEMORY_COUNT).Resources;
    }
    return *_resources;
}

ConvertedResourceSaveData::Histories& ResourceController::LastAddedValue() const {
    if (!_lastAddedValue) {
        _lastAddedValue = _resourceSaveHelper->Load(MEMORY_COUNT).LastAddedValue;
    }
    return *_lastAddedValue;
}

BoundedStack<std::int32_t>& ResourceController::HistoryOf(TypeResource type) const {
    return LastAddedValue().at(type);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
