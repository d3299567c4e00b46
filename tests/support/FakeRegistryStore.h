/*
 * Holds registry keys in one flat map keyed by their full backslash-separated path. One leading
 * backslash is dropped, so "\A" and "A" are the same key. setValues creates its key, then writes
 * the values in map order and can stop with an IoError at failOnWriting. subKeys derives the
 * children of a key from these stored paths.
 */
#pragma once

#include "common/IoError.h"
#include "common/RegistryStore.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The registry store in memory for core tests. Names match exactly; a write
// of one chosen value name can be made to fail as a full disk would.
class FakeRegistryStore : public quellmar::RegistryStore {
public:
    // Writing this value throws IoError; the values before it in the same call stay written.
    std::optional<std::string> failOnWriting;
    // Since setValues calls createKey first, this also makes every setValues throw before it
    // writes anything.
    bool failToCreateKeys = false;

    void createKey(const std::string& key) override {
        if (failToCreateKeys)
            throw quellmar::IoError(key, "the key cannot be created");
        // operator[] adds an empty value map, and leaves a key that already exists unchanged.
        keys_[plain(key)];
    }
    bool keyExists(const std::string& key) const override { return keys_.count(plain(key)) > 0; }
    std::optional<quellmar::RegistryValue> value(const std::string& key,
                                                 const std::string& name) const override {
        const auto found = keys_.find(plain(key));
        if (found == keys_.end() || found->second.count(name) == 0)
            return std::nullopt;
        return found->second.at(name);
    }
    void setValues(const std::string& key, const quellmar::RegistryNamedValues& values) override {
        createKey(key);
        for (const auto& [name, stored] : values) {
            // An unset optional never equals a name, so no write fails then.
            if (failOnWriting == name)
                throw quellmar::IoError(key, "cannot write " + name);
            keys_[plain(key)][name] = stored;
        }
    }
    bool deleteValue(const std::string& key, const std::string& name) override {
        const auto found = keys_.find(plain(key));
        return found != keys_.end() && found->second.erase(name) > 0;
    }
    std::vector<std::string> valueNames(const std::string& key) const override {
        std::vector<std::string> names;
        if (const auto found = keys_.find(plain(key)); found != keys_.end())
            for (const auto& entry : found->second)
                names.push_back(entry.first);
        return names;
    }
    std::vector<std::string> subKeys(const std::string& key) const override {
        // For key "A\B" the prefix is "A\B\": stored "A\B\C" yields "C", and "A\B\C\D" is skipped
        // because it has a further backslash. Only keys that were created themselves are listed,
        // and an empty key lists the top-level keys.
        const std::string prefix = plain(key).empty() ? "" : plain(key) + "\\";
        std::vector<std::string> names;
        for (const auto& entry : keys_) {
            const std::string& path = entry.first;
            if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
                path.find('\\', prefix.size()) == std::string::npos)
                names.push_back(path.substr(prefix.size()));
        }
        return names;
    }

private:
    static std::string plain(const std::string& key) {
        // Only one leading backslash is removed.
        return !key.empty() && key.front() == '\\' ? key.substr(1) : key;
    }

    // Ordered maps, so value and subkey names come out sorted.
    std::map<std::string, std::map<std::string, quellmar::RegistryValue>> keys_;
};

} // namespace testsupport
