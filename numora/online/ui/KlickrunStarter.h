#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace numora {

// Starts Klickrun and lets it run on its own: the program with its argument
// vector (no shell, nothing joined into one line), and the password through
// a private hand-over file whose name goes into the child's environment.
class KlickrunStarter {
public:
    // False when the program could not be started; the hand-over file is
    // then removed again.
    static bool start(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments, const std::string& text2);
};

} // namespace numora
