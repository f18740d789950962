/*
 * Keeps the loaded windows as guarded pointers, so a destroyed window reads as null instead of
 * dangling; load ignores null and repeats, unload drops the matching entry, and loaded() skips
 * destroyed windows.
 */
#include "ui/formcollection.h"

#include <QWidget>

void FormCollection::load(QWidget *form)
{
    if (form && !isLoaded(form))
        m_forms.append(form);
}

bool FormCollection::unload(QWidget *form)
{
    for (qsizetype i = 0; i < m_forms.size(); ++i) {
        if (m_forms.at(i) == form) {
            m_forms.removeAt(i);
            return true;
        }
    }
    return false;
}

bool FormCollection::isLoaded(const QWidget *form) const
{
    for (const QPointer<QWidget> &f : m_forms) {
        if (f == form)
            return true;
    }
    return false;
}

QList<QWidget *> FormCollection::loaded() const
{
    QList<QWidget *> result;
    for (const QPointer<QWidget> &f : m_forms) {
        if (f)
            result.append(f.data());
    }
    return result;
}
