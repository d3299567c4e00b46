#include "platform/process/QtProgramRunner.h"

#include <QProcess>
#include <QStringList>

namespace quellmar {

ProgramRunner::Result QtProgramRunner::run(const std::string& program,
                                           const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    QProcess process;
    process.start(QString::fromStdString(program), list);
    Result result;
    if (!process.waitForStarted(static_cast<int>(limit_.count())))
        return result;
    if (!process.waitForFinished(static_cast<int>(limit_.count()))) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.ran = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.output = process.readAllStandardOutput().toStdString();
    result.errors = process.readAllStandardError().toStdString();
    return result;
}

} // namespace quellmar
