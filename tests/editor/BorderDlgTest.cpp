// The border dialog and the Border command: what it shows for a face in mm and in inch, what OK
// writes back for each kind, wrong and out-of-range entries, round faces and model MW91.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <limits>

#include "tests/support/TestSupport.h"
#include "app/AppState.h"
#include "editor/BorderDlg.h"
#include "model/Stamper.h"
#include "tests/support/TestSupport.h"

namespace {

struct Border {
    int kind;
    double width, height, line, radiusX, radiusY;
};

class BorderDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedUnits = Units;
        savedLanguage = LanguageIndex;
        Units = 1;
        LanguageIndex = 0;
    }
    void TearDown() override
    {
        Units = savedUnits;
        LanguageIndex = savedLanguage;
    }

    static void Fill(CStamper& face, const char* model, const Border& b)
    {
        face.m_strModel = QString::fromLatin1(model);
        face.m_nBorder = b.kind;
        face.m_dBorderWidth = b.width;
        face.m_dBorderHeight = b.height;
        face.m_dBorderLine = b.line;
        face.m_dBorderRadiusX = b.radiusX;
        face.m_dBorderRadiusY = b.radiusY;
    }
    static Border Read(const CStamper& face)
    {
        return {face.m_nBorder, face.m_dBorderWidth, face.m_dBorderHeight, face.m_dBorderLine, face.m_dBorderRadiusX,
                face.m_dBorderRadiusY};
    }
    static QStringList Edits(const CBorderDlg& d)
    {
        return {d.m_editWidth->text(), d.m_editHeight->text(), d.m_editLine->text(), d.m_editRadius->text()};
    }
    static void Type(CBorderDlg& d, const QStringList& texts)
    {
        QLineEdit* edits[] = {d.m_editWidth, d.m_editHeight, d.m_editLine, d.m_editRadius};
        for (int i = 0; i < 4; ++i)
            edits[i]->setText(texts[i]);
    }
    // Runs the Border command on face; look sees the open dialog and answers for the operator.
    bool Command(CStamper& face, const std::function<int(CBorderDlg&)>& look)
    {
        script.answer = [&](QDialog& d) { return look(static_cast<CBorderDlg&>(d)); };
        return EditFaceBorder(nullptr, face);
    }

    ScriptedDialogs script;
    RecordingSink messages;
    int savedUnits = 1;
    int savedLanguage = 0;
};

void ExpectBorder(const Border& actual, const Border& expected, const char* what)
{
    EXPECT_EQ(actual.kind, expected.kind) << what;
    EXPECT_DOUBLE_EQ(actual.width, expected.width) << what;
    EXPECT_DOUBLE_EQ(actual.height, expected.height) << what;
    EXPECT_DOUBLE_EQ(actual.line, expected.line) << what;
    EXPECT_DOUBLE_EQ(actual.radiusX, expected.radiusX) << what;
    EXPECT_DOUBLE_EQ(actual.radiusY, expected.radiusY) << what;
}

