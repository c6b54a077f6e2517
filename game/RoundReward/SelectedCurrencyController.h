#pragma once
// The currencies the current battle may pay, in the order they were chosen, each once.

#include "game/Skills/Currency/TypeResource.h"

#include <vector>

namespace Vesk::Vesk_Brimholds::RoundReward {

class SelectedCurrencyController {
public:
    [[nodiscard]] std::vector<TypeResource> GetTypes() const { return _selectedResourceTypes; }

    // Appends unless already present.
    void Add(TypeResource type);
    void ResetValues() { _selectedResourceTypes.clear(); }

private:
    std::vector<TypeResource> _selectedResourceTypes;
};

}  // namespace Vesk::Vesk_Brimholds::RoundReward
