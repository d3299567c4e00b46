#include "numora/app/NumoraCli.h"
#include "platform/ProgramFolder.h"

#include <iostream>

int main(int argc, char** argv) {
    numora::NumoraCli cli(std::cout, std::cerr, quellmar::ProgramFolder::resolve("Numora"));
    return cli.run(std::vector<std::string>(argv + 1, argv + argc));
}
