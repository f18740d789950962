#include "ui/program.h"

#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QWidget>

#include "ui/designfonts.h"
#include "ui/runtime.h"

void Program::load(QWidget *form)
{
    if (form && !isLoaded(form))
        m_forms.append(form);
}

bool Program::unload(QWidget *form)
{
    return m_forms.removeOne(form);
}

bool Program::isLoaded(const QWidget *form) const
{
    return std::find(m_forms.cbegin(), m_forms.cend(), form) != m_forms.cend();
}

QList<QWidget *> Program::loaded() const
{
    QList<QWidget *> result;
    for (const QPointer<QWidget> &form : m_forms) {
        if (form)
            result.append(form.data());
    }
    return result;
}

QWidget *Program::find(const QString &objectName) const
{
    for (QWidget *form : loaded()) {
        if (form->objectName() == objectName)
            return form;
    }
    return nullptr;
}

void ExitProgram(Program &program)
{
    // A nested run (from a closing handler) finds the end already begun and
    // leaves saying so to the outer run, which says it once.
    const bool nested = program.m_ending;
    program.m_ending = true;
    for (QWidget *window : program.loaded()) {
        // An earlier window's handler may have closed this one already.
        if (program.isLoaded(window))
            window->close();
    }
    if (!nested)
        program.runtime().endProcess(0);
}

void prepareWindow(QWidget *window, Qt::WindowFlags frame)
{
    DesignFonts::apply(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowFlags(frame | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // A main window's size comes from its layout, menu bar included.
    if (QLayout *layout = window->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    else
        window->setFixedSize(window->size());
}

FormLifetime::FormLifetime(Program &program, QWidget *form, std::function<void()> closingHandler)
    : QObject(form)
    , m_program(program)
    , m_form(form)
    , m_closingHandler(std::move(closingHandler))
{
    m_program.load(form);
    form->installEventFilter(this);
    // A dialog closed by its own buttons gets no close event.
    if (auto *dialog = qobject_cast<QDialog *>(form))
        connect(dialog, &QDialog::finished, this, &FormLifetime::closed);
}

FormLifetime::~FormLifetime()
{
    m_program.unload(m_form);
}

bool FormLifetime::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form && event->type() == QEvent::Close)
        closed();
    return false;
}

void FormLifetime::closed()
{
    if (m_program.unload(m_form) && m_closingHandler)
        m_closingHandler();
}