TEST_F(BorderDialog, ShowsTheFaceInTheWorkingUnit)
{
    struct Case {
        int units;
        const char* model;
        Border face;
        QStringList shown;
        const char* unit;
    } cases[] = {
        {1, "M64", {2, 40, 20, 0.5, 2, 3}, {"40", "20", "0.5", "2"}, "mm"},
        {1, "M64", {1, 1.0 / 3, 12.25, 0.35, 1.5, 1.5}, {"0.333333333333333", "12.25", "0.35", "1.5"}, "mm"},
        // Inches rounded to 0.01: 46 / 25.4 = 1.811, 9.5 / 25.4 = 0.374, 0.5 / 25.4 = 0.0197.
        {2, "M64", {1, 46, 9.5, 0.5, 2, 2}, {"1.81", "0.37", "0.02", "0.08"}, "in"},
        // MW91 shows half the smaller of the shown sizes as its radius.
        {1, "MW91", {2, 46, 9.5, 0.5, 2, 2}, {"46", "9.5", "0.5", "4.75"}, "mm"},
        {2, "MW91", {2, 46, 9.5, 0.5, 2, 2}, {"1.81", "0.37", "0.02", "0.185"}, "in"},
        {1, "M82", {1, 12, 12, 0.3, 2, 2}, {"12", "12", "0.3", "2"}, "mm"},
        {1, "M64", {0, 0, 0, 0.5, 2, 2}, {"0", "0", "0.5", "2"}, "mm"},
    };
    for (const Case& c : cases) {
        Units = c.units;
        CStamper face;
        Fill(face, c.model, c.face);
        const Border before = Read(face);
        const bool written = Command(face, [&](CBorderDlg& d) {
            EXPECT_EQ(Edits(d), c.shown) << c.model;
            for (QLabel* label : {d.m_unitWidth, d.m_unitHeight, d.m_unitLine, d.m_unitRadius})
                EXPECT_EQ(label->text(), c.unit) << c.model;
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(d.m_radioType[i]->isChecked(), i == c.face.kind) << c.model << " type " << i;
            EXPECT_EQ(d.m_editWidth->isEnabled(), c.face.kind > 0) << c.model;
            EXPECT_EQ(d.m_editHeight->isEnabled(), c.face.kind > 0) << c.model;
            EXPECT_EQ(d.m_editLine->isEnabled(), c.face.kind > 0) << c.model;
            EXPECT_EQ(d.m_editRadius->isEnabled(), c.face.kind == 2) << c.model;
            return IDCANCEL;
        });
        EXPECT_FALSE(written);
        ExpectBorder(Read(face), before, c.model);
    }
    EXPECT_EQ(script.shown, int(std::size(cases)));
}

