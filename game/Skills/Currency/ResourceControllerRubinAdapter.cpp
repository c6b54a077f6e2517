/*
 * Presents a single currency by passing RESOURSE_TYPE to the shared wallet; no amount is cached
 * here. Changes made by any user of the wallet come back through its event and are filtered by
 * currency. They go out without a payload, so listeners call Get for the new amount.
 */
#include "game/Skills/Currency/ResourceControllerRubinAdapter.h"

#include "game/Utility/ArgumentNullError.h"

#include <algorithm>
#include <limits>

namespace Vesk::Vesk_Brimholds::Skills {

ResourceControllerRubinAdapter::ResourceControllerRubinAdapter(
    std::shared_ptr<ResourceController> resourceController)
    : _resourceController(std::move(resourceController)) {
    if (!_resourceController) {
        throw Utility::ArgumentNullError("resourceController");
    }
    _resourceController->ResChangedEvent().AddListener(
        this, &ResourceControllerRubinAdapter::OnResChanged);
}

// The wallet is shared and can outlive this object, so a listener left behind would call a
// destroyed adapter.
ResourceControllerRubinAdapter::~ResourceControllerRubinAdapter() {
    _resourceController->ResChangedEvent().RemoveListener(
        this, &ResourceControllerRubinAdapter::OnResChanged);
}

std::int32_t ResourceControllerRubinAdapter::Get() const {
    return _resourceController->Get(RESOURSE_TYPE);
}

bool ResourceControllerRubinAdapter::Have(std::int32_t value) const {
    return _resourceController->Have(RESOURSE_TYPE, value);
}

void ResourceControllerRubinAdapter::Add(std::int32_t value) {
    _resourceController->Add(RESOURSE_TYPE, value);
}

// Reduce(30) becomes Add(-30). Spending more than is held ends at 0 instead of failing, so a
// caller that must not overspend asks Have first.
void ResourceControllerRubinAdapter::Reduce(std::int32_t value) {
    // Negating the lowest int leaves the int range; that reduction adds the highest int instead.
    const std::int64_t negated = -static_cast<std::int64_t>(value);
    Add(static_cast<std::int32_t>(
        std::min<std::int64_t>(negated, std::numeric_limits<std::int32_t>::max())));
}

void ResourceControllerRubinAdapter::OnResChanged(std::int32_t /*amount*/, TypeResource type) {
    if (type == RESOURSE_TYPE) {
        _valueUpdatedEvent.Invoke();
    }
}

}  // namespace Vesk::Vesk_Brimholds::Skills
