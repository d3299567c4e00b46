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
    // Klickrun takes the hand-over file at its start; one that is still there
    // after this long was never taken and would keep the password in clear.
    static constexpr int kHandOverWaitMs = 30000;

    // False when the program could not be started; the hand-over file is
    // then removed again, else after kHandOverWaitMs unless it was taken.
    static bool start(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments, const std::string& text2);
    // Removes `file` after `waitMs`, or when Numora ends sooner, when it is still there.
    static void removeUntaken(const std::filesystem::path& file, int waitMs = kHandOverWaitMs);
};

} // namespace numora
