#pragma once

#include "storage/PreferenceKeys.h"
#include "storage/PreferenceStore.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Finds a preference under its current key or, failing that, under the keys of
// earlier releases: first in the application's store, then in the earlier
// product's stores (PreferenceKeys::earlierProductStoreNames, in order). A value
// found under an earlier key is copied to the current key in the application's
// store, in its own kind; earlier keys are never removed, and the current key
// is never looked for in the earlier stores. A current key that is present but
// holds a value of another kind reads as absent, without a look further.
class LegacyPreferenceLookup {
public:
    LegacyPreferenceLookup() = delete;

    static std::optional<QByteArray> storedData(PreferenceStore& store, const PreferenceKey& key);
    static std::optional<QString> storedString(PreferenceStore& store, const PreferenceKey& key);
    // Only a value that spells a Boolean counts.
    static std::optional<bool> storedBool(PreferenceStore& store, const PreferenceKey& key);
};
