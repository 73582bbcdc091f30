// The dialogs that frame a print job: the choice between die and label, and the two prompts that
// have the operator place the die or the label on the machine's tray, with their animation.
#pragma once

#include <QImage>
#include <QString>
#include <QTimer>

#include "platform/Dialog.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

enum : int { PRINT_MODE_STAMP = 11, PRINT_MODE_LABEL = 12 };

// The animation family of the die prompt for a model: "SR" round, "SY" or "ST".
QString DiePictureFamily(const QString& model);
// The tray name that the label prompt shows for a model; empty for a model without one.
QString LabelTrayName(const QString& model);
// The frame's picture file: the program folder's Bin/, the family, the frame in two digits, ".bin".
QString PromptFramePath(const QString& family, int frame);

class CSelectPrintModeDlg : public CDialog {
    Q_OBJECT
public:
    enum { IDD = 173, IDC_STAMP = 1026, IDC_LABEL = 1027 };

    explicit CSelectPrintModeDlg(QWidget* parent = nullptr);

    // Enter ends nothing.
    void OnOK() override {}
    void OnStamp() { EndDialog(PRINT_MODE_STAMP); }
    void OnLabel() { EndDialog(PRINT_MODE_LABEL); }

    int m_bDisableLabel = 0;

    QPushButton* m_btnStamp;
    QPushButton* m_btnLabel;
    QPushButton* m_btnCancel;

protected:
    void OnInitDialog() override;
};

// What the two tray prompts share: the white dialog, the text above the picture frame, OK and
// Cancel, and the frame timer.
class CStartPrintPrompt : public CDialog {
    Q_OBJECT
public:
    enum { IDC_PICTURE = 1038, IDC_TEXT = 1039 };

    // The frame shown now and the timer's interval in ms (0 while it does not run).
    int Frame() const { return m_nFrame; }
    int TimerInterval() const { return m_timer.isActive() ? m_timer.interval() : 0; }
    // The top-left corner of the picture frame (control 1038) in client coordinates.
    QPoint PictureCorner() const;
    // The client area as it paints: white, then the frame's picture and its text.
    QImage RenderClient();

    virtual void OnTimer() = 0;

    QString m_strModel;

    QLabel* m_text;
    QLabel* m_pictureFrame;  // hidden; marks where the picture goes
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

protected:
    CStartPrintPrompt(QWidget* parent, QRect client, QRect text, QRect picture, QRect ok, QRect cancel);

    // Draws the current frame's picture and what goes with it; nothing when the file is missing.
    virtual void PaintFrame(QPainter& painter) = 0;
    // Loads the picture file in place of the previous frame's and copies it to the picture
    // frame's corner, then writes text in Arial 14 pt, blue, transparent, at textOffset from that
    // corner. false, having drawn nothing, when the file cannot be read.
    bool PaintPicture(QPainter& painter, const QString& path, QPoint textOffset, const QString& text);
    // The timer's tick: the next frame (1 after lastFrame), shown for milliseconds.
    void NextFrame(int lastFrame, int milliseconds);
    void StartTimer(int milliseconds);
    void OnDestroy() override;
    void paintEvent(QPaintEvent* event) override;

    int m_nFrame = 0;
    QImage m_frameBitmap;
    QTimer m_timer;
};

class CStartPrintImpressionDie : public CStartPrintPrompt {
    Q_OBJECT
public:
    enum { IDD = 201, IDC_USB_MARK = 1096, IDC_NETWORK_MARK = 1097 };

    explicit CStartPrintImpressionDie(QWidget* parent = nullptr);

    void OnTimer() override;
    QString FrameFile() const;

    int m_bUsb = 0;
    bool m_bFamilyST = false;
    bool m_bRound = false;

    QLabel* m_usbMark;
    QLabel* m_networkMark;

protected:
    void OnInitDialog() override;
    void PaintFrame(QPainter& painter) override;
};

class CStartPrintLabel : public CStartPrintPrompt {
    Q_OBJECT
public:
    enum { IDD = 200, IDC_INK_OTHER = 1136, IDC_INK_PURPLE = 1137, IDC_INK_GROUP = 1138 };

    explicit CStartPrintLabel(QWidget* parent = nullptr);

    void OnTimer() override;
    QString FrameFile() const;
    void OnInkOther() { m_nInkColor = 0; }
    void OnInkPurple() { m_nInkColor = 1; }

    int m_nInkColor = 0;  // 0 black, red, blue or green; 1 purple

    QGroupBox* m_groupInk;
    QRadioButton* m_radioInkOther;
    QRadioButton* m_radioInkPurple;

protected:
    void OnInitDialog() override;
    void PaintFrame(QPainter& painter) override;

private:
    // Makes the ink radios as high as their texts need.
    void FitInkChoices();
};
