#pragma once
// Start-up settings read before the first scene: frame rate, frame counter, screen sleep, the
// balance-sheet import and the delayed activation of the game scene. Loaded as the asset
// "CoreSettings"; `IsCoreStart` is run-time state and never stored.

#include "engine/resources/JsonReader.h"
#include "game/Core/TargetFrameRate.h"
#include "game/SheetParser/ESheet.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vesk {

class CoreSettings {
public:
    static constexpr std::string_view kBootstrapScene = "[Vesk]Bootstrapper";

    // Every field at its in-code default.
    CoreSettings() = default;
    [[nodiscard]] static CoreSettings FromJson(const engine::JsonReader& reader);

    [[nodiscard]] std::string_view BootstrapScene() const { return kBootstrapScene; }
    [[nodiscard]] TargetFrameRate FrameRate() const { return _frameRate; }
    // 60 for Frame_Rate_60, else 30.
    [[nodiscard]] int TargetFrameRateValue() const;
    [[nodiscard]] bool FpsCounterEnabled() const { return _fpsCounterEnabled; }
    // The frame-rate counter's template; empty when none is set.
    [[nodiscard]] const std::string& FpsCounter() const { return _fpsCounter; }
    [[nodiscard]] bool EnableSleep() const { return _enableSleep; }
    [[nodiscard]] bool EnableGoogleSheet() const { return _enableGoogleSheet; }
    [[nodiscard]] GoogleSpreadsheets::ESheet SheetsUpdate() const { return _sheetsUpdate; }
    [[nodiscard]] bool UseDelayLoad() const { return _useDelayLoad; }
    [[nodiscard]] std::int32_t ValueDelayFrame() const { return _valueDelayFrame; }
    [[nodiscard]] bool IsCoreStart() const { return _isCoreStart; }

    void SetIsCoreStart(bool value) { _isCoreStart = value; }

private:
    TargetFrameRate _frameRate = TargetFrameRate::Frame_Rate_30;
    bool _fpsCounterEnabled = false;
    std::string _fpsCounter;
    bool _enableSleep = false;
    bool _enableGoogleSheet = false;
    GoogleSpreadsheets::ESheet _sheetsUpdate = GoogleSpreadsheets::ESheet::None;
    bool _useDelayLoad = false;
    std::int32_t _valueDelayFrame = 120;
    bool _isCoreStart = false;
};

}  // namespace Vesk
