/*
 * Tests DesktopReportOpener where PATH holds only a temporary folder, so its xdg-mime and xdg-open
 * are small shell scripts the tests write. A script that runs leaves a marker file named after
 * itself plus ".ran", so the test sees whether xdg-open ran and with which argument. init empties
 * the folder, creates an empty Test.rtf there and replaces PATH; cleanup restores PATH.
 */
#include "numora/analysis/ui/DesktopReportOpener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The desktop's tools stand in as small scripts in a folder that is the
// whole search path of the test.
class DesktopReportOpenerTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir tools_;
    QByteArray savedPath_;

    void writeScript(const QString& name, const QByteArray& body) {
        QFile script(tools_.filePath(name));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + body);
        script.close();
        // Only the owner's execute bit is set, which is enough for the test's own process to run
        // the script.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    std::filesystem::path report() const {
        return tools_.filePath("Test.rtf").toStdString();
    }

private slots:
    void init() {
        savedPath_ = qgetenv("PATH");
        // Removing and recreating the folder clears the scripts and markers that an earlier test
        // left behind.
        QDir(tools_.path()).removeRecursively();
        QDir().mkpath(tools_.path());
        QFile file(QString::fromStdString(report().string()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        qputenv("PATH", tools_.path().toLocal8Bit());
    }
    void cleanup() { qputenv("PATH", savedPath_); }

    void withoutXdgOpenNoProgramIsFound() {
        QVERIFY(!numora::DesktopReportOpener().open(report()));
    }

    void withoutAnApplicationForTheTypeNoProgramIsFound() {
        writeScript("xdg-mime", "exit 0\n");
        // xdg-mime prints no application, so the opener must refuse without ever running xdg-open,
        // which the missing marker shows.
        writeScript("xdg-open", "touch \"$0.ran\"\n");
        QVERIFY(!numora::DesktopReportOpener().open(report()));
        QVERIFY(!QFile::exists(tools_.filePath("xdg-open.ran")));
    }

    void anApplicationForTheTypeOpensTheReport() {
        writeScript("xdg-mime", "echo viewer.desktop\n");
        writeScript("xdg-open", "printf %s \"$1\" > \"$0.ran\"\n");
        QVERIFY(numora::DesktopReportOpener().open(report()));
        const auto ran = [this] {
            QFile file(tools_.filePath("xdg-open.ran"));
            return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll())
                                                  : QString();
        };
        // Polls for up to 20 seconds because the script may write its marker after open has
        // already returned.
        QTRY_COMPARE_WITH_TIMEOUT(ran(), QString::fromStdString(report().string()), 20000);
    }
};

QTEST_GUILESS_MAIN(DesktopReportOpenerTest)
#include "DesktopReportOpenerTest.moc"
