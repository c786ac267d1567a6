#include "RoundTrip.h"

#include "engine/ClavioState.h"
#include "storage/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RoundTrip::check(
        data, size, [](const nlohmann::json& value) { return ClavioStateCoding::decode(value).state; },
        [](const ClavioState& state) { return JsonText::compact(ClavioStateCoding::encode(state)); });
    return 0;
}
