#pragma once

#include "common/RegistryStore.h"
#include "klickrun/script/WaitBounds.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace klickrun {

// Klickrun's values in the per-user store, read at start and written at close:
//   "Makro1Datei".."Makro6Datei"  string  script file of scheduler slot 1..6
//   "Makro1".."Makro6"            DWORD   interval of slot 1..6 in minutes
//   "RIGHT"                       DWORD   1: SpeedButton5 flat (left-button clicks)
//   "WartegrenzeRuhe"             DWORD   ms a page may take to settle before a line
//   "WartegrenzeElement"          DWORD   ms a missing form, frame or element is waited for
//   "WartegrenzeLaden"            DWORD   ms a page may take to load during a run
// A fresh object holds the defaults.
struct SurfwerkSettings {
    static constexpr const char* kKey = "\\SOFTWARE\\Quellmar\\Surfwerk";
    static constexpr const char* kDemoScript = "Demo.qks";
    static constexpr int kSlots = 6;
    // The interval up-downs' range.
    static constexpr int kMinimumInterval = 2;
    static constexpr int kMaximumInterval = 480;

    using FileExists = std::function<bool(const std::filesystem::path&)>;

    // Slot n is element n - 1. An empty file means the slot never runs.
    std::array<std::string, kSlots> Makrodatei;
    std::array<int, kSlots> Makrointervall{2, 2, 2, 2, 2, 2};
    // Flat SpeedButton5 means `Linkshaender` off: scripted clicks use the left button.
    bool SpeedButton5Flat = true;
    // The waits every run starts with; 0 turns one off.
    WaitBounds waits = WaitBounds::programDefaults();
    static constexpr std::uint32_t kLongestWaitMs = 86'400'000;

    // Reads the values (creating the key when missing). An absent value, or
    // one of another type, keeps its default; an interval is held in the
    // up-downs' range. Afterwards a slot file that does not exist is cleared,
    // and an empty slot 1 gets "Demo.qks" in `programFolder` when that exists.
    // Never throws: a store that cannot be read or written gives the defaults.
    static SurfwerkSettings load(quellmar::RegistryStore& store,
                                 const std::filesystem::path& programFolder,
                                 const FileExists& fileExists);

    // Writes all values in one step. Throws quellmar::IoError when the store
    // cannot be written, for the caller to report.
    static void save(quellmar::RegistryStore& store, const SurfwerkSettings& settings);

    friend bool operator==(const SurfwerkSettings&, const SurfwerkSettings&) = default;
};

} // namespace klickrun
