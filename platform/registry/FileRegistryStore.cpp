#include "platform/registry/FileRegistryStore.h"

#include "common/AtomicFile.h"
#include "common/IoError.h"
#include "platform/registry/RegFileLock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quellmar {

namespace {

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir)
        return user->pw_dir;
    return std::filesystem::temp_directory_path();
}

std::filesystem::path withSuffix(std::filesystem::path file, const char* suffix) {
    file += suffix;
    return file;
}

std::string readAll(int descriptor, const std::filesystem::path& file) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count == 0)
            return bytes;
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw IoError::fromErrno(file, "cannot read the settings file");
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

// Stamp is the store's private type; the member functions name it.
template <class Stamp> Stamp stampOf(const struct stat& status) {
    return {true, static_cast<std::uint64_t>(status.st_dev),
            static_cast<std::uint64_t>(status.st_ino), static_cast<std::int64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

// The name AtomicFile gives a temporary of `target`: its name, "~tmp.", and
// eight letters or digits.
bool isTemporaryOf(const std::string& name, const std::filesystem::path& target) {
    const std::string stem = target.filename().string() + "~tmp.";
    constexpr std::size_t kEndingLength = 8;
    if (name.size() != stem.size() + kEndingLength || name.compare(0, stem.size(), stem) != 0)
        return false;
    for (std::size_t i = stem.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

bool isOwnRegularFile(const std::filesystem::path& file) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == ::geteuid();
}

// The store stands in for a hive that only its user can open, and it holds
// what the user typed for the submission portal, so the file is kept private
// whatever the umask; the temporary is private from its creation on.
void writePrivately(const std::filesystem::path& target, std::string_view content) {
    AtomicFile::Options options;
    options.mode = 0600;
    AtomicFile::write(target, content, options);
}

} // namespace

FileRegistryStore::FileRegistryStore(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path FileRegistryStore::defaultFile() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME");
        xdg && std::filesystem::path(xdg).is_absolute())
        base = xdg;
    else
        base = homeFolder() / ".config";
    return base / "Quellmar" / "HKCU.reg";
}

std::filesystem::path FileRegistryStore::damagedCopy() const {
    return withSuffix(file_, ".bad");
}

std::vector<std::string> FileRegistryStore::problems() const {
    hive();
    return cache_->parsed.problems;
}

void FileRegistryStore::createKey(const std::string& key) {
    // Opening an existing key needs no lock and no write, so a read-only file still opens.
    if (hive().keyExists(key))
        return;
    update([&](RegistryHive& fresh) { return fresh.createKey(key); });
}

bool FileRegistryStore::keyExists(const std::string& key) const {
    return hive().keyExists(key);
}

std::optional<RegistryValue> FileRegistryStore::value(const std::string& key,
                                                      const std::string& name) const {
    if (const RegistryValue* stored = hive().value(key, name))
        return *stored;
    return std::nullopt;
}

void FileRegistryStore::setValues(const std::string& key, const RegistryNamedValues& values) {
    update([&](RegistryHive& fresh) {
        bool changed = fresh.createKey(key);
        for (const auto& [name, value] : values)
            changed = fresh.setValue(key, name, value) || changed;
        return changed;
    });
}

bool FileRegistryStore::deleteValue(const std::string& key, const std::string& name) {
    return update([&](RegistryHive& fresh) { return fresh.deleteValue(key, name); });
}

std::vector<std::string> FileRegistryStore::valueNames(const std::string& key) const {
    return hive().valueNames(key);
}

std::vector<std::string> FileRegistryStore::subKeys(const std::string& key) const {
    return hive().subKeys(key);
}

const RegistryHive& FileRegistryStore::hive() const {
    if (!cache_ || cache_->stamp != currentStamp())
        cache_ = readFile();
    return cache_->parsed.hive;
}

FileRegistryStore::Snapshot FileRegistryStore::readFile() const {
    errno = 0;
    const int descriptor = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT)
            return {};
        throw IoError::fromErrno(file_, "cannot open the settings file");
    }
    Snapshot snapshot;
    try {
        struct stat status {};
        if (::fstat(descriptor, &status) != 0)
            throw IoError::fromErrno(file_, "cannot read the settings file");
        snapshot.stamp = stampOf<Stamp>(status);
        snapshot.bytes = readAll(descriptor, file_);
    } catch (...) {
        ::close(descriptor);
        throw;
    }
    ::close(descriptor);
    snapshot.parsed = RegFile::parse(snapshot.bytes);
    for (std::string& problem : snapshot.parsed.problems)
        problem = file_.string() + ", " + problem;
    return snapshot;
}

FileRegistryStore::Stamp FileRegistryStore::currentStamp() const {
    struct stat status {};
    errno = 0;
    if (::stat(file_.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return {};
        throw IoError::fromErrno(file_, "cannot read the settings file");
    }
    return stampOf<Stamp>(status);
}

bool FileRegistryStore::update(const std::function<bool(RegistryHive&)>& change) {
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    if (error)
        throw IoError(file_.parent_path(), "cannot create the folder: " + error.message());
    const RegFileLock lock(withSuffix(file_, ".lock"));
    if (!std::exchange(leftoversRemoved_, true))
        removeLeftoverTemporaries();
    Snapshot snapshot = readFile();
    const bool changed = change(snapshot.parsed.hive);
    if (changed) {
        writeReplacing(snapshot, snapshot.parsed.hive);
        snapshot.bytes.clear();
        snapshot.parsed.problems.clear();
        snapshot.stamp = currentStamp();
    }
    cache_ = std::move(snapshot);
    return changed;
}

void FileRegistryStore::writeReplacing(const Snapshot& old, const RegistryHive& hive) {
    if (!old.parsed.problems.empty())
        writePrivately(damagedCopy(), old.bytes);
    writePrivately(file_, RegFile::format(hive));
}

void FileRegistryStore::removeLeftoverTemporaries() const {
    std::error_code error;
    std::filesystem::directory_iterator entries(file_.parent_path(), error);
    if (error)
        return;
    const std::filesystem::path damaged = damagedCopy();
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if ((isTemporaryOf(name, file_) || isTemporaryOf(name, damaged)) &&
            isOwnRegularFile(entry.path()))
            std::filesystem::remove(entry.path(), error);
    }
}

} // namespace quellmar
