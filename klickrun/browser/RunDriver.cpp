#include "klickrun/browser/RunDriver.h"

#include "klickrun/browser/BrowserPage.h"
#include "klickrun/script/PageWaits.h"

#include <QImage>
#include <QPixmap>
#include <QWebEngineView>

namespace klickrun {

namespace {

std::string endedProcessReason(QWebEnginePage::RenderProcessTerminationStatus status,
                               int exitCode) {
    switch (status) {
    case QWebEnginePage::CrashedTerminationStatus:
        return "Der Prozess der Seite ist abgestürzt (Code " + std::to_string(exitCode) + ")";
    case QWebEnginePage::KilledTerminationStatus:
        return "Der Prozess der Seite wurde beendet (Signal oder Speichermangel, Code " +
               std::to_string(exitCode) + ")";
    case QWebEnginePage::AbnormalTerminationStatus:
        return "Der Prozess der Seite endete unerwartet (Code " + std::to_string(exitCode) + ")";
    case QWebEnginePage::NormalTerminationStatus:
        break;
    }
    return "Der Prozess der Seite wurde beendet";
}

} // namespace

RunDriver::RunDriver(const Parts& parts, QObject* parent)
    : QObject(parent), view_(parts.view), publisher_(parts.publisher), page_(parts.view),
      completion_(parts.browserPage),
      interpreter_(Host{page_, parts.screen, parts.dialogs, parts.clock, parts.publisher,
                        parts.window},
                   parts.engine) {
    page_.setPointer(parts.pointer);
    Timer1_.setSingleShot(true);
    connect(&Timer1_, &QTimer::timeout, this, &RunDriver::Timer1Timer);
    connectBrowser(parts.browserPage);
}

RunDriver::~RunDriver() {
    shutDown();
}

void RunDriver::connectBrowser(BrowserPage* browserPage) {
    connect(browserPage, &BrowserPage::navigationRequested, this, [this](const QUrl&, bool isMainFrame) {
        if (isMainFrame)
            completion_.setBound(interpreter_.runActive() ? interpreter_.state().waits.pageLoad
                                                          : interpreter_.waitBounds().pageLoad);
        afterBrowserEvent([this] { interpreter_.onBeforeNavigate(); });
    });
    connect(browserPage, &QWebEnginePage::loadStarted, this, [this] { page_.processRestarted(); });
    connect(browserPage, &QWebEnginePage::renderProcessTerminated, this,
            &RunDriver::onProcessEnded);
    connect(&completion_, &PageCompletion::complete, this,
            [this] { afterBrowserEvent([this] { onPageComplete(); }); });
    connect(&completion_, &PageCompletion::navigationFailed, this, [this] {
        // A load that never showed a document leaves the view without an address.
        QString address = view_->url().toString();
        if (address.isEmpty())
            address = completion_.requestedAddress().toString();
        address = page_.shownAddress(address);
        afterBrowserEvent([this, address] { onNavigationFailed(address); });
    });
    connect(&completion_, &PageCompletion::stoppedByUser, this, [this] {
        const QString address = page_.shownAddress(completion_.requestedAddress().toString());
        afterBrowserEvent([this, address] { onLoadStoppedByUser(address); });
    });
    connect(&completion_, &PageCompletion::timedOut, this,
            [this] { afterBrowserEvent([this] { onCompletionTimedOut(); }); });
    // The owner of the navigation watch tells the page when a load runs.
    page_.setNavigationProbe([this] { return completion_.isWatching(); });
}

void RunDriver::Timer1Timer() {
    if (shutDown_ || tickRunning_)
        return;
    if (beforeTick_)
        beforeTick_();
    TickResult result = TickResult::Executed;
    // A command may wait for the page or a dialog; browser events that come
    // meanwhile act after it, in their order.
    tickRunning_ = true;
    try {
        result = interpreter_.Timer1Timer();
    } catch (const std::exception& error) {
        // Whatever a tick throws, the run must not be left standing.
        interpreter_.abortRun(error.what());
        result = TickResult::Failed;
    }
    tickRunning_ = false;
    std::vector<std::function<void()>> events = std::move(deferredEvents_);
    deferredEvents_.clear();
    for (const auto& effect : events)
        effect();
    if (result == TickResult::Failed)
        emit runFailed(QString::fromStdString(interpreter_.lastFailure()));
    emit tickDone(result);
    if (result == TickResult::Quit)
        return;
    armTimer();
}

void RunDriver::armTimer() {
    if (tickRunning_ || shutDown_)
        return;
    const TickTimer& timer = interpreter_.timer();
    if (timer.enabled)
        Timer1_.start(timer.intervalMs);
    else
        Timer1_.stop();
}

void RunDriver::afterBrowserEvent(std::function<void()> effect) {
    if (shutDown_)
        return;
    if (tickRunning_) {
        deferredEvents_.push_back(std::move(effect));
        return;
    }
    effect();
    armTimer();
}

void RunDriver::shutDown() {
    shutDown_ = true;
    Timer1_.stop();
    deferredEvents_.clear();
}

bool RunDriver::savePicture(const std::filesystem::path& file) const {
    const QPixmap picture = view_->grab();
    return !picture.isNull() && picture.save(QString::fromStdString(file.string()), "PNG");
}

void RunDriver::onPageComplete() {
    emit pageCompleted();
    interpreter_.onDocumentComplete();
}

void RunDriver::onNavigationFailed(const QString& address) {
    const std::string reason = "Seite konnte nicht geladen werden: " + address.toStdString();
    publisher_.status(reason);
    interpreter_.onNavigationFailed(reason);
    interpreter_.onNavigateError();
}

// The user's stop is no failure of the page: the status says who stopped
// it, and a run waiting for the page goes on as after a failed load.
void RunDriver::onLoadStoppedByUser(const QString& address) {
    publisher_.status("Laden von " + address.toStdString() + " durch Benutzer abgebrochen");
    interpreter_.onNavigateError();
}

// A page that does not load in time: no line may act on a half page or on
// the page before, so the load stops and the run with it.
void RunDriver::onCompletionTimedOut() {
    if (!interpreter_.runActive()) {
        publisher_.status("Seite nicht vollständig geladen");
        return;
    }
    const QString address = completion_.requestedAddress().toString();
    view_->stop();
    failRun("Seite " + address.toStdString() + " nicht innerhalb von " +
            PageWaits::seconds(completion_.bound()) + " geladen, Laden abgebrochen");
}

void RunDriver::onProcessEnded(QWebEnginePage::RenderProcessTerminationStatus status,
                               int exitCode) {
    const std::string reason = endedProcessReason(status, exitCode);
    // A request that waits for the page ends at once, not after its time-out.
    page_.processEnded(reason);
    afterBrowserEvent([this, reason] { failRun(reason); });
}

void RunDriver::failRun(const std::string& reason) {
    const std::string message = interpreter_.abortRun(reason);
    if (message.empty())
        return;
    emit runFailed(QString::fromStdString(message));
}

} // namespace klickrun
