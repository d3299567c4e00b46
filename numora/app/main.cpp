/*
 * Entry point of the window program; all the work happens in runNumora.
 */
#include "numora/shell/ui/NumoraApplication.h"

int main(int argc, char** argv) { return numora::runNumora(argc, argv); }
