/*
 * Runs a script file without a window. parse turns the arguments into Options, and main switches
 * Qt to the offscreen platform and builds a Run. Run wires a web view, its BrowserPage, a
 * synthetic input screen, a steady clock and a HeadlessHost into a RunDriver, with a RunLog as the
 * interpreter's journal. exec then spins an event loop until a tick result or a run failure calls
 * finish. The exit code is 0 on reaching the end, 3 when lines were missed, 1 on failure and 2 on
 * a usage error.
 */
#include "klickrun/app/HeadlessRun.h"

#include "common/CommandLineOptions.h"
#include "klickrun/app/HeadlessHost.h"
#include "klickrun/app/InputScreen.h"
#include "klickrun/app/SteadyClock.h"
#include "klickrun/app/SystemDecimalSeparator.h"
#include "klickrun/browser/BrowserPage.h"
#include "klickrun/browser/PageCompletion.h"
#include "klickrun/browser/PublicSuffixDomains.h"
#include "klickrun/browser/QtAddressReader.h"
#include "klickrun/browser/RunDriver.h"
#include "klickrun/host/CommandLine.h"
#include "klickrun/host/RunLog.h"
#include "klickrun/host/RunLogFolder.h"
#include "klickrun/host/SurfwerkSettings.h"
#include "klickrun/script/PageWaits.h"
#include "klickrun/script/ScriptText.h"
#include "platform/ProgramFolder.h"
#include "platform/input/SyntheticInputDevice.h"
#include "platform/registry/FileRegistryStore.h"
#include "platform/secrets/PrivateHandOver.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QUrl>
#include <QWebEngineView>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <stdexcept>

namespace klickrun {

namespace {

using quellmar::CommandLineOptions;

// The view gets this fixed size before it is shown, and browserWidth and browserHeight report it.
constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 1024;
// Abort reason for a line that makes no progress while the interpreter says it wants a page; every
// other such line gets kNeverConsumed.
constexpr const char* kNoPage =
    "keine Seite geöffnet (--page ADRESSE öffnet eine vor der ersten Zeile)";
constexpr const char* kNeverConsumed = "die Zeile wird nie ausgeführt";
// The script reached its end, but page lines found nothing.
constexpr int kSomethingMissed = 3;

// Without a display the platform is Qt's offscreen one, whatever the
// environment says: cron has no desktop, and a stale DISPLAY must not make
// the run wait for an X server that is not there.
void chooseOffscreenPlatform() {
    // Both settings act only before the QApplication is constructed, which is why main calls this
    // first; Qt WebEngine needs shared OpenGL contexts set at that point.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// Standard error belongs to the run's own one-line verdict, which cron mails
// to the user: the browser's notes about its graphics and sandbox stay out.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Every message but a fatal one is dropped; a fatal one is still printed, and the process
    // aborts.
    if (type == QtFatalMsg) {
        std::fputs(qPrintable(message + '\n'), stderr);
        std::abort();
    }
}

double numberOrZero(const std::optional<std::string>& text, const NumberFormat& numbers) {
    // A missing option and a text the engine's number format cannot read both give 0, so "--zahl1
    // abc" presets ZAHL1 to 0.0 without an error.
    return text ? numbers.parse(*text).value_or(0.0) : 0.0;
}

// The page of --page: an http or https address, a file address, or the name
// of a local file. Nothing else is opened (no script or data addresses).
std::string pageAddress(const std::string& given) {
    const QString text = QString::fromStdString(given);
    QUrl url;
    // Text with "://" or a file: prefix is parsed strictly as an address; anything else counts
    // only if it names an existing file, which becomes an absolute file address, and otherwise url
    // stays empty and invalid.
    if (text.contains("://") || text.startsWith("file:", Qt::CaseInsensitive))
        url = QUrl(text, QUrl::StrictMode);
    else if (QFileInfo(text).isFile())
        url = QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
    const QString scheme = url.scheme().toLower();
    const bool web = (scheme == "http" || scheme == "https") && !url.host().isEmpty();
    const bool file = scheme == "file" && QFileInfo(url.toLocalFile()).isFile();
    if (!url.isValid() || !(web || file))
        throw std::invalid_argument("--page needs an http(s) address or an existing file, not \"" +
                                    given + "\"");
    return url.toString().toStdString();
}

std::string text2From(const std::filesystem::path& file) {
    // The receipt yields either the file's contents or a refusal, which is quoted in an
    // invalid_argument so main exits with 2.
    const quellmar::HandOverReceipt receipt = quellmar::PrivateHandOver::readPrivate(file);
    std::optional<std::string> secret = receipt.taken();
    if (!secret)
        throw std::invalid_argument("--text2-file: " + receipt.refusal +
                                    " (a regular file of your own that only you can read, "
                                    "chmod 600, no link, at most 64 KiB)");
    return CommandLine::withoutLineEnd(std::move(*secret));
}

// Members are built in declaration order, which the constructor relies on: view_ exists before
// host_ and screen_ take it by reference, and input_ before screen_.
class Run {
public:
    Run(const HeadlessRun::Options& options, std::ostream& out, std::ostream& err)
        : options_(options), err_(err),
          host_(out, view_),
          screen_(input_, view_) {
        page_ = new BrowserPage(&view_);
        view_.setPage(page_);
        view_.resize(kViewWidth, kViewHeight);
        view_.show();
        EngineSettings engine;
        engine.decimalSeparator = systemDecimalSeparator();
        engine.registrableDomains = &PublicSuffixDomains::instance();
        engine.addressReader = &QtAddressReader::instance();
        // host_ fills each slot that wants one of the roles HeadlessHost implements; screen_ is
        // passed both by reference and by pointer.
        driver_ = std::make_unique<RunDriver>(RunDriver::Parts{
            &view_, page_, screen_, host_, clock_, host_, host_, engine, &screen_});
        // The first lambda works out the next log file in the program folder's run log folder from
        // the current time whenever RunLog calls it; the second lets RunLog save a picture through
        // the driver.
        log_ = std::make_unique<RunLog>(
            [] {
                return RunLogFolder(quellmar::ProgramFolder::resolve("Klickrun") /
                                    RunLogFolder::kFolderName)
                    .nextLog(std::chrono::system_clock::now());
            },
            [this](const std::filesystem::path& file) { return driver_->savePicture(file); });
        // An absent --log or --picture is passed on as an empty path.
        log_->useFixedFiles(options.log.value_or(std::filesystem::path()),
                            options.picture.value_or(std::filesystem::path()));
        // The interpreter is given a raw pointer, so log_ has to stay alive as long as driver_
        // runs.
        driver_->interpreter().setJournal(log_.get());
        page_->answerDialogsAtOnce([this](const QString& kind, const QString& text) {
            reportDialog(kind.toStdString(), text.toStdString());
        });
    }

