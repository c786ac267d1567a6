#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

// The check every fuzz target makes: the fuzzer's bytes are parsed as the
// application parses stored and file text, and a value that decodes must
// encode to text that decodes to the same value. A value the application
// accepts but cannot save, or saves as something else, would be lost or
// changed on the next start.
namespace RoundTrip {

inline nlohmann::json parsed(const char* begin, const char* end)
{
    return nlohmann::json::parse(begin, end, nullptr, false);
}

// Stops the run, so libFuzzer keeps the input as a finding.
[[noreturn]] inline void fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "round trip failed: %s\nencoded: %s\n", what, text.c_str());
    std::abort();
}

// decode: JSON to an optional value; encode: value to optional UTF-8 text.
template <typename Decode, typename Encode>
void check(const std::uint8_t* data, std::size_t size, Decode decode, Encode encode)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    const auto decoded = decode(parsed(bytes, bytes + size));
    if (!decoded)
        return;
    const std::optional<std::string> text = encode(*decoded);
    if (!text)
        fail("a decoded value does not encode", {});
    const auto again = decode(parsed(text->data(), text->data() + text->size()));
    if (!again)
        fail("the encoded value does not decode", *text);
    if (!(*again == *decoded))
        fail("the encoded value decodes to another value", *text);
}

} // namespace RoundTrip
