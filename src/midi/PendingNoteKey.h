#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Identifies a scheduled note-on by the unclamped values of its event, so a
// note-off finds the note-on its own key started on its own channel.
struct PendingNoteKey {
    int note = 0;
    int channel = 0;
    std::string sourceKey;

    bool operator==(const PendingNoteKey&) const = default;
};

template <>
struct std::hash<PendingNoteKey> {
    std::size_t operator()(const PendingNoteKey& key) const noexcept
    {
        std::size_t seed = std::hash<std::string>{}(key.sourceKey);
        for (const int part : {key.note, key.channel})
            seed ^= std::hash<int>{}(part) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        return seed;
    }
};
