#include "storage/LegacyPreferenceLookup.h"

namespace {

template <typename Read>
auto firstOf(const PreferenceStore& store, std::span<const QLatin1StringView> keys, Read read)
    -> decltype(read(store, keys.front()))
{
    for (const QLatin1StringView key : keys) {
        if (auto value = read(store, key))
            return value;
    }
    return std::nullopt;
}

template <typename Read, typename Write>
auto lookUp(PreferenceStore& store, const PreferenceKey& key, Read read, Write write) -> decltype(read(store, key.name))
{
    // A current value that does not read is not replaced by an older one: the
    // earlier keys stand in only for a key that was never written.
    if (store.contains(key.name))
        return read(store, key.name);
    auto copied = [&](auto value) {
        write(store, key.name, *value);
        return value;
    };
    if (auto value = firstOf(store, key.legacyNames, read))
        return copied(value);
    for (const QLatin1StringView storeName : PreferenceKeys::earlierProductStoreNames) {
        const auto earlier = PreferenceStore::openNamed(storeName);
        if (!earlier)
            continue;
        if (auto value = firstOf(*earlier, key.legacyNames, read))
            return copied(value);
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> LegacyPreferenceLookup::storedData(PreferenceStore& store, const PreferenceKey& key)
{
    return lookUp(
        store, key, [](const PreferenceStore& from, QAnyStringView name) { return from.data(name); },
        [](PreferenceStore& to, QAnyStringView name, const QByteArray& value) { to.setData(name, value); });
}

std::optional<QString> LegacyPreferenceLookup::storedString(PreferenceStore& store, const PreferenceKey& key)
{
    return lookUp(
        store, key, [](const PreferenceStore& from, QAnyStringView name) { return from.string(name); },
        [](PreferenceStore& to, QAnyStringView name, const QString& value) { to.setString(name, value); });
}

std::optional<bool> LegacyPreferenceLookup::storedBool(PreferenceStore& store, const PreferenceKey& key)
{
    return lookUp(
        store, key,
        [](const PreferenceStore& from, QAnyStringView name) { return from.boolean(name); },
        [](PreferenceStore& to, QAnyStringView name, bool value) { to.setBool(name, value); });
}
