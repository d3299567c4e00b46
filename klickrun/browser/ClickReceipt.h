#pragma once

#include <QObject>
#include <chrono>
#include <string>

class QWebEnginePage;

namespace klickrun {

class ScriptRunner;

// Waits, after the input device clicked, until the page says the click
// reached its element (the receipt the aim armed), and throws
// ClickMissedError naming what received it instead when it does not come
// within the bound. A new document (the click started a navigation the
// browser already reported) and a page that no longer answers (held by a
// dialog the click opened) count as arrived.
class ClickReceipt : public QObject {
    Q_OBJECT
public:
    // Long enough for a click through the X server on a busy machine; it is
    // only waited out when the click went astray.
    static constexpr std::chrono::milliseconds kBound{3000};
    static constexpr std::chrono::milliseconds kPoll{10};

    ClickReceipt(const ScriptRunner& runner, QWebEnginePage* page);

    // Before the click.
    void expect();
    // After the click; `target` names the element for the failure.
    void awaitArrival(const std::string& target);

private:
    const ScriptRunner& runner_;
    int navigations_ = 0;
    int navigationsBefore_ = 0;
};

} // namespace klickrun
