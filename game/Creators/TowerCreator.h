#pragma once
// Makes a tower from its template as a child of the given parent, through the template's runtime.

#include "game/Creators/Creator.h"

namespace Vesk {

class TowerCreator final : public Creator {
public:
    TowerCreator() = default;

    using Creator::Create;
    engine::GameObject& Create(const engine::GameObject& templ, engine::Transform& parent) override;
};

}  // namespace Vesk
