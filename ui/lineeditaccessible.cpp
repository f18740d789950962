/*
 * Answers a screen reader's questions about a QLineEdit by reading or changing the edit live each
 * time, keeping no state of its own. Offsets are character indices into the edit's text, and there
 * is at most one selection, number 0. Boundary queries turn the caret offset -2 into a position
 * and leave the rest to the text interface's own logic. Every edit goes through replaceText.
 */
#include "ui/lineeditaccessible.h"

#include <QFontMetrics>
#include <QLineEdit>

LineEditAccessible::LineEditAccessible(QLineEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QLineEdit *LineEditAccessible::edit() const
{
    return static_cast<QLineEdit *>(widget());
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // This object itself serves both text interfaces; every other kind is left to the widget's own
    // lookup.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Selectable text always holds; readOnly or editable is added, following the edit.
    state.selectableText = true;
    if (edit()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    // Value is the field's text; name, description and the rest come from the widget.
    if (t == QAccessible::Value)
        return edit()->text();
    return QAccessibleWidget::text(t);
}

void LineEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    // A read-only field keeps its text, and the request goes to the base instead.
    if (t == QAccessible::Value && !edit()->isReadOnly())
        edit()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // Both offsets stay 0 for any index but 0, and when nothing is selected.
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    // The edit has one selection, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The edit takes a start and a length: offsets 2 and 5 select three characters from 2.
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    // Offsets past the end are clamped by mid; in "Ann Lee", 4 to 7 gives "Lee".
    if (startOffset > endOffset)
        return QString();
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    // The caret offset -2 is made a real position before the shared boundary logic sees it.
    return QAccessibleTextInterface::textBeforeOffset(resolved(offset), boundaryType, startOffset,
                                                      endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(resolved(offset), boundaryType, startOffset,
                                                     endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(resolved(offset), boundaryType, startOffset,
                                                  endOffset);
}

int LineEditAccessible::characterCount() const
{
    return int(edit()->text().size());
}

// On the screen. The caret's rectangle, which the edit tells input
// methods, places the text however far it has scrolled; the character
// stands the width of the text between them from there.
QRect LineEditAccessible::characterRect(int offset) const
{
    const QString text = edit()->text();
    // The position just past the last character has no rectangle.
    if (offset < 0 || offset >= text.size())
        return QRect();
    const QFontMetrics metrics(edit()->font());
    const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretX = metrics.horizontalAdvance(text.left(edit()->cursorPosition()));
    // For example, a caret at 3 in "Ann Lee" drawn at x 40, with "Ann" 24 wide and "Ann L" 40
    // wide, puts offset 5 at 40 + 40 - 24 = 56.
    const int x = caret.x() + metrics.horizontalAdvance(text.left(offset)) - caretX;
    const QRect local(x, caret.y(), metrics.horizontalAdvance(text.mid(offset, 1)), caret.height());
    return local.translated(edit()->mapToGlobal(QPoint(0, 0)));
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = edit()->mapFromGlobal(point);
    if (!edit()->rect().contains(local))
        return -1;
    return edit()->cursorPositionAt(local);
}

void LineEditAccessible::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    // Only the start matters: moving the caret there lets the edit bring it into view.
    edit()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    const int count = characterCount();
    // Offsets 0 to count, the end included, all lie in one run over the whole text: offset 3 of
    // "Ann Lee" gets 0 to 7.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = 0;
    *endOffset = count;
    return QString();
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Read-only fields, negative starts and reversed ranges change nothing.
    if (edit()->isReadOnly() || startOffset < 0 || startOffset > endOffset)
        return;
    // The whole text is set anew: replacing 4 to 7 of "Ann Lee" with "Ray" sets "Ann Ray".
    edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
}
