#pragma once
// The counters panel: the lobby's counter views in display order. Its show brings every view in
// (a wallet counter below its currency's drop level stays at scale 0); every view makes its exit
// when a battle starts and refreshes on RoundRequestRestart.

#include "engine/core/Ref.h"
#include "game/Skills/Currency/TypeResource.h"
#include "game/UI/BasePanel.h"
#include "game/UI/Currency/CurrencyViewBase.h"
#include "game/Utils/GameEvent.h"

#include <any>
#include <memory>
#include <utility>
#include <vector>

namespace Vesk::Brimholds::Data {
class PlayerSave;
}

namespace Vesk {

class CurrencyView;

class ExpViewPanel final : public Brimholds::UI::BasePanel {
public:
    [[nodiscard]] Brimholds::UI::UIPanels PanelType() const override {
        return Brimholds::UI::UIPanels::ExpView;
    }

    // Scene data: the views in display order.
    void SetViews(std::vector<engine::Ref<CurrencyViewBase>> views) {
        _expViews = std::move(views);
    }
    // Throws ArgumentNullError "playerSave" when it is missing.
    void Construct(std::shared_ptr<const Brimholds::Data::PlayerSave> playerSave);

    // Queries. Views are borrowed: look them up again in later frames.
    [[nodiscard]] const std::vector<engine::Ref<CurrencyViewBase>>& Views() const {
        return _expViews;
    }
    // The first view that is a T, or null.
    template <class T>
    [[nodiscard]] T* GetView() const;
    // One (view, currency) pair per wallet counter, in display order.
    [[nodiscard]] std::vector<std::pair<CurrencyView*, TypeResource>>
    GetExpViewTargetsWithResourceType() const;

    // Commands.
    // UpdateInfo on every view whose object is active.
    void UpdateInfo();
    void InitViews() {}

protected:
    engine::Task<> OnShow() override;
    // Listens to the bus from the first frame on.
    void Start() override;
    void OnDestroy() override;

private:
    void ReceiveRoundStarted(GameEvent e, const std::any& param);
    void ReceiveRoundRequestRestart(GameEvent e, const std::any& param);
    void ReceiveRoundReady(GameEvent e, const std::any& param);

    std::vector<engine::Ref<CurrencyViewBase>> _expViews;
    std::shared_ptr<const Brimholds::Data::PlayerSave> _playerSave;
};

template <class T>
T* ExpViewPanel::GetView() const {
    for (const engine::Ref<CurrencyViewBase>& view : _expViews) {
        if (T* match = dynamic_cast<T*>(view.Get())) {
            return match;
        }
    }
    return nullptr;
}

}  // namespace Vesk
