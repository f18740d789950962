#pragma once

#include <QList>
#include <QPointer>
class QWidget;

// The windows that are loaded right now, hidden ones included, in the order
// they were loaded. A window joins when it is created and leaves when it is
// unloaded; unload() answers true only the first time, so a closing handler
// can be guarded to run at most once however often close() is called.
class FormCollection
{
public:
    void load(QWidget *form);
    bool unload(QWidget *form);
    bool isLoaded(const QWidget *form) const;
    QList<QWidget *> loaded() const;

    // Set once the program has begun to end: a window closed from here on is
    // being discarded, not closed by its user.
    void beginClosingAll() { m_closingAll = true; }
    bool closingAll() const { return m_closingAll; }

private:
    QList<QPointer<QWidget>> m_forms;
    bool m_closingAll = false;
};
