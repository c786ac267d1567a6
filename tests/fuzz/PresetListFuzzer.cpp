#include "RoundTrip.h"

#include "storage/JsonText.h"
#include "storage/TAVROPreset.h"

// The custom-preset list as the preferences store it, on one line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RoundTrip::check(
        data, size, [](const nlohmann::json& value) { return TAVROPresetCoding::decodeList(value); },
        [](const std::vector<TAVROPreset>& presets) {
            return JsonText::compact(TAVROPresetCoding::encodeList(presets));
        });
    return 0;
}
