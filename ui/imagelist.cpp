#include "ui/imagelist.h"

void ImageList::add(const QString &key, const QString &resourcePath)
{
    m_entries.append({key, resourcePath, {}});
}

QString ImageList::key(int position) const
{
    Q_ASSERT(position >= 1 && position <= count());
    return m_entries.at(position - 1).key;
}

QPixmap ImageList::picture(int position) const
{
    Q_ASSERT(position >= 1 && position <= count());
    const Entry &entry = m_entries.at(position - 1);
    if (entry.pixmap.isNull())
        entry.pixmap.load(entry.path);
    return entry.pixmap;
}
