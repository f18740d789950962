#include "outreach/promptedfield.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "outreach/modtellafriend.h"
#include "ui/accessibility.h"

namespace {

// Focus that leaves because a box, a menu or another program came up is
// not the user leaving the field: restoring the prompt then would put it
// back under a context menu's Paste, or behind the space message.
bool movesBetweenControls(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason
        && event->reason() != Qt::PopupFocusReason;
}

bool selectsAllOnEntry(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason;
}

} // namespace

PromptedField::PromptedField(Runtime &runtime, QWidget *field, const QString &prompt,
                             SpacePolicy spaces)
    : QObject(field)
    , m_runtime(runtime)
    , m_field(field)
    , m_prompt(prompt)
    , m_spaces(spaces)
{
    field->installEventFilter(this);
}

QString PromptedField::text(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(field)) {
        // The raw text, not toPlainText(), which turns a no-break space into
        // a plain one. Only the line ends are rewritten: paragraph breaks
        // (Enter) and line separators (Shift+Enter) alike become CR LF.
        QString raw = box->document()->toRawText();
        raw.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
        raw.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
        return raw;
    }
    return QString();
}

void PromptedField::setText(QWidget *field, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        line->setText(text);
    } else if (auto *box = qobject_cast<QPlainTextEdit *>(field)) {
        QString plain = text;
        box->setPlainText(plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

void PromptedField::GotFocus()
{
    if (modTellAFriend::trimSpaces(text(m_field)) == m_prompt)
        setText(m_field, QString());
}

void PromptedField::LostFocus()
{
    if (modTellAFriend::trimSpaces(text(m_field)).isEmpty())
        setText(m_field, m_prompt);
}

bool PromptedField::KeyPress(const QString &typed)
{
    if (m_spaces != RefusesTypedSpace || typed != QLatin1String(" "))
        return false;
    modTellAFriend::showFormMessage(m_runtime, QStringLiteral("Email Address Cannot Contain Space"),
                                    m_field->window());
    m_field->setFocus(Qt::OtherFocusReason);
    return true;
}

bool PromptedField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        const auto *focus = static_cast<QFocusEvent *>(event);
        // A screen reader hears of the new focus only once this event has
        // been handled. Were it told of the prompt being cleared first (a
        // caret moving in the field), Orca would take the field as focused
        // without a word and never speak its name. It reads the field
        // afresh when it hears of the focus, so the clearing goes unsaid.
        if (movesBetweenControls(focus)) {
            const Accessibility::Unannounced quiet(m_field);
            GotFocus();
        }
        // A line edit entered by Tab selects all its text, and the next key
        // would wipe what the user typed there. Entering a field moves
        // neither the caret nor the selection, so the edit is told the
        // focus came some other way.
        if (qobject_cast<QLineEdit *>(m_field) && selectsAllOnEntry(focus->reason())) {
            QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
            static_cast<QObject *>(m_field)->event(&plain);
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        if (movesBetweenControls(static_cast<QFocusEvent *>(event)))
            LostFocus();
        break;
    case QEvent::KeyPress:
        return KeyPress(static_cast<QKeyEvent *>(event)->text());
    default:
        break;
    }
    return false;
}
