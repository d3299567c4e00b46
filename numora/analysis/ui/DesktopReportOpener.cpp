#include "numora/analysis/ui/DesktopReportOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace numora {

void DesktopReportOpener::open(const std::filesystem::path& report) {
    // A local file URL: the name is never read as a command or an option.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(report.string())));
}

} // namespace numora
