#include "InputTestWindow.h"
#include "platform/input/SyntheticInputDevice.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

using quellmar::InputButton;
using quellmar::InputPoint;
using quellmar::SyntheticInputDevice;

namespace {

// A button over the top half and a text field over the bottom half; both
// report through the title.
constexpr auto kPage = R"(<!DOCTYPE html><html><head><title>bereit</title><style>
  body { margin: 0 } button, input { display: block; width: 400px; height: 100px }
</style></head><body>
  <button onclick="document.title = 'geklickt'">Los</button>
  <input onfocus="document.title = 'Fokus'" oninput="document.title = 'Feld: ' + this.value">
</body></html>)";

} // namespace

// Web pages take synthetic input only through the view's focus proxy.
class SyntheticWebClickTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        view_ = std::make_unique<QWebEngineView>();
        view_->setGeometry(50, 60, 400, 260);
        QSignalSpy loaded(view_.get(), &QWebEngineView::loadFinished);
        view_->setHtml(kPage);
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
        QVERIFY(loaded.wait(20000));
        QCOMPARE(loaded.front().front().toBool(), true);
    }
    void cleanup() { view_.reset(); }

    void clickReachesTheButtonOfThePage() {
        SyntheticInputDevice device;
        device.click(pagePoint(200, 50), InputButton::Left,
                     [] { QCoreApplication::processEvents(); });
        QTRY_COMPARE_WITH_TIMEOUT(view_->title(), QString("geklickt"), 10000);
    }

    void typedTextArrivesInTheFormField() {
        SyntheticInputDevice device;
        device.click(pagePoint(200, 150), InputButton::Left,
                     [] { QCoreApplication::processEvents(); });
        // The page moves its focus in its own process; keys before that are lost.
        QTRY_COMPARE_WITH_TIMEOUT(view_->title(), QString("Fokus"), 10000);
        testsupport::typeText(device, U"Ab1!");
        QTRY_COMPARE_WITH_TIMEOUT(view_->title(), QString("Feld: Ab1!"), 10000);
    }

private:
    InputPoint pagePoint(int x, int y) const {
        const QPoint global = view_->mapToGlobal(QPoint(x, y));
        return {global.x(), global.y()};
    }

    std::unique_ptr<QWebEngineView> view_;
};

QTEST_MAIN(SyntheticWebClickTest)
#include "SyntheticWebClickTest.moc"
