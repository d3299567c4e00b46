/*
 * Splits an address into its lower-cased scheme, its host and whether it carries user info, using
 * the same lenient parsing the browser applies to typed input.
 */
#include "klickrun/browser/QtAddressReader.h"

#include <QUrl>

namespace klickrun {

std::optional<AddressReader::Parts> QtAddressReader::read(std::string_view address) const {
    const QUrl url = QUrl::fromUserInput(
        QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())).trimmed());
    if (!url.isValid())
        return std::nullopt;
    QString host = url.host(QUrl::FullyDecoded).toLower();
    // An IPv6 host is written in brackets, as the binding names it.
    if (host.contains(':'))
        host = QStringLiteral("[") + host + QStringLiteral("]");
    return Parts{url.scheme().toLower().toStdString(), host.toStdString(),
                 !url.userInfo().isEmpty()};
}

const QtAddressReader& QtAddressReader::instance() {
    static const QtAddressReader reader;
    return reader;
}

} // namespace klickrun
