#pragma once

#include <QObject>

// Turns SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C, the terminal
// going away) into a Qt signal delivered on the user-interface thread, so the
// program can end through its ordinary exit sequence instead of dying in the
// middle of a handler. Only one watcher may exist per process.
class TerminationWatcher : public QObject
{
    Q_OBJECT

public:
    explicit TerminationWatcher(QObject *parent = nullptr);
    ~TerminationWatcher() override;

Q_SIGNALS:
    void terminationRequested();

private:
    void readSignal();
};