    ~Run() {
        // The explicit reset destroys the driver first; in declaration order log_ would otherwise
        // go before it.
        driver_->shutDown();
        driver_.reset();
    }

    int exec() {
        Interpreter& engine = driver_->interpreter();
        // The stored wait bounds and the command-line variables go into the engine before the
        // script starts, so the first line sees them.
        engine.setWaitBounds(storedWaits());
        presetVariables(engine);
        if (!std::filesystem::is_regular_file(options_.script))
            throw std::invalid_argument("no script file " + options_.script.string());
        // Both connections are made before the timer is armed, so no tick result is missed, and
        // loop_ serves as their context.
        QObject::connect(driver_.get(), &RunDriver::tickDone, &loop_,
                         [this](TickResult result) { afterTick(result); });
        QObject::connect(driver_.get(), &RunDriver::runFailed, &loop_,
                         [this](const QString&) { finish(1); });
        // The page failure has already been written to the run log by openPage, and the script is
        // never started.
        if (options_.page && !openPage(*options_.page)) {
            err_ << "klickrun-cli: " << pageFailure_ << std::endl;
            return 1;
        }
        engine.startFromCommandLine(options_.script);
        driver_->armTimer();
        loop_.exec();
        // Code 3 names each missed line with its number and command; any other failure prints one
        // line, and success prints nothing.
        if (exitCode_ == kSomethingMissed) {
            for (const Interpreter::MissedLine& missed : engine.missedLines())
                err_ << "klickrun-cli: Zeile " << missed.line << ": "
                     << ScriptText::forMessage(missed.command) << ": nicht gefunden" << std::endl;
        } else if (exitCode_ != 0) {
            err_ << "klickrun-cli: " << failureLine() << std::endl;
        }
        return exitCode_;
    }

private:
    // Only the wait bounds of the stored settings are used.
    WaitBounds storedWaits() {
        quellmar::FileRegistryStore settings;
        return SurfwerkSettings::load(settings, {}, [](const auto&) { return false; }).waits;
    }

