#pragma once

#include <QObject>
#include <QString>

class QWidget;
class Runtime;

// A text box that names itself by showing a prompt while it holds nothing:
// entering it clears the prompt, leaving it empty brings the prompt back.
// Whether the prompt is showing is decided from the text each time; nothing
// marks it and nothing is remembered. E-mail fields also refuse a typed
// space with a message (pasted text is not filtered, by design).
//
// Works on a QLineEdit or a QPlainTextEdit; it watches the field's events
// and leaves everything else (colours, caret, selection) to the field; in
// particular entering it by Tab selects nothing.
class PromptedField : public QObject
{
    Q_OBJECT

public:
    enum SpacePolicy { AcceptsSpace, RefusesTypedSpace };

    PromptedField(Runtime &runtime, QWidget *field, const QString &prompt,
                  SpacePolicy spaces = AcceptsSpace);

    // The field's text exactly as typed, but with line breaks as CR LF, the
    // form the referral values and the prompts are written in. A Qt text
    // edit keeps a CR LF as one paragraph break; reading through here turns
    // each break back into CR LF, and writing turns CR LF into a break, so
    // "Your Message" CR LF survives a round trip exactly.
    static QString text(const QWidget *field);
    static void setText(QWidget *field, const QString &text);

    // The designed events of every prompted field, run from the filter.
    void GotFocus();
    void LostFocus();
    // True when the typed character is to be discarded.
    bool KeyPress(const QString &typed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Runtime &m_runtime;
    QWidget *m_field;
    QString m_prompt;
    SpacePolicy m_spaces;
};
