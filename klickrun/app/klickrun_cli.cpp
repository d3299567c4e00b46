#include "klickrun/app/KlickrunCli.h"

#include <clocale>
#include <iostream>

int main(int argc, char** argv) {
    std::setlocale(LC_NUMERIC, "");
    const std::lconv* numeric = std::localeconv();
    const char separator = numeric && numeric->decimal_point && numeric->decimal_point[0]
                               ? numeric->decimal_point[0]
                               : '.';
    std::setlocale(LC_NUMERIC, "C");
    klickrun::KlickrunCli cli(std::cout, std::cerr, separator);
    return cli.run(std::vector<std::string>(argv + 1, argv + argc));
}
