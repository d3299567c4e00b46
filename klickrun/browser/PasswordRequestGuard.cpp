/*
 * Blocks any request whose encoded address the check refuses and emits the refusal text; an empty
 * answer lets the request through.
 */
#include "klickrun/browser/PasswordRequestGuard.h"

namespace klickrun {

void PasswordRequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info) {
    const std::optional<std::string> refusal = check_(info.requestUrl().toEncoded().toStdString());
    if (!refusal)
        return;
    info.block(true);
    emit requestRefused(QString::fromStdString(*refusal));
}

} // namespace klickrun
