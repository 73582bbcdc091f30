// What the face model and the document need of the main frame: its toolbar values for new items
// and typed characters, its record of the item its bars show, and a few requests. The main frame
// implements it; tests install a stand-in. Without a main frame the values are those the bars
// start with.
#pragma once

#include <QString>

class CItem;
class CChar;

class CMainFrameLink {
public:
    virtual ~CMainFrameLink() = default;

    // Toolbar values, read from the controls at the moment of use.
    virtual QString GetFontNameValue();          // the selected entry of the font list
    virtual double GetFontSizeValue();           // points
    virtual double GetLeadingValue();            // points
    virtual double GetCharGapValue();            // points, may be negative
    virtual double GetHorizontalScaleValue();    // percent
    virtual double GetVerticalScaleValue();      // percent
    virtual double GetLineThicknessValue();      // mm
    virtual double GetLeftValue() { return 0.0; }     // mm, position bar
    virtual double GetTopValue() { return 0.0; }
    virtual double GetRightValue() { return 0.0; }
    virtual double GetBottomValue() { return 0.0; }
    virtual double GetCenterXValue() { return 0.0; }
    virtual double GetCenterYValue() { return 0.0; }
    virtual double GetWidthValue() { return 0.0; }
    virtual double GetHeightValue() { return 0.0; }

    // Requests of the document and the view.
    virtual void SelectDefaultFont() {}
    virtual void SelectStampModel(const QString& /*code*/) {}
    virtual void UpdateTextToolbar(CItem* /*item*/) {}
    virtual void UpdatePositionToolbar(CItem* /*item*/) {}

    // The item and caret character whose attributes the text bar shows (not owned). Clearing
    // them makes the view refill the bars on its next paint.
    CItem* m_pToolbarItem = nullptr;
    CChar* m_pToolbarCaret = nullptr;
    void ClearToolbarItem()
    {
        m_pToolbarItem = nullptr;
        m_pToolbarCaret = nullptr;
    }
};

// The main frame in use; a stand-in with the bars' first values when none is installed.
CMainFrameLink& MainFrame();
// Installs frame (nullptr restores the stand-in); returns the previous one.
CMainFrameLink* SetMainFrame(CMainFrameLink* frame);
