#pragma once

#include "klickrun/script/ScriptVariables.h"

#include <QObject>
#include <string>
#include <vector>

namespace quellmar {
class DataExchange;
} // namespace quellmar

namespace klickrun {

class TMainForm;

// Ties the script variables to the data-exchange items of the same names:
// every variable a command publishes becomes its item's text, and clients
// are told. Values preset on the command line are not published, so they
// reach the items only when a command sets them.
class DataExchangeBinding : public QObject {
    Q_OBJECT

public:
    DataExchangeBinding(TMainForm& window, quellmar::DataExchange& exchange);

    // The items, named after the variables.
    static std::vector<std::string> itemNames();
    static std::string itemName(Variable variable);

private:
    // The status panel says when the items are not under the program's own name.
    void reportServiceName(TMainForm& window);

    quellmar::DataExchange& exchange_;
};

} // namespace klickrun
