#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

// An ordered list of pictures addressed by 1-based position, each kept at
// its own pixel size. Pictures are decoded the first time they are asked
// for, so start-up pays only for what it shows. On a screen scaled by two or
// more a picture comes from its "@2x" sibling when there is one, with the
// same size in device-independent pixels.
class ImageList
{
public:
    void add(const QString &resourcePath);
    int count() const { return int(m_entries.size()); }
    QPixmap picture(int position) const;

private:
    struct Entry
    {
        QString path;
        mutable QPixmap pixmap;
    };
    QList<Entry> m_entries;
};
