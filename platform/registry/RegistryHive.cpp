/*
 * Keeps every key in one map indexed by its path with ASCII letters lowered, each entry holding
 * the spelling first given and its values in insertion order. All lookups pass through
 * normalisedKey and that folding, so "Software\\a" and "SOFTWARE\a" meet the same key. Making a
 * key also makes each missing ancestor and the root, so the map never holds a key without its
 * parent, and since a parent's path is a prefix of its child's, map order puts parents first.
 */
#include "platform/registry/RegistryHive.h"

#include <algorithm>
#include <stdexcept>

namespace quellmar {

namespace {

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only A–Z are lowered; any other byte, including those of UTF-8 text, stays, so the folded path
// has the same length as the original.
std::string folded(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
    return out;
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

std::string RegistryHive::normalisedKey(std::string_view key) {
    if (key.find_first_of("\r\n") != std::string_view::npos)
        throw std::invalid_argument("registry key path with a line break");
    std::string out;
    std::size_t levels = 0;
    std::size_t start = 0;
    // The `<=` lets a last level with no trailing backslash be taken; empty levels from leading,
    // trailing or doubled backslashes are skipped, so "a\\\b" gives "a\b" at two levels.
    while (start <= key.size()) {
        std::size_t end = key.find('\\', start);
        if (end == std::string_view::npos)
            end = key.size();
        if (end > start) {
            // Every level is a key of its own holding the whole path, so the
            // memory grows with the square of the depth; no program nests deep.
            if (++levels > kMaxDepth)
                throw std::invalid_argument("registry key deeper than " +
                                            std::to_string(kMaxDepth) + " levels");
            if (!out.empty())
                out += '\\';
            out += key.substr(start, end - start);
        }
        start = end + 1;
    }
    return out;
}

bool RegistryHive::createKey(std::string_view key) {
    bool created = false;
    obtain(normalisedKey(key), created);
    return created;
}

bool RegistryHive::setValue(std::string_view key, const std::string& name,
                            const RegistryValue& value) {
    if (name.find_first_of("\r\n") != std::string::npos)
        throw std::invalid_argument("registry value name with a line break");
    bool changed = false;
    Key& target = obtain(normalisedKey(key), changed);
    for (auto& [storedName, storedValue] : target.values) {
        if (!sameName(storedName, name))
            continue;
        // An equal value changes nothing; a replaced value keeps the name's first spelling.
        if (storedValue == value)
            return changed;
        storedValue = value;
        return true;
    }
    target.values.emplace_back(name, value);
    return true;
}

// The key is never created here, and it stays even when its last value goes.
bool RegistryHive::deleteValue(std::string_view key, std::string_view name) {
    const auto found = keys_.find(folded(normalisedKey(key)));
    if (found == keys_.end())
        return false;
    auto& values = found->second.values;
    const auto stored = std::find_if(values.begin(), values.end(), [&](const auto& entry) {
        return sameName(entry.first, name);
    });
    if (stored == values.end())
        return false;
    values.erase(stored);
    return true;
}

bool RegistryHive::keyExists(std::string_view key) const {
    return find(key) != nullptr;
}

const RegistryValue* RegistryHive::value(std::string_view key, std::string_view name) const {
    const Key* stored = find(key);
    if (!stored)
        return nullptr;
    for (const auto& [storedName, storedValue] : stored->values)
        if (sameName(storedName, name))
            return &storedValue;
    return nullptr;
}

std::vector<std::string> RegistryHive::valueNames(std::string_view key) const {
    std::vector<std::string> names;
    if (const Key* stored = find(key))
        for (const auto& entry : stored->values)
            names.push_back(entry.first);
    return names;
}

std::vector<std::string> RegistryHive::subKeys(std::string_view key) const {
    // Both sides are folded, so the cut below returns the child's stored spelling: parent
    // "software" and stored "SOFTWARE\Quellmar" give "Quellmar".
    const std::string parent = folded(normalisedKey(key));
    std::vector<std::string> names;
    for (const auto& [foldedPath, stored] : keys_) {
        // The root entry "" is no one's child; for the root as parent, every path without a
        // backslash matches and is returned whole.
        if (foldedPath.empty() || parentOf(foldedPath) != parent)
            continue;
        names.push_back(parent.empty() ? stored.path : stored.path.substr(parent.size() + 1));
    }
    return names;
}

std::vector<const RegistryHive::Key*> RegistryHive::keys() const {
    std::vector<const Key*> all;
    for (const auto& entry : keys_)
        all.push_back(&entry.second);
    return all;
}

// Throws std::invalid_argument like normalisedKey, even from the const queries.
const RegistryHive::Key* RegistryHive::find(std::string_view key) const {
    const std::string path = normalisedKey(key);
    // The root always exists: an empty hive answers with a static key without values, so
    // keyExists("") is true.
    if (path.empty() && keys_.find(path) == keys_.end()) {
        static const Key root;
        return &root;
    }
    const auto found = keys_.find(folded(path));
    return found == keys_.end() ? nullptr : &found->second;
}

// With "a" present and "a\b\c" asked, `missing` becomes "a\b\c", "a\b", and they are inserted
// farthest first, each with the spelling of the request.
RegistryHive::Key& RegistryHive::obtain(const std::string& normalised, bool& created) {
    if (const auto found = keys_.find(folded(normalised)); found != keys_.end())
        return found->second;
    // The missing ancestors, nearest first; a loop, so the depth of a key
    // never costs stack.
    std::vector<std::string> missing{normalised};
    for (std::string parent = parentOf(normalised);
         !parent.empty() && keys_.find(folded(parent)) == keys_.end(); parent = parentOf(parent))
        missing.push_back(parent);
    if (keys_.find(std::string()) == keys_.end())
        keys_.emplace(std::string(), Key{std::string(), {}});
    Key* key = nullptr;
    for (auto path = missing.rbegin(); path != missing.rend(); ++path)
        key = &keys_.emplace(folded(*path), Key{*path, {}}).first->second;
    // Keeps a change the caller already recorded; asking only for the root is never reported as a
    // change, even when it was just inserted.
    created = created || !normalised.empty();
    return *key;
}

} // namespace quellmar
