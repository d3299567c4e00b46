/*
 * Turns SIGTERM and SIGINT into the Qt signal `requested` through a nonblocking Unix socket pair.
 * The handler writes the signal number as one byte to one end. A QSocketNotifier on the other end
 * wakes the event loop, where readPending drains every waiting byte and emits one `requested` per
 * byte. The pair and the saved handlers live in file-scope storage, so only one object may exist
 * at a time.
 */
#include "platform/session/TerminationSignals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace quellmar {

namespace {

constexpr std::array<int, 2> kSignals = {SIGTERM, SIGINT};

// [0] is written by the handler, [1] read on the event loop.
int socketPair[2] = {-1, -1};
std::array<struct sigaction, kSignals.size()> previousActions{};

extern "C" void onTerminationSignal(int signalNumber) {
    // errno is saved and restored so a write here cannot change the errno the interrupted code is
    // about to inspect.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // Only async-signal-safe calls here; a full pipe just drops the repeat.
    [[maybe_unused]] const ssize_t written = ::write(socketPair[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // A descriptor other than -1 means an object still exists; the destructor sets it back to -1,
    // so a later object can be made.
    if (socketPair[0] != -1)
        throw std::logic_error("TerminationSignals exists already");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, socketPair) != 0)
        throw std::runtime_error("no socket pair for the termination signals");
    notifier_ = new QSocketNotifier(socketPair[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readPending);
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls interrupted by the signal resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &action, &previousActions[i]);
}

TerminationSignals::~TerminationSignals() {
    // The old handlers go back before the sockets close, so no handler can write to a closed
    // descriptor.
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &previousActions[i], nullptr);
    delete notifier_;
    ::close(socketPair[0]);
    ::close(socketPair[1]);
    socketPair[0] = socketPair[1] = -1;
}

void TerminationSignals::readPending() {
    unsigned char byte = 0;
    // The socket is nonblocking, so read returns -1 once it is empty and the loop ends rather than
    // waiting.
    while (::read(socketPair[1], &byte, 1) == 1)
        emit requested(byte);
}

} // namespace quellmar
