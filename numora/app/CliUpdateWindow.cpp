/*
 * Prints each finished request as a tab-separated line and flushes it, so the output keeps pace
 * with a running update.
 */
#include "numora/app/CliUpdateWindow.h"

#include "numora/draws/DayCount.h"

#include <ostream>

namespace numora {

void CliUpdateWindow::requestDone(int day, int statusCode, const std::string& statusText,
                                  std::size_t stored) {
    out_ << DayCount::format(day) << "\t" << statusCode << " " << statusText << "\t" << stored
         << "\n"
         << std::flush;
}

} // namespace numora
