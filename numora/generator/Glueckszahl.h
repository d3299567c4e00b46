#pragma once

#include <optional>
#include <string>

namespace numora {

class MessageTable;
class RandomGenerator;

// The lucky number (SpeedButton13): the user's number becomes the seed of the
// random generator, so that the next calculation, and the row editor's
// random draws until then, can be had again.
class Glueckszahl {
public:
    // The input box's default: a number from 0 to 99998.
    static int proposal(RandomGenerator& random);
    // A number seeds the generator and gives the status text ("Glückszahl
    // 4711 gesetzt"); any other answer reseeds it from the clock and gives
    // nothing. The range the input box names is not enforced.
    static std::optional<std::string> apply(const std::string& answer, RandomGenerator& random,
                                            const MessageTable& messages);
};

} // namespace numora
