#include "klickrun/app/HeadlessRun.h"

#include "common/CommandLineOptions.h"
#include "klickrun/app/HeadlessHost.h"
#include "klickrun/app/InputScreen.h"
#include "klickrun/app/SteadyClock.h"
#include "klickrun/app/SystemDecimalSeparator.h"
#include "klickrun/browser/BrowserPage.h"
#include "klickrun/browser/PublicSuffixDomains.h"
#include "klickrun/browser/RunDriver.h"
#include "klickrun/host/CommandLine.h"
#include "klickrun/host/RunLog.h"
#include "klickrun/host/RunLogFolder.h"
#include "klickrun/host/SurfwerkSettings.h"
#include "klickrun/script/ScriptText.h"
#include "platform/ProgramFolder.h"
#include "platform/input/SyntheticInputDevice.h"
#include "platform/registry/FileRegistryStore.h"
#include "platform/secrets/PrivateHandOver.h"

#include <QApplication>
#include <QEventLoop>
#include <QWebEngineView>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <stdexcept>

namespace klickrun {

namespace {

using quellmar::CommandLineOptions;

constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 1024;

// Without a display the platform is Qt's offscreen one, whatever the
// environment says: cron has no desktop, and a stale DISPLAY must not make
// the run wait for an X server that is not there.
void chooseOffscreenPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// Standard error belongs to the run's own one-line verdict, which cron mails
// to the user: the browser's notes about its graphics and sandbox stay out.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(qPrintable(message + '\n'), stderr);
        std::abort();
    }
}

double numberOrZero(const std::optional<std::string>& text, const NumberFormat& numbers) {
    return text ? numbers.parse(*text).value_or(0.0) : 0.0;
}

std::string text2From(const std::filesystem::path& file) {
    const quellmar::HandOverReceipt receipt = quellmar::PrivateHandOver::readPrivate(file);
    std::optional<std::string> secret = receipt.taken();
    if (!secret)
        throw std::invalid_argument("--text2-file: " + receipt.refusal +
                                    " (a regular file of your own that only you can read, "
                                    "chmod 600, no link, at most 64 KiB)");
    return CommandLine::withoutLineEnd(std::move(*secret));
}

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
        driver_ = std::make_unique<RunDriver>(RunDriver::Parts{
            &view_, page_, screen_, host_, clock_, host_, host_, engine});
        log_ = std::make_unique<RunLog>(
            [] {
                return RunLogFolder(quellmar::ProgramFolder::resolve("Klickrun") /
                                    RunLogFolder::kFolderName)
                    .nextLog(std::chrono::system_clock::now());
            },
            [this](const std::filesystem::path& file) { return driver_->savePicture(file); });
        log_->useFixedFiles(options.log.value_or(std::filesystem::path()),
                            options.picture.value_or(std::filesystem::path()));
        driver_->interpreter().setJournal(log_.get());
        page_->answerDialogsAtOnce([this](const QString& kind, const QString& text) {
            reportDialog(kind.toStdString(), text.toStdString());
        });
    }

    ~Run() {
        driver_->shutDown();
        driver_.reset();
    }

    int exec() {
        Interpreter& engine = driver_->interpreter();
        engine.setWaitBounds(storedWaits());
        presetVariables(engine);
        if (!std::filesystem::is_regular_file(options_.script))
            throw std::invalid_argument("no script file " + options_.script.string());
        QObject::connect(driver_.get(), &RunDriver::tickDone, &loop_,
                         [this](TickResult result) { afterTick(result); });
        QObject::connect(driver_.get(), &RunDriver::runFailed, &loop_,
                         [this](const QString&) { finish(1); });
        engine.startFromCommandLine(options_.script);
        driver_->armTimer();
        loop_.exec();
        if (exitCode_ != 0)
            err_ << "klickrun-cli: " << failureLine() << std::endl;
        return exitCode_;
    }

private:
    WaitBounds storedWaits() {
        quellmar::FileRegistryStore settings;
        return SurfwerkSettings::load(settings, {}, [](const auto&) { return false; }).waits;
    }

    void presetVariables(Interpreter& engine) {
        ScriptVariables& variables = engine.variables();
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
        const std::string answer =
            kind == "alert" ? "OK" : kind == "confirm" ? "Abbrechen" : "leere Eingabe";
        host_.messageBox("JavaScript-" + kind + " der Seite: " + text + " => " + answer);
        const RunState& state = driver_->interpreter().state();
        if (!state.runActive)
            return;
        JournalEntry entry;
        entry.t = (clock_.now() - state.runStartedAt).count();
        entry.line = state.Scriptzeilen.frontNumber();
        entry.command = "JavaScript-" + kind + ": " + text;
        entry.outcome = answer;
        log_->lineDone(entry);
    }

    void afterTick(TickResult result) {
        switch (result) {
        case TickResult::Ended:
            return finish(0);
        case TickResult::Quit:
            return finish(0);
        case TickResult::Stopped:
        case TickResult::Failed:
        case TickResult::Aborted:
            return finish(1);
        case TickResult::NotConsumed:
            // Nobody can fix a line that makes no progress in a run without a window.
            neverConsumed_ = true;
            return finish(1);
        default:
            if (host_.quitRequested())
                finish(0);
        }
    }

    void finish(int code) {
        exitCode_ = code;
        driver_->shutDown();
        loop_.quit();
    }

    std::string failureLine() const {
        if (!log_->lastFailure().empty())
            return log_->lastFailure();
        const ScriptLines& lines = driver_->interpreter().state().Scriptzeilen;
        const std::string line =
            lines.empty() ? std::string()
                          : ScriptText::forMessage(driver_->interpreter().maskSecret(lines.front()));
        const std::string reason = neverConsumed_ ? "die Zeile wird nie ausgeführt"
                                                  : driver_->interpreter().maskSecret(host_.lastStatus());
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
    bool neverConsumed_ = false;
};

} // namespace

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
        options = parse(std::vector<std::string>(argv + 2, argv + argc));
    } catch (const std::invalid_argument& error) {
        err << "klickrun-cli: " << error.what() << "\n" << usage();
        return 2;
    }
    chooseOffscreenPlatform();
    qInstallMessageHandler(quietQtMessages);
    // Qt sees only the program's name: the script's options are no Qt options.
    int qtArgc = 1;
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
    return "usage: klickrun-cli run SCRIPT.qks [--zahl1 V] [--text1 V] [--zahl2 V]\n"
           "                    [--text2-file FILE] [--log FILE] [--picture FILE]\n"
           "  runs SCRIPT in the browser without a window; TEXT2 comes from FILE\n"
           "  (mode 0600); exit 0: done, 1: the run stopped on an error, 2: usage\n";
}

} // namespace klickrun