TEST_F(BorderDialog, OkWritesTheKindAndTheValuesBackInMm)
{
    struct Case {
        const char* what;
        int units;
        const char* model;
        int click;          // type button clicked, -1 for none
        QStringList typed;  // empty: the values as shown
        Border expected;
    } cases[] = {
        {"mm plain", 1, "M64", 1, {"30", "10.5", "0.8", "3"}, {1, 30, 10.5, 0.8, 3, 3}},
        {"mm rounded", 1, "M64", 2, {" 30 ", "10.5\t", "1e-1", ".5"}, {2, 30, 10.5, 0.1, 0.5, 0.5}},
        // Disabled edits are still read and returned.
        {"mm none", 1, "M64", 0, {"31", "11", "0.6", "2.5"}, {0, 31, 11, 0.6, 2.5, 2.5}},
        // The line thickness typed as it was shown (0.02) keeps its 0.5 mm.
        {"inch rounded", 2, "M64", 2, {"1", "0.5", "0.02", "0.1"}, {2, 25.4, 12.7, 0.5, 0.1 * 25.4, 0.1 * 25.4}},
        // OK in inch mode stores only what was changed: the rounded inches shown lose nothing.
        {"inch as shown", 2, "M64", -1, {}, {2, 46, 9.5, 0.5, 2, 2}},
        {"inch width only", 2, "M64", -1, {"1.5", "0.37", "0.02", "0.08"}, {2, 1.5 * 25.4, 9.5, 0.5, 2, 2}},
        {"MW91 radius", 1, "MW91", -1, {}, {2, 46, 9.5, 0.5, 4.75, 4.75}},
        {"MW91 inch as shown", 2, "MW91", -1, {}, {2, 46, 9.5, 0.5, 4.75, 4.75}},
        {"MW91 inch radius", 2, "MW91", -1, {"1.81", "0.37", "0.02", "0.2"}, {2, 46, 9.5, 0.5, 0.2 * 25.4, 0.2 * 25.4}},
        {"round plain", 1, "M82", 1, {"12", "12", "0.4", "1"}, {1, 12, 12, 0.4, 1, 1}},
    };
    for (const Case& c : cases) {
        Units = c.units;
        CStamper face;
        Fill(face, c.model, {2, 46, 9.5, 0.5, 2, 3});
        const bool written = Command(face, [&](CBorderDlg& d) {
            if (c.click >= 0)
                d.m_radioType[c.click]->click();
            if (!c.typed.isEmpty())
                Type(d, c.typed);
            return EndsWith(d, [&] { d.m_btnOK->click(); });
        });
        EXPECT_TRUE(written) << c.what;
        ExpectBorder(Read(face), c.expected, c.what);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BorderDialog, CancelAndEscWriteNothing)
{
    for (bool esc : {false, true}) {
        CStamper face;
        Fill(face, "M64", {1, 40, 20, 0.5, 2, 3});
        const bool written = Command(face, [&](CBorderDlg& d) {
            d.m_radioType[2]->click();
            Type(d, {"1", "2", "3", "4"});
            return EndsWith(d, [&] {
                if (esc) {
                    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(d.m_editWidth, &key);
                } else {
                    d.m_btnCancel->click();
                }
            });
        });
        EXPECT_FALSE(written);
        ExpectBorder(Read(face), {1, 40, 20, 0.5, 2, 3}, esc ? "esc" : "cancel");
    }
}

TEST_F(BorderDialog, WrongAndOutOfRangeEntriesKeepTheDialogOpen)
{
    const QString notANumber = QStringLiteral("Enter a number.");
    const QString outOfRange = QStringLiteral("Enter a number between -10000 and 10000.");
    struct Case {
        const char* text;
        const QString* message;  // null: taken
        double value;
    } cases[] = {
        {"abc", &notANumber, 0}, {"", &notANumber, 0}, {"  ", &notANumber, 0}, {"1,5", &notANumber, 0},
        {"2.5mm", &notANumber, 0}, {"2 5", &notANumber, 0}, {"nan", &notANumber, 0}, {"٣", &notANumber, 0},
        // The framework reads a 0 only from a text that starts with the digit.
        {".0", &notANumber, 0}, {"-0", &notANumber, 0}, {"0.0", nullptr, 0},
        {"inf", &outOfRange, 0}, {"-1e308", &outOfRange, 0}, {"1e999", &outOfRange, 0}, {"10000.5", &outOfRange, 0},
        {"10000", nullptr, 10000}, {"-10000", nullptr, -10000}, {"+2.5", nullptr, 2.5}, {"-0.5", nullptr, -0.5},
        {"1E2", nullptr, 100},
    };
    // Each of the four edits in turn.
    for (int field = 0; field < 4; ++field) {
        for (const Case& c : cases) {
            messages.shown.clear();
            CStamper face;
            Fill(face, "M64", {2, 40, 20, 0.5, 2, 2});
            Border written = Read(face);
            const bool ok = Command(face, [&](CBorderDlg& d) {
                QStringList texts = Edits(d);
                texts[field] = QString::fromUtf8(c.text);
                Type(d, texts);
                const int code = EndsWith(d, [&] { d.m_btnOK->click(); });
                if (code != -1)
                    return code;
                QLineEdit* edits[] = {d.m_editWidth, d.m_editHeight, d.m_editLine, d.m_editRadius};
                EXPECT_EQ(d.focusWidget(), edits[field]) << c.text;
                EXPECT_EQ(edits[field]->selectedText(), edits[field]->text()) << c.text;
                // Mended, the same dialog takes OK.
                edits[field]->setText(QStringLiteral("7"));
                return EndsWith(d, [&] { d.m_btnOK->click(); });
            });
            ASSERT_TRUE(ok) << c.text;
            double* member[] = {&written.width, &written.height, &written.line, &written.radiusX};
            *member[field] = c.message ? 7 : c.value;
            written.radiusY = written.radiusX;
            ExpectBorder(Read(face), written, c.text);
            if (c.message) {
                ASSERT_EQ(messages.shown.size(), 1u) << c.text;
                EXPECT_EQ(messages.shown[0].text, *c.message) << c.text;
                EXPECT_EQ(messages.shown[0].type, UINT(MB_OK | MB_ICONEXCLAMATION));
            } else {
                EXPECT_TRUE(messages.shown.empty()) << c.text;
            }
        }
    }
}

TEST_F(BorderDialog, TheExchangeStopsAtTheFirstWrongEntry)
{
    CStamper face;
    Fill(face, "M64", {1, 40, 20, 0.5, 2, 2});
    Command(face, [&](CBorderDlg& d) {
        Type(d, {"41", "x", "y", "3"});
        EXPECT_EQ(EndsWith(d, [&] { d.m_btnOK->click(); }), -1);
        EXPECT_EQ(d.focusWidget(), d.m_editHeight);
        return EndsWith(d, [&] { d.m_btnCancel->click(); });
    });
    EXPECT_EQ(messages.Texts(), QStringList{"Enter a number."});
    ExpectBorder(Read(face), {1, 40, 20, 0.5, 2, 2}, "cancelled");
}

TEST_F(BorderDialog, ADamagedFaceOpensAndMustBeMendedBeforeOk)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CStamper face;
    Fill(face, "M64", {7, nan, 1e300, -std::numeric_limits<double>::infinity(), 2, 2});
    Command(face, [&](CBorderDlg& d) {
        EXPECT_EQ(Edits(d), QStringList({"nan", "1e+300", "-inf", "2"}));
        for (QRadioButton* radio : d.m_radioType)
            EXPECT_FALSE(radio->isChecked());
        EXPECT_EQ(EndsWith(d, [&] { d.m_btnOK->click(); }), -1);
        Type(d, {"1", "1", "0.5", "2"});
        return EndsWith(d, [&] { d.m_btnOK->click(); });
    });
    // An unknown kind goes back as it came.
    ExpectBorder(Read(face), {7, 1, 1, 0.5, 2, 2}, "mended");
    EXPECT_EQ(messages.Texts(), QStringList{"Enter a number."});
}

