/*
 * Proposes a lucky number, then turns the user's answer into a generator seed and a status text
 * that puts the number between two message-table lines.
 */
#include "numora/generator/Glueckszahl.h"

#include "numora/slip/CellValidation.h"
#include "numora/generator/RandomGenerator.h"
#include "numora/texts/MessageTable.h"

#include <cstdint>

namespace numora {

namespace {

constexpr int kProposalBelow = 99999;
constexpr int kGlueckszahlLine = 22;
constexpr int kGesetztLine = 23;

} // namespace

int Glueckszahl::proposal(RandomGenerator& random) {
    return random.below(kProposalBelow);
}

std::optional<std::string> Glueckszahl::apply(const std::string& answer, RandomGenerator& random,
                                              const MessageTable& messages) {
    const std::optional<int> number = CellValidation::parseInteger(answer);
    if (!number) {
        // A bad answer replaces any earlier seed with the clock, so the next calculation cannot be
        // repeated.
        random.reseedFromClock();
        return std::nullopt;
    }
    // A negative number wraps in the cast; -1 seeds the generator with 4294967295.
    random.setSeed(static_cast<std::uint32_t>(*number));
    return messages.Meldung(kGlueckszahlLine) + std::to_string(*number) +
           messages.Meldung(kGesetztLine);
}

} // namespace numora
