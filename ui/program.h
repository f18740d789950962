#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
class Runtime;

// The running program as its windows see it: the services it runs on, the
// windows that are loaded right now (hidden ones included, in the order
// they were loaded) and whether it has begun to end. One exists per run;
// every window is handed it.
class Program
{
public:
    explicit Program(Runtime &runtime) : m_runtime(runtime) {}

    Runtime &runtime() const { return m_runtime; }

    // unload() answers true only the first time, so a closing handler
    // guarded by it runs at most once however often close() is called.
    void load(QWidget *form);
    bool unload(QWidget *form);
    bool isLoaded(const QWidget *form) const;
    QList<QWidget *> loaded() const;
    // The loaded window with that object name, if any.
    QWidget *find(const QString &objectName) const;

    // Set once ExitProgram has begun: a window closed from then on is
    // being discarded, not closed by its user.
    bool ending() const { return m_ending; }

private:
    friend void ExitProgram(Program &program);

    Runtime &m_runtime;
    QList<QPointer<QWidget>> m_forms;
    bool m_ending = false;
};

// The one end of the program: closes every loaded window (each closing
// handler runs once; one may call ExitProgram again, which is allowed) and
// then has the process end.
void ExitProgram(Program &program);

// What every window the user sees does once its layout file has built it:
// the design's fonts, a title bar with the given frame buttons and no
// others, the size it was laid out at, and deletion when it closes.
void prepareWindow(QWidget *window, Qt::WindowFlags frame);

// A window's life in the program, written once for every window: loaded
// from the moment it is made, unloaded at its first close (or when it is
// destroyed), and its closing handler, if it has one, run then and only
// then. The close itself is never refused.
class FormLifetime : public QObject
{
public:
    FormLifetime(Program &program, QWidget *form, std::function<void()> closingHandler = {});
    ~FormLifetime() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void closed();

    Program &m_program;
    QWidget *m_form;
    std::function<void()> m_closingHandler;
};
