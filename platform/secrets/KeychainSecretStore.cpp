/*
 * Reads and writes named secrets under one service name, each through a QtKeychain job driven by a
 * local event loop that a single-shot timer ends. Any job error or a time-out gives nothing or
 * false.
 */
#include "platform/secrets/KeychainSecretStore.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace quellmar {

namespace {

// Runs the job to its end or the time-out; true when it finished without error.
bool run(QKeychain::Job& job, int timeoutMs) {
    // The job lives on the caller's stack, so QtKeychain must not delete it after it finishes.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job.start();
    // A job that finished inside start() already called quit(), which does not stop a loop started
    // later; exec() would then wait for the whole time-out.
    if (!finished)
        loop.exec();
    // After a time-out `finished` is false, so the job's result is never used.
    return finished && job.error() == QKeychain::NoError;
}

} // namespace

KeychainSecretStore::KeychainSecretStore(std::string service, int timeoutMs)
    : service_(std::move(service)), timeoutMs_(timeoutMs) {}

std::optional<std::string> KeychainSecretStore::read(const std::string& name) {
    QKeychain::ReadPasswordJob job(QString::fromStdString(service_));
    job.setKey(QString::fromStdString(name));
    if (!run(job, timeoutMs_))
        return std::nullopt;
    return job.textData().toStdString();
}

bool KeychainSecretStore::write(const std::string& name, const std::string& secret) {
    QKeychain::WritePasswordJob job(QString::fromStdString(service_));
    job.setKey(QString::fromStdString(name));
    job.setTextData(QString::fromStdString(secret));
    return run(job, timeoutMs_);
}

} // namespace quellmar
