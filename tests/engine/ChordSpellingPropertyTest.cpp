// Over every set of 2 to 7 pitch classes, with each of them as the bass, in
// close position and with the bass an octave below the rest: a chord name
// spells the notes played wherever some name can.
#include "ChordSpelling.h"
#include "engine/ChordDetector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>

namespace {

// The pitch classes of `mask` over `bass`, the others within the octave above
// it, or all of them an octave higher when `spread`.
std::vector<int> voiced(unsigned mask, int bass, bool spread)
{
    std::vector<int> notes{48 + bass};
    for (int interval = 1; interval < 12; ++interval) {
        if (mask & (1u << ((bass + interval) % 12)))
            notes.push_back(48 + bass + interval + (spread ? 12 : 0));
    }
    return notes;
}

// The name the table's score alone gives: the highest score, the earliest
// candidate on a tie.
std::string scoredName(const std::vector<ChordCandidate>& candidates)
{
    const ChordCandidate* best = nullptr;
    for (const auto& candidate : candidates) {
        if (!best || candidate.scored.score > best->scored.score)
            best = &candidate;
    }
    return best ? best->scored.match.name : "Unknown";
}

// "Edim" becoming "C7" is of the class "Rdim -> (R+8)7": the suffixes and
// how far the root moved.
std::string changeClass(const std::string& before, const std::string& after)
{
    const auto suffixOf = [](const std::string& name) {
        const auto length = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2u : 1u;
        return name.substr(length);
    };
    const auto oldRoot = ChordSpelling::read(before);
    const auto newRoot = ChordSpelling::read(after);
    const int shift = oldRoot && newRoot ? (newRoot->root - oldRoot->root + 12) % 12 : 0;
    return "R" + suffixOf(before) + " -> " + (shift ? "(R+" + std::to_string(shift) + ")" : "R") + suffixOf(after);
}

std::string listed(const std::vector<int>& notes)
{
    std::string text;
    for (const int note : notes)
        text += (text.empty() ? "" : " ") + std::to_string(note);
    return text;
}

TEST(ChordSpellingProperty, NamesSpellTheNotesWhereAnyNameCan)
{
    int named = 0;
    std::vector<std::string> unspellable;
    std::vector<std::string> changed;
    std::map<std::string, std::pair<int, std::string>> changeClasses;
    for (unsigned mask = 1; mask < (1u << 12); ++mask) {
        const int size = __builtin_popcount(mask);
        if (size < 2 || size > 7)
            continue;
        for (int bass = 0; bass < 12; ++bass) {
            if (!(mask & (1u << bass)))
                continue;
            for (const bool spread : {false, true}) {
                const auto notes = voiced(mask, bass, spread);
                const auto name = ChordDetector::displayName(notes, false);
                const auto candidates = ChordDetector::candidates(notes, false);
                const auto before = scoredName(candidates);
                if (name == "Unknown") {
                    EXPECT_EQ(before, "Unknown") << listed(notes);
                    continue;
                }
                ++named;
                if (name != before) {
                    const auto example = listed(notes) + ": \"" + before + "\" -> \"" + name + "\"";
                    changed.push_back(example);
                    auto& [count, first] = changeClasses[changeClass(before, name)];
                    if (count++ == 0)
                        first = example;
                }
                // The detector's own judgement of each candidate agrees with
                // reading its name.
                bool someNameSpells = false;
                for (const auto& candidate : candidates) {
                    const bool spells =
                        ChordSpelling::fit(candidate.scored.match.name, notes) != ChordSpelling::Fit::none;
                    EXPECT_EQ(candidate.spellsNotes, spells) << listed(notes) << " " << candidate.scored.match.name;
                    someNameSpells = someNameSpells || spells;
                }
                if (ChordSpelling::fit(name, notes) != ChordSpelling::Fit::none)
                    continue;
                EXPECT_FALSE(someNameSpells) << listed(notes) << " is named \"" << name << "\" though a name spells it";
                // Where no name spells the notes, the table's score decides as it always did.
                EXPECT_EQ(name, before) << listed(notes);
                unspellable.push_back(listed(notes) + ": \"" + name + "\"");
            }
        }
    }
    const auto show = [](const char* what, const std::vector<std::string>& cases) {
        std::cout << cases.size() << " " << what << ", for example:\n";
        for (std::size_t i = 0; i < std::min<std::size_t>(10, cases.size()); ++i)
            std::cout << "  " << cases[i * cases.size() / std::min<std::size_t>(10, cases.size())] << "\n";
    };
    std::cout << named << " voicings named\n";
    show("named by a name that no candidate can make spell the notes", unspellable);
    show("named differently than by the table's score alone", changed);
    std::cout << changeClasses.size() << " classes of change:\n";
    for (const auto& [change, counted] : changeClasses)
        std::cout << "  " << change << " (" << counted.first << "), e.g. " << counted.second << "\n";
}

} // namespace
