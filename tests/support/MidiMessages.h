#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

// What the tests look for among the raw messages a peer received.
namespace MidiMessages {

using Bytes = std::vector<std::uint8_t>;

inline bool isNoteOn(const Bytes& bytes)
{
    return bytes.size() == 3 && (bytes[0] & 0xF0) == 0x90 && bytes[2] > 0;
}

inline bool isNoteOff(const Bytes& bytes)
{
    return bytes.size() == 3 && (bytes[0] & 0xF0) == 0x80;
}

// The sustain pedal lifted, All Notes Off and All Sound Off on each of the
// sixteen channels, in the order TAVRO sends them.
inline std::vector<Bytes> allNotesOffSweep()
{
    std::vector<Bytes> sweep;
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        sweep.push_back({static_cast<std::uint8_t>(0xB0 + channel), 64, 0});
        sweep.push_back({static_cast<std::uint8_t>(0xB0 + channel), 123, 0});
        sweep.push_back({static_cast<std::uint8_t>(0xB0 + channel), 120, 0});
    }
    return sweep;
}

// Whether `received` ends with one sweep, and nothing sounds before it once
// the notes in `sounding` and whatever else started meanwhile (a held key
// may repeat on a busy machine) are played out.
inline testing::AssertionResult endsSilencedBySweep(const std::vector<Bytes>& received,
                                                    std::set<std::uint8_t> sounding)
{
    const std::vector<Bytes> sweep = allNotesOffSweep();
    if (received.size() < sweep.size())
        return testing::AssertionFailure() << "only " << received.size() << " messages, no sweep";
    const auto sweepStart = received.end() - static_cast<std::ptrdiff_t>(sweep.size());
    if (!std::equal(sweepStart, received.end(), sweep.begin()))
        return testing::AssertionFailure() << "the last messages are no sweep";
    if (std::search(received.begin(), sweepStart, sweep.begin(), sweep.end()) != sweepStart)
        return testing::AssertionFailure() << "the sweep came twice";
    for (auto message = received.begin(); message != sweepStart; ++message) {
        if (isNoteOn(*message))
            sounding.insert((*message)[1]);
        else if (isNoteOff(*message))
            sounding.erase((*message)[1]);
    }
    if (!sounding.empty())
        return testing::AssertionFailure() << "note " << int(*sounding.begin()) << " and " << sounding.size() - 1
                                           << " more left sounding before the sweep, of " << received.size()
                                           << " messages";
    return testing::AssertionSuccess();
}

} // namespace MidiMessages
