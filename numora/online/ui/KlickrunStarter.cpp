/*
 * Starts Klickrun detached with its own argument list and passes the password in a hand-over file
 * named in the child's environment. removeUntaken deletes that file later, on a timer or when the
 * application quits, whichever comes first.
 */
#include "numora/online/ui/KlickrunStarter.h"

#include "platform/secrets/PrivateHandOver.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <optional>

namespace numora {

bool KlickrunStarter::start(const std::filesystem::path& program,
                            const std::vector<std::string>& arguments, const std::string& text2) {
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    QProcess process;
    process.setProgram(QString::fromStdString(program.string()));
    process.setArguments(list);
    process.setStandardInputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::optional<std::filesystem::path> handOver;
    if (!text2.empty()) {
        // The variable is removed when there is no password, so a value in Numora's own
        // environment is not passed on to Klickrun.
        handOver = quellmar::PrivateHandOver::write(text2);
        environment.insert(quellmar::PrivateHandOver::kVariable,
                           QString::fromStdString(handOver->string()));
    } else {
        environment.remove(quellmar::PrivateHandOver::kVariable);
    }
    process.setProcessEnvironment(environment);
    if (process.startDetached()) {
        if (handOver)
            removeUntaken(*handOver);
        return true;
    }
    // If the start failed, the file is deleted at once instead of after the wait.
    if (handOver) {
        std::error_code ignored;
        std::filesystem::remove(*handOver, ignored);
    }
    return false;
}

void KlickrunStarter::removeUntaken(const std::filesystem::path& file, int waitMs) {
    // The path is copied into the lambda so it outlives the caller's argument. If the file is
    // already gone, remove fails quietly into the ignored error code.
    const auto remove = [file] {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    };
    QTimer::singleShot(waitMs, QCoreApplication::instance(), remove);
    // Numora may end sooner: the file goes with it.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, remove);
}

} // namespace numora
