#include "klickrun/script/Interpreter.h"
#include "klickrun/script/RunState.h"
#include "klickrun/script/ScriptFile.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Start-up of the program klickrun to a usable window. The program is started
// offscreen with a script on its command line that saves the variables and
// quits: READYOFF, SAVEDATEN:<file>, QUIT. The script's first tick comes
// Interpreter::kFirstTickMs after the window is shown and READYOFF takes one
// tick of its own, so the file appears that fixed delay after the window
// became usable and its event loop ran free. The reported time is the time
// until the file appears minus that delay; the time from the file to the
// program's exit (the QUIT tick, closing, the browser's shutdown) is reported
// apart, as "quit_ms". The program's timer is a coarse one (it may fire up
// to 5 % early or late), so the figure is good to about 50 ms. The program
// writes its address list into its own folder, as it does at every close.

namespace {

using std::chrono::milliseconds;

constexpr int kGiveUpMs = 60000;
constexpr int kPollMs = 1;

const milliseconds kFixedDelay{klickrun::Interpreter::kFirstTickMs + klickrun::RunState{}.Taktzeit};

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One start in a fresh home: settings, data and caches go to the temporary folder.
class ProgramStart {
public:
    ProgramStart() {
        // The program reads a script from its single parameter only when the
        // name holds ".QKS" in upper case.
        klickrun::ScriptFile::write(script_, {"READYOFF", "SAVEDATEN:" + data_.string(), "QUIT"});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            environment.insert(name, QString::fromStdString((home_ / name).string()));
        program_.setProcessEnvironment(environment);
        program_.setProcessChannelMode(QProcess::MergedChannels);
        program_.setStandardOutputFile(QString::fromStdString(output_.string()));
    }

    // Starts the program and waits until the script's file appears; false
    // when the program ended or gave up before.
    bool startUntilSaved() {
        clock_.start();
        program_.start(KLICKRUN_PROGRAM, {QString::fromStdString(script_.string())});
        while (!std::filesystem::exists(data_))
            if (program_.waitForFinished(kPollMs) || clock_.elapsed() > kGiveUpMs)
                return false;
        saved_ = milliseconds(clock_.elapsed());
        return true;
    }

    // Waits for the program to quit; true when it exited with status 0.
    bool quitCleanly() {
        if (!program_.waitForFinished(kGiveUpMs))
            return false;
        exited_ = milliseconds(clock_.elapsed());
        return program_.exitStatus() == QProcess::NormalExit && program_.exitCode() == 0;
    }

    void stop() {
        program_.kill();
        program_.waitForFinished();
    }

    milliseconds untilUsable() const { return saved_ - kFixedDelay; }
    milliseconds quitting() const { return exited_ - saved_; }
    std::string output() const { return contentOf(output_); }

private:
    testsupport::TempFolder home_;
    const std::filesystem::path script_ = home_ / "START.QKS";
    const std::filesystem::path data_ = home_ / "daten.txt";
    const std::filesystem::path output_ = home_ / "output.txt";
    QProcess program_;
    QElapsedTimer clock_;
    milliseconds saved_{0};
    milliseconds exited_{0};
};

void BM_StartupToUsableWindow(benchmark::State& state) {
    double quitMs = 0;
    for (auto _ : state) {
        ProgramStart start;
        if (!start.startUntilSaved() || !start.quitCleanly()) {
            start.stop();
            state.SkipWithError(("klickrun did not save and quit: " + start.output()).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(start.untilUsable()).count());
        quitMs += static_cast<double>(start.quitting().count());
    }
    state.counters["quit_ms"] = benchmark::Counter(quitMs, benchmark::Counter::kAvgIterations);
    state.counters["fixed_delay_ms"] = static_cast<double>(kFixedDelay.count());
}
BENCHMARK(BM_StartupToUsableWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // QProcess watches its child through the application's event dispatcher.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
