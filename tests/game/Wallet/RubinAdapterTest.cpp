// The Rubin view of the wallet: it pays and reads rubies only, and relays changes of Rubin.

#include "WalletWorld.h"

#include "game/Skills/Currency/ResourceControllerRubinAdapter.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using Vesk::TypeResource;
using Vesk::Vesk_Brimholds::Skills::ResourceControllerRubinAdapter;
using wallet_testing::WalletWorld;

TEST(RubinAdapterTest, RelaysChangesOfRubinOnly) {
    WalletWorld world;
    ResourceControllerRubinAdapter rubies(world.wallet);
    int updates = 0;
    rubies.ValueUpdatedEvent().AddListener(engine::ListenerKey(&updates, 1), [&] { ++updates; });

    world.wallet->Add(TypeResource::Gold, 5);
    world.wallet->Add(TypeResource::Emerald, 5);
    EXPECT_EQ(updates, 0);

    // A change of 0 is still relayed, and so is one made through the adapter itself, which makes
    // two updates.
    world.wallet->Add(TypeResource::Rubin, 0);
    rubies.Add(3);
    EXPECT_EQ(updates, 2);
}

TEST(RubinAdapterTest, PaysAndReadsRubies) {
    WalletWorld world;
    ResourceControllerRubinAdapter rubies(world.wallet);

    rubies.Add(100);
    rubies.Reduce(30);

    EXPECT_EQ(rubies.Get(), 70);
    EXPECT_TRUE(rubies.Have(70));
    EXPECT_FALSE(rubies.Have(71));
    EXPECT_EQ(world.wallet->Get(TypeResource::Gold), 0);
    // A payment goes into the wallet's history as a negative change.
    EXPECT_EQ(world.wallet->GetLastAddedValue(TypeResource::Rubin, 2),
              (std::vector<std::int32_t>{-30, 100}));

    // The negation of the smallest int does not fit in 32 bits. Reducing by it must act as a very
    // large addition that stops at the limit, not wrap round and empty the wallet.
    rubies.Reduce(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(rubies.Get(), std::numeric_limits<std::int32_t>::max());
}

TEST(RubinAdapterTest, StopsListeningWhenItIsGone) {
    WalletWorld world;
    // The optional lets the test destroy the adapter while the wallet lives on.
    std::optional<ResourceControllerRubinAdapter> rubies(std::in_place, world.wallet);
    EXPECT_EQ(world.wallet->ResChangedEvent().ListenerCount(), 1u);

    rubies.reset();

    EXPECT_EQ(world.wallet->ResChangedEvent().ListenerCount(), 0u);
    // A listener left behind would be called here on a destroyed adapter.
    world.wallet->Add(TypeResource::Rubin, 1);
}

}  // namespace
