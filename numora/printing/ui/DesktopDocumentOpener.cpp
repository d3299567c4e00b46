#include "numora/printing/ui/DesktopDocumentOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace numora {

void DesktopDocumentOpener::open(const std::filesystem::path& file) {
    // A local file URL: the name is never read as a command or an option.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

} // namespace numora
