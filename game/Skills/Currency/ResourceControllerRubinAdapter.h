#pragma once
// The wallet's Rubin, seen on its own: skill purchases and the spell book pay and read rubies
// through it. It relays the wallet's changes of Rubin as ValueUpdatedEvent for as long as it lives.

#include "engine/core/Event.h"
#include "game/Skills/Currency/ICurrency.h"
#include "game/Skills/Currency/ResourceController.h"

#include <cstdint>
#include <memory>

namespace Vesk::Vesk_Brimholds::Skills {

class ResourceControllerRubinAdapter final : public ICurrency {
public:
    static constexpr TypeResource RESOURSE_TYPE = TypeResource::Rubin;

    // Listens to the wallet's changes. Throws ArgumentNullError naming "resourceController".
    explicit ResourceControllerRubinAdapter(std::shared_ptr<ResourceController> resourceController);
    ResourceControllerRubinAdapter(const ResourceControllerRubinAdapter&) = delete;
    ResourceControllerRubinAdapter& operator=(const ResourceControllerRubinAdapter&) = delete;
    // Stops listening to the wallet.
    ~ResourceControllerRubinAdapter() override;

    [[nodiscard]] engine::Event<>& ValueUpdatedEvent() override { return _valueUpdatedEvent; }
    [[nodiscard]] std::int32_t Get() const override;
    [[nodiscard]] bool Have(std::int32_t value) const override;

    void Add(std::int32_t value) override;
    void Reduce(std::int32_t value) override;

private:
    void OnResChanged(std::int32_t amount, TypeResource type);

    std::shared_ptr<ResourceController> _resourceController;
    engine::Event<> _valueUpdatedEvent;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
