// Answers the dialogs that DoModal runs, in place of the operator.
#pragma once

#include <QAbstractButton>
#include <QDialog>

#include <functional>

#include "output/ModalDialog.h"
#include "platform/sink.h"

class DialogScript : public ModalDialogRunner {
public:
    DialogScript() : m_previous(SetModalDialogRunner(this)) {}
    ~DialogScript() override { SetModalDialogRunner(m_previous); }
    int Run(QDialog& dialog) override
    {
        ++shown;
        return answer ? answer(dialog) : IDCANCEL;
    }
    std::function<int(QDialog&)> answer;
    int shown = 0;

private:
    ModalDialogRunner* m_previous;
};

// Does action to the dialog; the code the dialog then ended with, or -1 when it stayed open.
inline int EndsWith(QDialog& dialog, const std::function<void()>& action)
{
    int code = -1;
    const auto connection = QObject::connect(&dialog, &QDialog::finished, [&](int result) { code = result; });
    action();
    QObject::disconnect(connection);
    return code;
}
