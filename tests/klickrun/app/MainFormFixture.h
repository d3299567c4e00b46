#pragma once

#include "klickrun/app/AddressBox.h"
#include "klickrun/app/BottomBar.h"
#include "klickrun/app/ScriptPanel.h"
#include "klickrun/app/TMainForm.h"
#include "klickrun/browser/PageCompletion.h"
#include "klickrun/browser/WebPage.h"
#include "klickrun/script/Interpreter.h"
#include "platform/input/SyntheticInputDevice.h"
#include "support/FakeRegistryStore.h"
#include "support/ModalHandler.h"
#include "support/StaticSiteServer.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>
#include <functional>
#include <memory>

static void disableWebEngineSandbox() {
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Each test builds a window of its own. Under Xvfb the OpenGL scene graph
    // of every window after the first draws a page that animates at every
    // frame (a pulsing or running button) so eagerly that the page's process
    // answers nothing for half a minute: its load never ends in time. The
    // software scene graph draws the same pages in any order.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}
Q_CONSTRUCTOR_FUNCTION(disableWebEngineSandbox)

namespace testsupport {

// The main window of Klickrun as the program builds it, in a program folder
// of its own, over the local test site on 127.0.0.1.
struct MainFormFixture {
    static constexpr int kWaitMs = 20000;

    TempFolder folder;
    // Test.qks and the script's relative files go to the current folder.
    struct CurrentFolder {
        QString previous = QDir::currentPath();
        explicit CurrentFolder(const TempFolder& folder) {
            QDir::setCurrent(QString::fromStdString(folder.path().string()));
        }
        ~CurrentFolder() { QDir::setCurrent(previous); }
    } current{folder};
    FakeRegistryStore settings;
    quellmar::SyntheticInputDevice input;
    StaticSiteServer site{QUELLMAR_TEST_DATA_DIR "/klickrun-site"};
    std::unique_ptr<klickrun::TMainForm> window;

    // `beforeShow` attaches what the program attaches before the window shows.
    explicit MainFormFixture(const QStringList& commandLine = {},
                             const std::function<void(klickrun::TMainForm&)>& beforeShow = {}) {
        window = std::make_unique<klickrun::TMainForm>(
            klickrun::TMainForm::Parts{folder.path(), settings, input, ','});
        window->setCommandLine(commandLine);
        if (beforeShow)
            beforeShow(*window);
        window->show();
        // The command line is evaluated right after the first show.
        QTest::qWaitFor([this] { return window->commandLineDone(); }, kWaitMs);
    }

    klickrun::Interpreter& engine() { return window->interpreter(); }
    QPushButton* testButton() { return window->scriptPanel().Button5(); }
    bool running() { return !window->bar().BitBtn2->isEnabled(); }
    QStringList editorLines() { return window->scriptPanel().Memo1()->toPlainText().split('\n'); }

    // Puts `lines` into the editor and runs them with the Test button.
    void runLines(const QStringList& lines) {
        window->scriptPanel().Memo1()->setPlainText(lines.join('\n'));
        testButton()->click();
    }
    bool waitForRunEnd(int ms = kWaitMs) {
        return QTest::qWaitFor([this] { return !running(); }, ms);
    }
    bool waitForStatus(const QString& text, int ms = kWaitMs) {
        return QTest::qWaitFor([&] { return window->statusText() == text; }, ms);
    }
    bool loadPage(const QString& path) {
        QSignalSpy complete(&window->completion(), &klickrun::PageCompletion::complete);
        window->Browser()->setUrl(QUrl(site.url(path)));
        return complete.wait(kWaitMs);
    }
    // From now on every modal window is closed as soon as it shows; the
    // texts of message boxes are kept in `modalTexts`.
    void closeModals() { modalCloser.start(); }
    testsupport::ModalAnswerer modalCloser{"a window the test closes", [this](QWidget* modal) {
                                               if (auto* box = qobject_cast<QMessageBox*>(modal))
                                                   modalTexts << box->text();
                                               modal->close();
                                           }};
    QStringList modalTexts;
};

} // namespace testsupport
