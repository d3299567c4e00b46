/*
 * Exercises SyntheticInputDevice against an InputTestWindow created and shown before each test and
 * destroyed after it, so recorded presses and field text never carry over from one test to the
 * next. Clicks are aimed at global points from centreOf or mapToGlobal, and the results are read
 * from the widgets' own state and the window's recorded presses. Keys go in through typeText or
 * key(down, code) with the script's virtual-key codes.
 */
#include "platform/input/SyntheticInputDevice.h"

#include "InputTestWindow.h"
#include "platform/input/InputDeviceFactory.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using quellmar::InputButton;
using quellmar::InputPoint;
using quellmar::SyntheticInputDevice;
using testsupport::InputTestWindow;

// Clicks and keys made up inside the program, on the offscreen platform.
class SyntheticInputDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = std::make_unique<InputTestWindow>();
        window_->show();
        // Waiting for exposure ensures the widgets have their screen positions before any click.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void factoryPicksSyntheticEventsWithoutAnXServer() {
        // Without an X server, as on the offscreen platform, the factory is expected to hand back
        // the synthetic device.
        QVERIFY(dynamic_cast<SyntheticInputDevice*>(quellmar::makeInputDevice().get()));
    }

    void clickPressesTheButtonAndRunsTheHookWhileItIsDown() {
        SyntheticInputDevice device;
        QSignalSpy clicked(window_->button, &QPushButton::clicked);
        int hookCalls = 0;
        bool downDuringHook = false;
        const InputPoint point = window_->centreOf(window_->button);
        // The hook runs between press and release, so the button must still be down while it runs.
        device.click(point, InputButton::Left, [&] {
            ++hookCalls;
            downDuringHook = window_->button->isDown();
        });
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(hookCalls, 1);
        QVERIFY(downDuringHook);
        QVERIFY(!window_->button->isDown());
        // The click also moves the reported cursor to the clicked point.
        QCOMPARE(device.cursorPosition(), point);
    }

    void clickUsesTheButtonAndReachesTheWidgetAtThePoint_data() {
        QTest::addColumn<InputButton>("button");
        QTest::addColumn<Qt::MouseButton>("expected");
        QTest::newRow("left") << InputButton::Left << Qt::LeftButton;
        QTest::newRow("right") << InputButton::Right << Qt::RightButton;
    }
    void clickUsesTheButtonAndReachesTheWidgetAtThePoint() {
        QFETCH(InputButton, button);
        QFETCH(Qt::MouseButton, expected);
        SyntheticInputDevice device;
        // A point inside pressField, mapped to global; the window records it back in local
        // coordinates, so the two must match.
        const QPoint inside(17, 23);
        const QPoint global = window_->pressField->mapToGlobal(inside);
        device.click({global.x(), global.y()}, button, {});
        QCOMPARE(window_->pressedButtons, std::vector<Qt::MouseButton>{expected});
        QCOMPARE(window_->pressedAt, std::vector<QPoint>{inside});
    }

    void clickOutsideEveryWindowStillRunsTheHook() {
        SyntheticInputDevice device;
        int hookCalls = 0;
        // A point far outside every window reaches no widget, yet the hook still runs once.
        device.click({5000, 5000}, InputButton::Left, [&] { ++hookCalls; });
        QCOMPARE(hookCalls, 1);
        QVERIFY(window_->pressedButtons.empty());
    }

    void typedKeysArriveAsTextInTheClickedField() {
        SyntheticInputDevice device;
        device.click(window_->centreOf(window_->edit), InputButton::Left, {});
        QVERIFY(window_->edit->hasFocus());
        // Mixes shifted and unshifted characters, so typeText's shift handling around each key is
        // exercised.
        testsupport::typeText(device, U"Hallo, Welt! a+b=3 (x_y) ~");
        QCOMPARE(window_->edit->text(), QString("Hallo, Welt! a+b=3 (x_y) ~"));
    }

    void namedKeysEditTheField() {
        SyntheticInputDevice device;
        device.click(window_->centreOf(window_->edit), InputButton::Left, {});
        testsupport::typeText(device, U"abcd");
        const auto tap = [&](int key) {
            device.key(true, key);
            device.key(false, key);
        };
        // The cursor starts after "abcd", so Backspace removes the 'd'.
        tap(0x08); // Backspace: "abc"
        tap(0x25); // Left
        tap(0x25); // Left: cursor after "a"
        tap(0x2E); // Delete: "ac"
        tap(0x24); // Home
        tap(0x61); // numpad 1
        QCOMPARE(window_->edit->text(), QString("1ac"));
        // Ctrl+A selects all; the next character replaces it.
        device.key(true, 0x11);
        tap(0x41);
        device.key(false, 0x11);
        tap(0x5A);
        QCOMPARE(window_->edit->text(), QString("z"));
    }

    void charactersTheLayoutCannotTypeHaveNoKey() {
        SyntheticInputDevice device;
        // '?' is shift plus the slash key, 0x1BF; é has no key, so the result is empty.
        QCOMPARE(device.keyScan(U'A'), std::optional<int>(0x141));
        QCOMPARE(device.keyScan(std::string_view("\xC3\xA9")), std::optional<int>());
        QCOMPARE(device.keyScan(std::string_view("?")), std::optional<int>(0x1BF));
    }

private:
    std::unique_ptr<InputTestWindow> window_;
};

QTEST_MAIN(SyntheticInputDeviceTest)
#include "SyntheticInputDeviceTest.moc"
