/*
 * Maps SurfwerkSettings to named values under kKey: load() creates the key, reads each value on
 * its own through guarded() so a failed one keeps its default, then checks the slot files; save()
 * gathers all sixteen values and writes them with one setValues() call. Names come from fileName()
 * and intervalName(), slot 0 being "Makro1Datei" and "Makro1".
 */
#include "klickrun/host/SurfwerkSettings.h"

#include "common/IoError.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace klickrun {

namespace {

using quellmar::RegistryStore;

std::string fileName(int slot) {
    return "Makro" + std::to_string(slot + 1) + "Datei";
}
std::string intervalName(int slot) {
    return "Makro" + std::to_string(slot + 1);
}
constexpr const char* kRight = "RIGHT";
constexpr const char* kSettleBound = "WartegrenzeRuhe";
constexpr const char* kElementBound = "WartegrenzeElement";
constexpr const char* kPageLoadBound = "WartegrenzeLaden";

// Each value stands alone: one that is wrong or unreadable keeps its default
// and the others are still read.
template <class Read> auto guarded(Read&& read) -> decltype(read()) {
    // Only these two errors become nullopt; any other exception leaves the function.
    try {
        return read();
    } catch (const quellmar::RegistryTypeError&) {
    } catch (const quellmar::IoError&) {
    }
    return std::nullopt;
}

std::optional<std::string> readText(const RegistryStore& store, const std::string& name) {
    return guarded([&] { return store.readString(SurfwerkSettings::kKey, name); });
}

std::optional<std::uint32_t> readDword(const RegistryStore& store, const std::string& name) {
    return guarded([&] { return store.readDword(SurfwerkSettings::kKey, name); });
}

int intervalFrom(std::uint32_t stored) {
    // The DWORD is read back as signed, so 0xFFFFFFFF counts as -1 and is clamped to 2, not 480;
    // this also undoes save()'s cast of a negative int.
    return std::clamp(static_cast<int>(static_cast<std::int32_t>(stored)),
                      SurfwerkSettings::kMinimumInterval, SurfwerkSettings::kMaximumInterval);
}

void readBound(const RegistryStore& store, const char* name, std::chrono::milliseconds& bound) {
    // A stored 0 stays 0, which turns that wait off; anything above kLongestWaitMs is cut down to
    // it.
    if (const auto stored = readDword(store, name))
        bound = std::chrono::milliseconds(std::min(*stored, SurfwerkSettings::kLongestWaitMs));
}

std::uint32_t boundValue(std::chrono::milliseconds bound) {
    // Negative counts are written as 0, counts above kLongestWaitMs as kLongestWaitMs.
    return static_cast<std::uint32_t>(
        std::clamp<long long>(bound.count(), 0, SurfwerkSettings::kLongestWaitMs));
}

void readValues(const RegistryStore& store, SurfwerkSettings& settings) {
    for (int slot = 0; slot < SurfwerkSettings::kSlots; ++slot) {
        if (auto file = readText(store, fileName(slot)))
            settings.Makrodatei[slot] = std::move(*file);
        if (const auto minutes = readDword(store, intervalName(slot)))
            settings.Makrointervall[slot] = intervalFrom(*minutes);
    }
    if (const auto right = readDword(store, kRight))
        settings.SpeedButton5Flat = *right != 0;
    readBound(store, kSettleBound, settings.waits.settle);
    readBound(store, kElementBound, settings.waits.element);
    readBound(store, kPageLoadBound, settings.waits.pageLoad);
}

void checkFiles(SurfwerkSettings& settings, const std::filesystem::path& programFolder,
                const SurfwerkSettings::FileExists& fileExists) {
    for (std::string& file : settings.Makrodatei)
        if (!file.empty() && !fileExists(file))
            file.clear();
    const std::filesystem::path demo = programFolder / SurfwerkSettings::kDemoScript;
    // Only slot 1 falls back to the demo, and only when the demo file exists.
    if (settings.Makrodatei[0].empty() && fileExists(demo))
        settings.Makrodatei[0] = demo.string();
}

} // namespace

SurfwerkSettings SurfwerkSettings::load(RegistryStore& store,
                                        const std::filesystem::path& programFolder,
                                        const FileExists& fileExists) {
    try {
        // Failure here is ignored, and readValues() still tries every value.
        store.createKey(kKey);
    } catch (const std::exception&) {
        // A store that cannot be written may still be read.
    }
    SurfwerkSettings settings;
    readValues(store, settings);
    checkFiles(settings, programFolder, fileExists);
    return settings;
}

void SurfwerkSettings::save(RegistryStore& store, const SurfwerkSettings& settings) {
    quellmar::RegistryNamedValues values;
    for (int slot = 0; slot < kSlots; ++slot)
        values.emplace_back(fileName(slot), settings.Makrodatei[slot]);
    for (int slot = 0; slot < kSlots; ++slot)
        values.emplace_back(intervalName(slot),
                            static_cast<std::uint32_t>(settings.Makrointervall[slot]));
    values.emplace_back(kRight, std::uint32_t{settings.SpeedButton5Flat ? 1u : 0u});
    values.emplace_back(kSettleBound, boundValue(settings.waits.settle));
    values.emplace_back(kElementBound, boundValue(settings.waits.element));
    values.emplace_back(kPageLoadBound, boundValue(settings.waits.pageLoad));
    // All values go to the store in this single call; its IoError reaches the caller.
    store.setValues(kKey, values);
}

} // namespace klickrun