    void presetVariables(Interpreter& engine) {
        ScriptVariables& variables = engine.variables();
        // ZAHL1 and ZAHL2 default to 0 and TEXT1 to the empty string; TEXT2 is set only when
        // --text2-file is given, and only its origin is marked as a handed-over password.
        variables.ZAHL1 = numberOrZero(options_.zahl1, engine.numbers());
        variables.ZAHL2 = numberOrZero(options_.zahl2, engine.numbers());
        variables.TEXT1 = options_.text1.value_or("");
        if (options_.text2File) {
            variables.TEXT2 = text2From(*options_.text2File);
            engine.state().origins.TEXT2 = TextOrigin::handedOverPassword();
        }
    }

    // A page's dialog is answered at once and the run goes on; it is told on
    // standard output and in the run log, at the line that runs.
    void reportDialog(const std::string& kind, const std::string& text) {
        // This only describes the answer the page gives: alert gets OK, confirm gets Abbrechen,
        // and any other kind gets leere Eingabe.
        const std::string answer =
            kind == "alert" ? "OK" : kind == "confirm" ? "Abbrechen" : "leere Eingabe";
        const Interpreter& engine = driver_->interpreter();
        // The message is written with the password hidden even outside a run, for instance while
        // --page loads; the journal entry is written only during a run.
        host_.messageBox(
            engine.hidePassword("JavaScript-" + kind + " der Seite: " + text + " => " + answer));
        const RunState& state = engine.state();
        if (!state.runActive)
            return;
        JournalEntry entry;
        // Time since the run started: a start at 2000 ms and a current time of 3500 ms give t =
        // 1500.
        entry.t = (clock_.now() - state.runStartedAt).count();
        entry.line = state.Scriptzeilen.frontNumber();
        entry.command = engine.hidePassword("JavaScript-" + kind + ": " + text);
        entry.outcome = answer;
        log_->lineDone(entry);
    }

    // Opens the page of --page before the first line. A page that does not
    // open fails the run there, with its log record and picture.
    bool openPage(const std::string& address) {
        PageCompletion& completion = driver_->completion();
        // A local loop waits for the first of four outcomes; complete quits it with failure still
        // empty, and each of the others sets a reason first.
        QEventLoop wait;
        std::string failure;
        const auto fail = [&](const std::string& reason) {
            failure = reason;
            wait.quit();
        };
        QObject::connect(&completion, &PageCompletion::complete, &wait, &QEventLoop::quit);
        QObject::connect(&completion, &PageCompletion::navigationFailed, &wait,
                         [&] { fail("Seite konnte nicht geladen werden"); });
        QObject::connect(&completion, &PageCompletion::timedOut, &wait, [&] {
            view_.stop();
            fail("nicht innerhalb von " + PageWaits::seconds(completion.bound()) +
                 " geladen, Laden abgebrochen");
        });
        QObject::connect(page_, &QWebEnginePage::renderProcessTerminated, &wait,
                         [&] { fail("Der Prozess der Seite wurde beendet"); });
        const std::chrono::milliseconds started = clock_.now();
        // The address is set only after every connection exists, so an early outcome is not lost.
        view_.setUrl(QUrl(QString::fromStdString(address)));
        wait.exec();
        if (failure.empty())
            return true;
        JournalEntry entry;
        entry.command = "--page " + address;
        entry.outcome = failure;
        entry.waitedMs = (clock_.now() - started).count();
        // A whole run record (start, failure and end) is written under the script's file name, and
        // the note runFailed returns goes into the message exec prints.
        log_->runStarted(options_.script.filename().string());
        const std::string note = log_->runFailed(entry);
        log_->runEnded();
        pageFailure_ = entry.command + ": " + failure + note;
        return false;
    }

    void afterTick(TickResult result) {
        switch (result) {
        // Reaching the end and a quit both exit with 0 or 3; a stop, a failure or an abort exits
        // with 1.
        case TickResult::Ended:
        case TickResult::Quit:
            return finishAtTheEnd();
        case TickResult::Stopped:
        case TickResult::Failed:
        case TickResult::Aborted:
            return finish(1);
        case TickResult::NotConsumed:
            // Nobody can fix a line that makes no progress in a run without a
            // window: it fails like any other, with its log record and picture.
            driver_->interpreter().abortRun(driver_->interpreter().lineWantsAPage() ? kNoPage
                                                                                   : kNeverConsumed);
            return finish(1);
        // Any other result keeps the loop running, unless the script asked the host to quit, which
        // counts as reaching the end.
        default:
            if (host_.quitRequested())
                finishAtTheEnd();
        }
    }

