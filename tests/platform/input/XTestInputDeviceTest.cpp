#include "platform/input/XTestInputDevice.h"

#include "InputTestWindow.h"
#include "platform/input/InputDeviceFactory.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using quellmar::InputButton;
using quellmar::InputPoint;
using quellmar::XTestInputDevice;
using testsupport::InputTestWindow;

// Clicks and keys through a real X server (xvfb): the events take the
// server's way into the window, as a user's would.
class XTestInputDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("no X server (DISPLAY is not set)");
        device_ = XTestInputDevice::open();
        if (!device_)
            QSKIP("the X server has no XTest extension");
    }

    void init() {
        window_ = std::make_unique<InputTestWindow>();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void factoryPicksXTestOnAnXServer() {
        QVERIFY(dynamic_cast<XTestInputDevice*>(quellmar::makeInputDevice().get()));
    }

    void clickPressesTheButtonAndMovesTheCursor() {
        QSignalSpy clicked(window_->button, &QPushButton::clicked);
        int hookCalls = 0;
        const InputPoint point = window_->centreOf(window_->button);
        device_->click(point, InputButton::Left, [&] { ++hookCalls; });
        QCOMPARE(hookCalls, 1);
        QTRY_COMPARE(clicked.count(), 1);
        QCOMPARE(device_->cursorPosition(), point);
    }

    void rightClickReachesTheWidgetAtThePoint() {
        const QPoint inside(17, 23);
        const QPoint global = window_->pressField->mapToGlobal(inside);
        device_->click({global.x(), global.y()}, InputButton::Right, {});
        QTRY_COMPARE(window_->pressedButtons.size(), std::size_t(1));
        QCOMPARE(window_->pressedButtons.front(), Qt::RightButton);
        QCOMPARE(window_->pressedAt.front(), inside);
    }

    void typedKeysArriveInTheClickedField() {
        device_->click(window_->centreOf(window_->edit), InputButton::Left, {});
        QTRY_VERIFY(window_->edit->hasFocus());
        testsupport::typeText(*device_, U"Hallo, Welt! a+b=3 (x_y)");
        QTRY_COMPARE(window_->edit->text(), QString("Hallo, Welt! a+b=3 (x_y)"));
        device_->key(true, 0x08);
        device_->key(false, 0x08);
        QTRY_COMPARE(window_->edit->text(), QString("Hallo, Welt! a+b=3 (x_y"));
    }

    // The server answers for the whole screen, also where no window of the
    // program lies: the button is seen while it is held and not after.
    void pointerStateShowsTheHeldLeftButtonAnywhere() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const InputPoint outside{screen.right() - 3, screen.bottom() - 3};
        QVERIFY(!window_->frameGeometry().contains(QPoint(outside.x, outside.y)));
        quellmar::PointerState held;
        device_->click(outside, InputButton::Left, [&] { held = device_->pointerState(); });
        QCOMPARE(held, (quellmar::PointerState{outside, true}));
        QCOMPARE(device_->pointerState(), (quellmar::PointerState{outside, false}));
        device_->click(outside, InputButton::Right, [&] { held = device_->pointerState(); });
        QVERIFY(!held.leftButtonDown);
    }

    // The server's layout decides; xvfb starts with the US layout.
    void keyScanReadsTheServersLayout() {
        QCOMPARE(device_->keyScan(U'a'), std::optional<int>(0x41));
        QCOMPARE(device_->keyScan(U'A'), std::optional<int>(0x141));
        QCOMPARE(device_->keyScan(std::string_view("1")), std::optional<int>(0x31));
        QCOMPARE(device_->keyScan(U'\r'), std::optional<int>(0x0D));
        QCOMPARE(device_->keyScan(U'\u263A'), std::optional<int>());
    }

private:
    std::unique_ptr<XTestInputDevice> device_;
    std::unique_ptr<InputTestWindow> window_;
};

int main(int argc, char** argv) {
    // Without an X server the xcb platform cannot start; the tests then skip.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    XTestInputDeviceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "XTestInputDeviceTest.moc"
