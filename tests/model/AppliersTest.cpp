// The face's property appliers: which items and characters each one reaches, value against delta,
// the side effects on Auto Size and the alignment for new text, and the position bar's numbers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "app/AppState.h"
#include "FaceFixtures.h"
#include "model/Stamper.h"

namespace {

const QString kFace = QStringLiteral("Liberation Sans");

CChar* AddChar(CItem& item, char16_t code, bool selected = false)
{
    auto* c = new CChar;
    c->m_nCode = code;
    c->m_bSelected = selected;
    item.m_chars.AddTail(c);
    return c;
}

// Every character of every item at the same starting attributes.
void Normalise(CStamper& face)
{
    for (CItem* item : face.m_items) {
        for (CChar* c : item->m_chars) {
            c->m_strFace = kFace;
            c->m_dSize = 10.0;
            c->m_dLeading = 10.0;
            c->m_dCharGap = 0.5;
            c->m_nAlign = 1;
        }
    }
}

// One face with an item of each situation the appliers tell apart, in this order:
//   0 text selected as a whole, Auto Size on     "AB"
//   1 text neither selected nor edited, Auto Size on "CD"
//   2 text with E and F selected                "EFG"
//   3 curved text selected as a whole, Auto Size on "HI"
//   4 empty text with a caret
//   5 text with a caret after J, nothing selected "JK"
//   6 line, 7 rectangle (not selected), 8 ellipse, 9 image (all selected unless said)
struct MixedFace {
    CStamper face;
    CItem* item[10];

