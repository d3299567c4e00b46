/*
 * Hands the arguments to runKlickrun and returns its result.
 */
#include "klickrun/app/KlickrunApplication.h"

int main(int argc, char** argv) { return klickrun::runKlickrun(argc, argv); }
