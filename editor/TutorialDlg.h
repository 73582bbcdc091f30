// The assembly tutorial: a self-running picture sequence, shown after a die has been made, of
// fitting the die and pressing the stamp into the ink pad five times. English only.
#pragma once

#include <QBrush>
#include <QImage>
#include <QString>
#include <QTimer>

#include "platform/Dialog.h"

class QLabel;

class CTutorialDlg : public CDialog {
    Q_OBJECT
public:
    enum { IDD = 246, IDC_PICTURE = 1063 };
    enum { kLastStep = 15, kFirstStepMs = 1500, kAssemblyStepMs = 1200, kPressStepMs = 600 };

    explicit CTutorialDlg(QWidget* parent = nullptr);

    // Timer 1: the next step, or the end of the dialog (as Cancel) after the last.
    void OnTimer();
    // Enter ends nothing; Close and Esc end the dialog.
    void OnOK() override {}

    int Step() const { return m_nStep; }
    // The timer's interval in ms, 0 while it does not run.
    int TimerInterval() const { return m_timer.isActive() ? m_timer.interval() : 0; }
    // The picture file of the current step and the press count drawn on it ("" before step 6).
    QString PictureFile() const;
    QString PressCount() const;
    // The top-left corner of the picture frame (control 1063) in client coordinates.
    QPoint PictureCorner() const;
    // The client area as it paints, without its child controls.
    QImage RenderClient() const;

    int m_nStep = 0;
    QBrush m_brushWhite;

    QLabel* m_textTop;
    QLabel* m_textBottom;
    QLabel* m_pictureFrame;  // hidden; marks where the picture goes
    QPushButton* m_btnClose;

protected:
    void OnInitDialog() override;
    void OnDestroy() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(QPainter& painter) const;

    QTimer m_timer;
};

// The picture's name for a step: "PM01" to "PM04" for steps 1 to 4, then "PM05" on odd and "PM06"
// on even steps.
QString TutorialPictureName(int step);

// Shows the tutorial modally over parent (the active window when null) until it ends.
void ShowAssemblyTutorial(QWidget* parent);
