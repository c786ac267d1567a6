#include "RoundTrip.h"

#include "storage/JsonText.h"
#include "storage/TAVROPreset.h"

// A preset as a preset file holds it, written pretty-printed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RoundTrip::check(
        data, size, [](const nlohmann::json& value) { return TAVROPresetCoding::decode(value).preset; },
        [](const TAVROPreset& preset) { return JsonText::pretty(TAVROPresetCoding::encode(preset)); });
    return 0;
}
