#include "numora/app/NumoraCli.h"
#include "numora/shell/Einstellungen.h"
#include "platform/ProgramFolder.h"
#include "platform/registry/FileRegistryStore.h"

#include <iostream>
#include <memory>

#ifdef NUMORA_CLI_HTTP
#include "platform/http/QtHttpClient.h"

#include <QCoreApplication>
#endif

int main(int argc, char** argv) {
    quellmar::HttpClient* http = nullptr;
#ifdef NUMORA_CLI_HTTP
    // The HTTP client runs its requests in a local Qt event loop.
    QCoreApplication application(argc, argv);
    quellmar::QtHttpClient client;
    http = &client;
#endif
    const quellmar::FileRegistryStore settings(quellmar::FileRegistryStore::defaultFile());
    numora::NumoraCli cli(std::cout, std::cerr, quellmar::ProgramFolder::resolve("Numora"), http,
                          numora::ZiehungsServerLesen(settings));
    cli.setUpdateSource(numora::ZiehungsquelleLesen(settings) ==
                            numora::FensterEinstellungen::Ziehungsquelle::Archiv,
                        numora::ZiehungsArchiveLesen(settings));
    return cli.run(std::vector<std::string>(argv + 1, argv + argc));
}
