/*
 * Forwards each variable the main window publishes to the data exchange, as the text of the item
 * with that variable's name, and says in the window's status when the items are served under
 * another name or not at all.
 */
#include "klickrun/app/DataExchangeBinding.h"

#include "klickrun/app/TMainForm.h"
#include "platform/dataexchange/DataExchange.h"

namespace klickrun {

DataExchangeBinding::DataExchangeBinding(TMainForm& window, quellmar::DataExchange& exchange)
    : exchange_(exchange) {
    connect(&window, &TMainForm::variablePublished, this,
            [this](Variable variable, const QString& text) {
                exchange_.publish(itemName(variable), text.toStdString());
            });
    reportServiceName(window);
}

std::vector<std::string> DataExchangeBinding::itemNames() {
    return {"TEXT1", "TEXT2", "ZAHL1", "ZAHL2"};
}

std::string DataExchangeBinding::itemName(Variable variable) {
    return variableName(variable);
}

// Instance 1 is the usual case and leaves the status alone; 0 means no service, and 2 or more a
// numbered name.
void DataExchangeBinding::reportServiceName(TMainForm& window) {
    // A second Klickrun on the bus serves its items under a numbered name.
    if (exchange_.instance() > 1)
        window.status("Datenaustausch unter " + exchange_.serviceName());
    else if (exchange_.instance() == 0)
        window.status("Kein Datenaustausch: " + exchange_.failure());
}

} // namespace klickrun
