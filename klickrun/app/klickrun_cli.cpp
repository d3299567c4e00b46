/*
 * Starts the command-line tool. A first argument "run" goes to HeadlessRun when that is compiled
 * in. Otherwise the user's decimal separator is read and the remaining arguments go to
 * KlickrunCli.
 */
#include "klickrun/app/KlickrunCli.h"
#ifdef QUELLMAR_HEADLESS_RUN
#include "klickrun/app/HeadlessRun.h"
#endif

#include <clocale>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
#ifdef QUELLMAR_HEADLESS_RUN
    // The browser brings Qt: only this command starts it.
    if (argc >= 2 && std::string(argv[1]) == "run")
        return klickrun::HeadlessRun::main(argc, argv, std::cout, std::cerr);
#endif
    std::setlocale(LC_NUMERIC, "");
    const std::lconv* numeric = std::localeconv();
    const char separator = numeric && numeric->decimal_point && numeric->decimal_point[0]
                               ? numeric->decimal_point[0]
                               : '.';
    // Numeric formatting returns to "C" once the separator is taken, so C library number reading
    // and printing use '.'.
    std::setlocale(LC_NUMERIC, "C");
    klickrun::KlickrunCli cli(std::cout, std::cerr, separator);
    return cli.run(std::vector<std::string>(argv + 1, argv + argc));
}