TEST_F(BorderDialog, RoundFacesAndModelMW91OfferTwoKinds)
{
    struct Case {
        const char* model;
        bool round;
        bool plainEnabled;
    } cases[] = {{"M64", false, true}, {"M82", true, true}, {"MW82", true, true}, {"MW91", false, false}};
    for (const Case& c : cases) {
        CBorderDlg d;
        d.m_strModel = QString::fromLatin1(c.model);
        d.m_bRound = IsRoundModel(d.m_strModel);
        ASSERT_EQ(bool(d.m_bRound), c.round) << c.model;
        d.m_nType = 0;
        script.answer = [&](QDialog&) {
            EXPECT_EQ(d.m_radioType[1]->isEnabled(), c.plainEnabled) << c.model;
            for (QWidget* w : std::initializer_list<QWidget*>{d.m_radioType[2], d.m_groupRadius, d.m_unitRadius,
                                                               d.m_editRadius})
                EXPECT_EQ(w->isHidden(), c.round) << c.model;
            EXPECT_FALSE(d.m_radioType[0]->isHidden());
            const int frameBottom = c.round ? d.m_groupLine->geometry().bottom()
                                            : CDialog::DialogUnits(6, 11, 60, 111).bottom();
            EXPECT_EQ(d.m_frameType->geometry().bottom(), frameBottom) << c.model;
            // The plain button shows an ellipse on a round face.
            EXPECT_EQ(d.m_bmpPlain.toImage(), BorderTypePicture(1, c.round).toImage()) << c.model;
            EXPECT_EQ(d.m_radioType[1]->icon().pixmap(60, 40).toImage(), d.m_bmpPlain.toImage()) << c.model;
            // The type buttons switch the edits.
            d.m_radioType[c.round ? 1 : 2]->click();
            EXPECT_EQ(d.m_nType, c.round ? 1 : 2);
            EXPECT_TRUE(d.m_editWidth->isEnabled());
            EXPECT_EQ(d.m_editRadius->isEnabled(), !c.round);
            d.m_radioType[0]->click();
            EXPECT_EQ(d.m_nType, 0);
            EXPECT_FALSE(d.m_editLine->isEnabled());
            EXPECT_FALSE(d.m_editRadius->isEnabled());
            return IDCANCEL;
        };
        EXPECT_EQ(d.DoModal(), IDCANCEL);
    }
    // The rectangle's corner is black, the ellipse's is white.
    EXPECT_EQ(BorderTypePicture(1, false).toImage().pixel(6, 8), qRgb(0, 0, 0));
    EXPECT_EQ(BorderTypePicture(1, true).toImage().pixel(15, 6), qRgb(255, 255, 255));
    EXPECT_NE(BorderTypePicture(2, false).toImage(), BorderTypePicture(1, false).toImage());
}

TEST_F(BorderDialog, CaptionByLanguage)
{
    const char* captions[] = {"Border", "Borde", "Bordo", "Bordure", "إطار", "กรอบ", "Rand", "Border"};
    for (int language = 0; language < 8; ++language) {
        LanguageIndex = language;
        CBorderDlg d;
        script.answer = [&](QDialog&) { return IDCANCEL; };
        d.DoModal();
        EXPECT_EQ(d.windowTitle(), captions[language]) << language;
    }
}

}  // namespace
