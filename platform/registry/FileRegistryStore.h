#pragma once

#include "common/RegistryStore.h"
#include "platform/registry/RegFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quellmar {

// The registry store kept in one text file in the regedit export format (see
// RegFile), shared by both programs.
//
// Every change takes the lock, re-reads the file, applies itself and replaces
// the file atomically, so two programs writing at once never lose each other's
// values and a crash never leaves half a file. Reads need no lock: they see the
// old or the new file whole, and re-read it only when it has changed.
//
// A damaged file never ends an operation: its unreadable entries read as
// absent, and the next change first copies the file as it was to
// "<file>.bad" (HKCU.reg.bad), so nothing the user had is silently lost.
//
// The file and its damaged copy are readable by their user only, as the hive
// they stand in for is.
//
// One object serves one thread; other objects, in this or another process,
// may work on the same file at the same time.
class FileRegistryStore : public RegistryStore {
public:
    explicit FileRegistryStore(std::filesystem::path file = defaultFile());

    // $XDG_CONFIG_HOME/Quellmar/HKCU.reg; ~/.config stands in for the variable
    // when it is unset or not an absolute path.
    static std::filesystem::path defaultFile();

    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path damagedCopy() const;
    // What could not be read at the last reading, each naming the file and the line.
    std::vector<std::string> problems() const;

    void createKey(const std::string& key) override;
    bool keyExists(const std::string& key) const override;
    std::optional<RegistryValue> value(const std::string& key,
                                       const std::string& name) const override;
    void setValues(const std::string& key, const RegistryNamedValues& values) override;
    bool deleteValue(const std::string& key, const std::string& name) override;
    std::vector<std::string> valueNames(const std::string& key) const override;
    std::vector<std::string> subKeys(const std::string& key) const override;

private:
    // Identifies one version of the file: a replaced file has a new inode.
    struct Stamp {
        bool exists = false;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Snapshot {
        Stamp stamp;
        std::string bytes;
        RegFile::Parsed parsed;
    };

    const RegistryHive& hive() const;
    Snapshot readFile() const;
    Stamp currentStamp() const;
    // Runs `change` on the freshly read hive under the lock; writes when it says it changed.
    bool update(const std::function<bool(RegistryHive&)>& change);
    void writeReplacing(const Snapshot& old, const RegistryHive& hive);
    // Removes the temporaries that a writer killed between creating and
    // renaming them left beside the file (and beside its damaged copy): only
    // regular files of this user whose names our writes give. Runs under the
    // lock, when no other writer of the file can be between those steps.
    void removeLeftoverTemporaries() const;

    std::filesystem::path file_;
    mutable std::optional<Snapshot> cache_;
    bool leftoversRemoved_ = false;
};

} // namespace quellmar
