// Answers the dialogs that DoModal runs, in place of the operator.
#pragma once

#include <QAbstractButton>
#include <QDialog>

#include <functional>

#include "platform/Dialog.h"
#include "platform/sink.h"

class DialogScript : public DialogRunner {
public:
    DialogScript() : m_previous(SetDialogRunner(this)) {}
    ~DialogScript() override { SetDialogRunner(m_previous); }
    int Run(QDialog& dialog) override
    {
        ++shown;
        return answer ? answer(dialog) : IDCANCEL;
    }
    std::function<int(QDialog&)> answer;
    int shown = 0;

private:
    DialogRunner* m_previous;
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
