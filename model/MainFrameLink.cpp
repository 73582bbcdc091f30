#include "model/MainFrameLink.h"

#include "app/AppState.h"
#include "app/Settings.h"

QString CMainFrameLink::GetFontNameValue() { return ProfileDefaultFont(); }
double CMainFrameLink::GetFontSizeValue() { return 10.0; }
double CMainFrameLink::GetLeadingValue() { return 10.0; }
double CMainFrameLink::GetCharGapValue() { return 0.0; }
double CMainFrameLink::GetHorizontalScaleValue() { return 100.0; }
double CMainFrameLink::GetVerticalScaleValue() { return 100.0; }
// "0.02in" in the inch unit, else "0.5mm".
double CMainFrameLink::GetLineThicknessValue() { return Units == 2 ? 0.02 * 25.4 : 0.5; }

namespace {
CMainFrameLink g_standIn;
CMainFrameLink* g_frame = &g_standIn;
}  // namespace

CMainFrameLink& MainFrame()
{
    return *g_frame;
}

CMainFrameLink* SetMainFrame(CMainFrameLink* frame)
{
    CMainFrameLink* previous = g_frame;
    g_frame = frame ? frame : &g_standIn;
    return previous;
}
