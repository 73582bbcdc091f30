// The border dialog: the face's border kind (none, plain, rounded corners) and its width, height,
// line thickness and corner radius in the working unit. The caller sets the members, runs DoModal
// and reads them back after IDOK; EditFaceBorder does both for a face.
#pragma once

#include <QPixmap>
#include <QString>

#include "platform/Dialog.h"

class CStamper;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class CBorderDlg : public CDialog {
    Q_OBJECT
public:
    enum {
        IDD = 178,
        IDC_WIDTH = 1027, IDC_HEIGHT = 1028, IDC_LINE = 1029, IDC_RADIUS = 1030,
        IDC_BORDER0 = 1033, IDC_BORDER1 = 1034, IDC_BORDER2 = 1035,
        IDC_RADIUS_GROUP = 1121, IDC_RADIUS_UNIT = 1122, IDC_LINE_GROUP = 1123, IDC_TYPE_FRAME = 1124,
        IDC_WIDTH_UNIT = 1128, IDC_HEIGHT_UNIT = 1129, IDC_LINE_UNIT = 1130,
    };
    // Entries above this in size are refused: the face keeps border sizes as 0.01 mm integers.
    static constexpr double kLargestValue = 10000.0;

    explicit CBorderDlg(QWidget* parent = nullptr);

    void OnBorder0();
    void OnBorder1();
    void OnBorder2();
    void UpdateControls();
    // Reads the four edits into the members and ends with IDOK; an entry that is not a number
    // keeps the dialog open with the framework's message.
    void OnOK() override;

    // Shows the members in the edits (toControls) or reads the edits into them in order, stopping
    // at the first wrong entry with its message and the focus on its edit.
    bool UpdateData(bool fromControls);

    QPixmap m_bmpNone;     // 60 x 40 each
    QPixmap m_bmpPlain;    // an ellipse on a round face
    QPixmap m_bmpRounded;
    int m_nType = 0;       // 0 none, 1 plain, 2 rounded
    int m_bRound = 0;
    QString m_strModel;
    double m_dWidth = 0.0;  // in the working unit
    double m_dHeight = 0.0;
    double m_dLine = 0.0;
    double m_dRadius = 0.0;

    QFrame* m_frameType;
    QRadioButton* m_radioType[3];
    QGroupBox* m_groupSize;
    QGroupBox* m_groupLine;
    QGroupBox* m_groupRadius;
    QLineEdit* m_editWidth;
    QLineEdit* m_editHeight;
    QLineEdit* m_editLine;
    QLineEdit* m_editRadius;
    QLabel* m_unitWidth;
    QLabel* m_unitHeight;
    QLabel* m_unitLine;
    QLabel* m_unitRadius;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

protected:
    void OnInitDialog() override;
};

// The pictures of the three type buttons, 60 x 40: a face without border, with a plain frame (an
// ellipse when round) and with rounded corners.
QPixmap BorderTypePicture(int type, bool round);

// A number as the framework's number exchange reads it: blanks (spaces and tabs) around a
// decimal number; false for anything else.
bool ParseDialogNumber(const QString& text, double* value);
// A number as that exchange shows it: the general form with 15 significant digits.
QString FormatDialogNumber(double value);

// The view's Border command: the dialog filled from the face in the working unit; after OK the
// kind and the four values are written back in mm, the radius into both corner radii, except that
// a value left as shown keeps its millimetres. No undo snapshot and no modified flag. true when
// the face was written.
bool EditFaceBorder(QWidget* parent, CStamper& face);