    MixedFace()
    {
        const RECT r{1000, 2000, 3000, 2500};
        item[0] = AddItem(face, kItemText, r);
        AddChar(*item[0], 'A');
        AddChar(*item[0], 'B');
        item[0]->m_bAutoSize = TRUE;
        item[1] = AddItem(face, kItemText, r, false);
        AddChar(*item[1], 'C');
        AddChar(*item[1], 'D');
        item[1]->m_bAutoSize = TRUE;
        item[2] = AddItem(face, kItemText, r, false);
        AddChar(*item[2], 'E', true);
        AddChar(*item[2], 'F', true);
        AddChar(*item[2], 'G');
        item[3] = AddItem(face, kItemCurvedText, r);
        AddChar(*item[3], 'H');
        AddChar(*item[3], 'I');
        item[3]->m_bAutoSize = TRUE;
        item[4] = AddItem(face, kItemText, r, false);
        item[4]->m_pCaret = item[4]->m_chars.GetHead();
        item[5] = AddItem(face, kItemText, r, false);
        item[5]->m_pCaret = AddChar(*item[5], 'J');
        AddChar(*item[5], 'K');
        item[6] = AddItem(face, kItemLine, RECT{500, 400, 100, 900});
        item[7] = AddItem(face, kItemRectangle, r, false);
        item[8] = AddItem(face, kItemEllipse, r);
        item[9] = AddItem(face, kItemImage, r);
        Normalise(face);
    }
};

// Per text item, '1' for each character whose attribute differs from the starting one.
std::string Changed(const MixedFace& f, const std::function<bool(const CChar&)>& changed)
{
    std::string out;
    for (int i = 0; i <= 5; ++i) {
        if (i)
            out += ' ';
        for (const CChar* c : f.item[i]->m_chars)
            out += changed(*c) ? '1' : '0';
    }
    return out;
}

TEST(TextAppliers, ReachTheEditTargetsByTheirItemsRules)
{
    struct Case {
        const char* name;
        std::function<void(CStamper&)> apply;
        std::function<bool(const CChar&)> changed;
        const char* expected;  // items 0..5 as Changed writes them
    } cases[] = {
        {"font size", [](CStamper& s) { s.SetFontSize(14.0, 0); },
         [](const CChar& c) { return c.m_dSize != 10.0; }, "111 000 0110 111 1 000"},
        {"font face", [](CStamper& s) { s.SetFontFace(QStringLiteral("DejaVu Serif")); },
         [](const CChar& c) { return c.m_strFace != kFace; }, "111 000 1110 111 1 000"},
        // The gap lies after a character: the last of a selection keeps its own.
        {"character gap", [](CStamper& s) { s.SetCharGap(-0.3, 0); },
         [](const CChar& c) { return c.m_dCharGap != 0.5; }, "111 000 0100 111 0 000"},
        {"horizontal scale", [](CStamper& s) { s.SetHorizontalScale(80.0, 0); },
         [](const CChar& c) { return c.m_dWidthScale != 100.0; }, "111 000 0110 111 0 000"},
        {"vertical scale", [](CStamper& s) { s.SetVerticalScale(0, 5.0); },
         [](const CChar& c) { return c.m_dHeightScale != 100.0; }, "111 000 0110 111 0 000"},
        // Leading: whole lines, and never curved text.
        {"leading", [](CStamper& s) { s.SetLeading(12.0, 0); },
         [](const CChar& c) { return c.m_dLeading != 10.0; }, "111 000 1111 000 1 000"},
        // Alignment reaches every text item by its own paragraph rule, also one with only a caret.
        {"alignment", [](CStamper& s) { s.SetAlignment(4); },
         [](const CChar& c) { return c.m_nAlign != 1; }, "100 000 1000 100 1 100"},
    };
    for (const Case& c : cases) {
        MixedFace f;
        c.apply(f.face);
        EXPECT_EQ(Changed(f, c.changed), c.expected) << c.name;
        // Shapes and images have no characters to reach.
        for (int i = 6; i <= 9; ++i)
            EXPECT_TRUE(f.item[i]->m_chars.IsEmpty()) << c.name;
    }
}

TEST(TextAppliers, ValueOrDeltaWithTheItemsMinimum)
{
    struct Case {
        const char* name;
        std::function<void(CStamper&)> apply;
        std::function<double(const CChar&)> read;
        double expected;
    } cases[] = {
        {"size set", [](CStamper& s) { s.SetFontSize(14.5, 0); }, [](const CChar& c) { return c.m_dSize; }, 14.5},
        {"size stepped", [](CStamper& s) { s.SetFontSize(99.0, 0.1); }, [](const CChar& c) { return c.m_dSize; },
         10.1},
        {"size at least 1 pt", [](CStamper& s) { s.SetFontSize(0, -20.0); },
         [](const CChar& c) { return c.m_dSize; }, 1.0},
        {"size typed as 0", [](CStamper& s) { s.SetFontSize(0, 0); }, [](const CChar& c) { return c.m_dSize; },
         1.0},
        {"leading stepped", [](CStamper& s) { s.SetLeading(0, -1.0); },
         [](const CChar& c) { return c.m_dLeading; }, 9.0},
        {"leading at least 1 pt", [](CStamper& s) { s.SetLeading(0.2, 0); },
         [](const CChar& c) { return c.m_dLeading; }, 1.0},
        {"gap below zero", [](CStamper& s) { s.SetCharGap(0, -0.8); }, [](const CChar& c) { return c.m_dCharGap; },
         0.5 - 0.8},
        {"scale at least 1 %", [](CStamper& s) { s.SetHorizontalScale(0, -150.0); },
         [](const CChar& c) { return c.m_dWidthScale; }, 1.0},
    };
    for (const Case& c : cases) {
        MixedFace f;
        c.apply(f.face);
        for (const CChar* ch : f.item[0]->m_chars)
            EXPECT_DOUBLE_EQ(c.read(*ch), c.expected) << c.name;
    }
}

TEST(TextAppliers, SizeAndLeadingSwitchAutoSizeOffOnTheItemsTheyReach)
{
    MixedFace sized;
    sized.face.SetFontSize(12.0, 0);
    EXPECT_FALSE(sized.item[0]->m_bAutoSize);
    EXPECT_TRUE(sized.item[1]->m_bAutoSize);  // not an edit target
    EXPECT_FALSE(sized.item[3]->m_bAutoSize);

    MixedFace led;
    led.face.SetLeading(12.0, 0);
    EXPECT_FALSE(led.item[0]->m_bAutoSize);
    EXPECT_TRUE(led.item[1]->m_bAutoSize);
    EXPECT_TRUE(led.item[3]->m_bAutoSize);  // curved text is left alone

    // The other attributes leave Auto Size as it is.
    MixedFace other;
    other.face.SetCharGap(1.0, 0);
    other.face.SetFontFace(QStringLiteral("DejaVu Sans"));
    other.face.SetHorizontalScale(90.0, 0);
    other.face.SetVerticalScale(90.0, 0);
    EXPECT_TRUE(other.item[0]->m_bAutoSize);
    EXPECT_TRUE(other.item[3]->m_bAutoSize);
}

TEST(TextAppliers, NothingToReachKeepsTheFaceAsItIs)
{
    // Nothing selected and no caret: the values are only the bar's defaults for what comes next.
    MixedFace f;
    for (CItem* item : f.face.m_items) {
        item->m_bSelected = FALSE;
        item->m_pCaret = nullptr;
        item->SelectAllChars(FALSE);
    }
    f.face.SetFontSize(30.0, 0);
    f.face.SetLeading(30.0, 0);
    f.face.SetLineThickness(3.0, 0);
    EXPECT_EQ(Changed(f, [](const CChar& c) { return c.m_dSize != 10.0 || c.m_dLeading != 10.0; }),
              "000 000 0000 000 0 000");
    for (int i = 6; i <= 9; ++i)
        EXPECT_EQ(f.item[i]->m_dThickness, 0.5);
    EXPECT_TRUE(f.item[0]->m_bAutoSize);
}

TEST(ShapeAppliers, LineThicknessOnSelectedShapesOnly)
{
    const int savedUnits = Units;
    Units = 1;
    MixedFace f;
    f.item[7]->m_dThickness = 0.5;
    f.face.SetLineThickness(1.2, 0);
    EXPECT_EQ(f.item[6]->m_dThickness, 1.2);  // line
    EXPECT_EQ(f.item[7]->m_dThickness, 0.5);  // rectangle, not selected
    EXPECT_EQ(f.item[8]->m_dThickness, 1.2);  // ellipse
    EXPECT_EQ(f.item[9]->m_dThickness, 0.5);  // image, selected
    EXPECT_EQ(f.item[0]->m_dThickness, 0.5);  // text, selected

    // A delta becomes the item's own step: 0.5 mm above 0.99 mm.
    f.face.SetLineThickness(0, 0.1);
    EXPECT_DOUBLE_EQ(f.item[6]->m_dThickness, 1.7);
    Units = savedUnits;
}

TEST(TextAppliers, AlignmentAndWritingModesSetTheAlignmentForNewText)
{
    CStamper empty;
    empty.SetAlignment(2);
    EXPECT_EQ(empty.m_nAlign, 2);
    empty.ToggleRightToLeft();
    EXPECT_EQ(empty.m_nAlign, 3);
    empty.ToggleLigature();
    EXPECT_EQ(empty.m_nAlign, 1);

    // The writing modes reach text and curved text that is selected or has a caret: not item 1
    // (untouched) nor item 2 (only characters selected).
    auto modes = [](const MixedFace& f) {
        std::string out;
        for (int i = 0; i <= 5; ++i)
            out += char('0' + f.item[i]->m_nMode);
        return out;
    };
    MixedFace f;
    f.face.ToggleRightToLeft();
    EXPECT_EQ(modes(f), "100111");
    EXPECT_EQ(f.item[0]->m_chars.GetHead()->m_nAlign, 3);
    EXPECT_EQ(f.item[1]->m_chars.GetHead()->m_nAlign, 1);
    EXPECT_EQ(f.face.m_nAlign, 3);
    f.face.ToggleLigature();
    EXPECT_EQ(modes(f), "200222");
    EXPECT_EQ(f.item[5]->m_chars.GetHead()->m_nAlign, 1);
    EXPECT_EQ(f.face.m_nAlign, 1);
    f.face.ToggleLigature();
    EXPECT_EQ(modes(f), "000000");
    // Shapes keep their reversal flag.
    EXPECT_EQ(f.item[6]->m_nMode, 0);
}

// The position bar's setters on three selected items and one that is not.
TEST(PositionAppliers, EdgesCentresAndSizesInWholeHundredths)
{
    struct Case {
        const char* name;
        void (CStamper::*set)(double);
        double mm;
        RECT box, line;  // the rectangle (1000, 2000)-(3001, 2501) and the line (500, 900)-(100, 400) after
    } cases[] = {
        {"left", &CStamper::SetLeft, 12.5, {1250, 2000, 3251, 2501}, {1250, 900, 850, 400}},
        // (int)(0.29 * 100) is 28: the product is truncated, not rounded.
        {"left truncated", &CStamper::SetLeft, 0.29, {28, 2000, 2029, 2501}, {28, 900, -372, 400}},
        {"left negative", &CStamper::SetLeft, -1.155, {-115, 2000, 1886, 2501}, {-115, 900, -515, 400}},
        {"right", &CStamper::SetRight, 40.0, {1999, 2000, 4000, 2501}, {4400, 900, 4000, 400}},
        {"top", &CStamper::SetTop, 1.15, {1000, 114, 3001, 615}, {500, 114, 100, -386}},
        {"bottom", &CStamper::SetBottom, 10.0, {1000, 499, 3001, 1000}, {500, 1500, 100, 1000}},
        // left = n - w / 2 with w / 2 truncated towards zero: 2001 / 2 = 1000, -400 / 2 = -200.
        {"centre x", &CStamper::SetCenterX, 20.0, {1000, 2000, 3001, 2501}, {2200, 900, 1800, 400}},
        {"centre x negative", &CStamper::SetCenterX, -0.01, {-1001, 2000, 1000, 2501}, {199, 900, -201, 400}},
        // 501 / 2 = 250, -500 / 2 = -250.
        {"centre y", &CStamper::SetCenterY, 5.0, {1000, 250, 3001, 751}, {500, 750, 100, 250}},
        {"width", &CStamper::SetWidth, 7.5, {1000, 2000, 1750, 2501}, {500, 900, 1250, 400}},
        // Width and height have no minimum and the rectangle is not normalised.
        {"width zero", &CStamper::SetWidth, 0.0, {1000, 2000, 1000, 2501}, {500, 900, 500, 400}},
        {"width negative", &CStamper::SetWidth, -2.0, {1000, 2000, 800, 2501}, {500, 900, 300, 400}},
        {"height", &CStamper::SetHeight, 3.0, {1000, 2000, 3001, 2300}, {500, 900, 100, 1200}},
    };
    for (const Case& c : cases) {
        CStamper face;
        CItem* box = AddItem(face, kItemRectangle, RECT{1000, 2000, 3001, 2501});
        CItem* line = AddItem(face, kItemLine, RECT{500, 900, 100, 400});
        CItem* image = AddItem(face, kItemImage, RECT{1000, 2000, 3001, 2501});
        CItem* other = AddItem(face, kItemEllipse, RECT{10, 20, 30, 40}, false);
        (face.*c.set)(c.mm);
        EXPECT_EQ(box->m_rect, c.box) << c.name;
        EXPECT_EQ(line->m_rect, c.line) << c.name;
        EXPECT_EQ(image->m_rect, c.box) << c.name;  // images like any other kind
        EXPECT_EQ(other->m_rect, (RECT{10, 20, 30, 40})) << c.name;
    }
}

TEST(PositionAppliers, NumbersBeyondTheCoordinatesNeitherWrapNorMoveAnything)
{
    const RECT start{1000, 2000, 3001, 2501};
    CStamper face;
    CItem* box = AddItem(face, kItemRectangle, start);
    // 1/0 and 0/0 typed into the bar: nothing moves.
    const double inf = std::numeric_limits<double>::infinity();
    face.SetLeft(inf);
    face.SetCenterY(-inf);
    face.SetWidth(std::nan(""));
    EXPECT_EQ(box->m_rect, start);
    // Finite but far beyond the int range: held at its end, the extent kept where it fits.
    face.SetLeft(-1e300);
    EXPECT_EQ(box->m_rect.left, INT_MIN);
    EXPECT_EQ(box->m_rect.right, INT_MIN + 2001);
    face.SetRight(1e12);
    EXPECT_EQ(box->m_rect.right, INT_MAX);
    EXPECT_EQ(box->m_rect.left, INT_MAX - 2001);
    face.SetHeight(1e12);
    EXPECT_EQ(box->m_rect.bottom, INT_MAX);
}

}  // namespace