    // The script reached its end: a cron job must tell a line that found
    // nothing from success.
    void finishAtTheEnd() {
        finish(driver_->interpreter().missedLines().empty() ? 0 : kSomethingMissed);
    }

    void finish(int code) {
        // exec reads exitCode_ once loop_.exec returns, and quitting the loop here causes that
        // return.
        exitCode_ = code;
        driver_->shutDown();
        loop_.quit();
    }

    std::string failureLine() const {
        // The run log's last failure comes first; without one, the line is built from the front
        // script line and the last status with the secret masked, e.g. "Zeile 7: <line>:
        // <status>".
        if (!log_->lastFailure().empty())
            return log_->lastFailure();
        const ScriptLines& lines = driver_->interpreter().state().Scriptzeilen;
        const std::string line = driver_->interpreter().frontLineForMessage();
        const std::string reason = driver_->interpreter().maskSecret(host_.lastStatus());
        return "Zeile " + std::to_string(lines.frontNumber()) + ": " + line + ": " + reason;
    }

    const HeadlessRun::Options& options_;
    std::ostream& err_;
    QWebEngineView view_;
    BrowserPage* page_ = nullptr;
    HeadlessHost host_;
    quellmar::SyntheticInputDevice input_;
    InputScreen screen_;
    SteadyClock clock_;
    std::unique_ptr<RunDriver> driver_;
    std::unique_ptr<RunLog> log_;
    QEventLoop loop_;
    int exitCode_ = 1;
    std::string pageFailure_;
};

} // namespace

// Known options are taken out of args by name. Whatever take leaves must be exactly one argument,
// the script, and any leftover starting with "--" is rejected.
HeadlessRun::Options HeadlessRun::parse(std::vector<std::string> args) {
    Options options;
    options.zahl1 = CommandLineOptions::take(args, "--zahl1");
    options.text1 = CommandLineOptions::take(args, "--text1");
    options.zahl2 = CommandLineOptions::take(args, "--zahl2");
    if (const auto file = CommandLineOptions::take(args, "--text2-file"))
        options.text2File = *file;
    if (const auto file = CommandLineOptions::take(args, "--log"))
        options.log = *file;
    if (const auto file = CommandLineOptions::take(args, "--picture"))
        options.picture = *file;
    if (const auto page = CommandLineOptions::take(args, "--page"))
        options.page = pageAddress(*page);
    for (const std::string& arg : args)
        if (arg.starts_with("--"))
            throw std::invalid_argument("run does not know the option " + arg);
    if (args.size() != 1)
        throw std::invalid_argument("run needs exactly one script");
    options.script = args.front();
    return options;
}

int HeadlessRun::main(int argc, char** argv, std::ostream& out, std::ostream& err) {
    Options options;
    try {
        // argv + 2 skips the program name and the subcommand.
        options = parse(std::vector<std::string>(argv + 2, argv + argc));
    } catch (const std::invalid_argument& error) {
        err << "klickrun-cli: " << error.what() << "\n" << usage();
        return 2;
    }
    chooseOffscreenPlatform();
    qInstallMessageHandler(quietQtMessages);
    // Qt sees only the program's name: the script's options are no Qt options.
    int qtArgc = 1;
    // qtArgc must stay valid for as long as application lives, which this local in the same scope
    // does.
    QApplication application(qtArgc, argv);
    QApplication::setOrganizationName("Quellmar");
    QApplication::setApplicationName("klickrun");
    try {
        Run run(options, out, err);
        return run.exec();
    } catch (const std::invalid_argument& error) {
        err << "klickrun-cli: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        err << "klickrun-cli: " << error.what() << "\n";
        return 1;
    }
}

const char* HeadlessRun::usage() {
    return "usage: klickrun-cli run SCRIPT.qks [--page ADDRESS] [--zahl1 V] [--text1 V]\n"
           "                    [--zahl2 V] [--text2-file FILE] [--log FILE] [--picture FILE]\n"
           "  runs SCRIPT in the browser without a window, on the page ADDRESS (an\n"
           "  http(s) address or a file) opened first; TEXT2 comes from FILE\n"
           "  (mode 0600); exit 0: done, 1: the run stopped on an error, 2: usage,\n"
           "  3: done, but page lines found nothing (named on stderr)\n";
}

} // namespace klickrun
