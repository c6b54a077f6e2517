/*
 * Builds the start-up settings from JSON and turns the frame-rate choice into a number. The
 * started flag is not read here, so a freshly parsed object is not started until SetIsCoreStart is
 * called.
 */
#include "game/Core/CoreSettings.h"

#include "game/Configs/ConfigReading.h"

namespace Vesk {

namespace {

// Frames the start-up waits; an hour at 30 frames a second.
constexpr std::int32_t kMaxValueDelayFrame = 108000;

}  // namespace

CoreSettings CoreSettings::FromJson(const engine::JsonReader& reader) {
    using GoogleSpreadsheets::ESheet;
    CoreSettings settings;
    settings._frameRate = Brimholds::Data::RequiredEnum<TargetFrameRate>(reader, "FrameRate");
    settings._fpsCounterEnabled = reader.Required<bool>("FpsCounterEnabled");
    settings._fpsCounter = reader.Required<std::string>("FpsCounter");
    // A rule across two fields: an empty template is accepted only while the counter is off.
    // Failing on the child ties the error to FpsCounter.
    if (settings._fpsCounterEnabled && settings._fpsCounter.empty()) {
        reader.Child("FpsCounter").Fail("the frame-rate counter is enabled but has no template");
    }
    settings._enableSleep = reader.Required<bool>("EnableSleep");
    settings._enableGoogleSheet = reader.Required<bool>("EnableGoogleSheet");
    // A selection is written as the list of its flags' names.
    for (const ESheet sheet : Brimholds::Data::RequiredEnumList<ESheet>(reader, "SheetsUpdate")) {
        // Flags accumulate from None, so an empty list selects no sheet.
        settings._sheetsUpdate = settings._sheetsUpdate | sheet;
    }
    settings._useDelayLoad = reader.Required<bool>("UseDelayLoad");
    // The limit is 30 * 3600 = 108000 frames.
    settings._valueDelayFrame =
        reader.Required<std::int32_t>("ValueDelayFrame", 0, kMaxValueDelayFrame);
    return settings;
}

int CoreSettings::TargetFrameRateValue() const {
    return _frameRate == TargetFrameRate::Frame_Rate_60 ? 60 : 30;
}

}  // namespace Vesk
