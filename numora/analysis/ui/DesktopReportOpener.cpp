#include "numora/analysis/ui/DesktopReportOpener.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace numora {

namespace {

constexpr int kQueryMilliseconds = 5000;

// Whether the desktop names an application for `mimeType`; yes when it
// cannot be asked, so that xdg-open may still find one of its own.
bool applicationFor(const QString& mimeType) {
    const QString query = QStandardPaths::findExecutable("xdg-mime");
    if (query.isEmpty())
        return true;
    QProcess process;
    process.start(query, {"query", "default", mimeType});
    if (!process.waitForFinished(kQueryMilliseconds)) {
        process.kill();
        process.waitForFinished(kQueryMilliseconds);
        return true;
    }
    return !process.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool DesktopReportOpener::open(const std::filesystem::path& report) {
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    const QString file = QString::fromStdString(std::filesystem::absolute(report).string());
    if (opener.isEmpty() || !applicationFor(QMimeDatabase().mimeTypeForFile(file).name()))
        return false;
    // An argument vector and a path: the name is never read as a command or an option.
    return QProcess::startDetached(opener, {file});
}

} // namespace numora
