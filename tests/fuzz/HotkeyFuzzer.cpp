#include "RoundTrip.h"

#include "storage/GlobalPlayHotkeyCoding.h"
#include "storage/JsonText.h"

// The Global Play hotkey record as the preferences store it, on one line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RoundTrip::check(
        data, size, [](const nlohmann::json& value) { return GlobalPlayHotkeyCoding::decode(value); },
        [](const Hotkey& hotkey) { return JsonText::compact(GlobalPlayHotkeyCoding::encode(hotkey)); });
    return 0;
}
