#pragma once

#include <QObject>

class QSocketNotifier;

namespace quellmar {

// Turns SIGTERM (the desktop session ending) and SIGINT into a Qt signal on
// the event loop, so the program closes its windows as a user would and
// saves what it keeps at close. The signal handler only writes one byte to
// a socket pair; everything else happens in `requested`.
//
// One object per process; it restores the previous handlers when destroyed.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void requested(int signalNumber);

private:
    void readPending();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace quellmar
