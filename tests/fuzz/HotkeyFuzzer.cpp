#include "RoundTrip.h"

#include "storage/GlobalPlayHotkeySettings.h"
#include "storage/JsonText.h"

// The Global Play hotkey record as the preferences store it, on one line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RoundTrip::check(
        data, size, [](const nlohmann::json& value) { return GlobalPlayHotkeyCoding::decode(value); },
        [](const GlobalPlayHotkeySettings& settings) {
            return JsonText::compact(GlobalPlayHotkeyCoding::encode(settings));
        });
    return 0;
}
