#include "output/ThermalPrintCommand.h"

#include <QFile>

#include <cstdint>
#include <cstring>
#include <span>

#include "app/AppState.h"
#include "app/StampModel.h"
#include "imaging/Tiff.h"
#include "model/GlyphoryDoc.h"
#include "output/Convert.h"
#include "output/LabelRaster.h"
#include "output/PrintPrompts.h"
#include "output/ThermalPrint.h"
#include "platform/providers.h"
#include "platform/sink.h"

namespace {

TutorialHook& Tutorial()
{
    static TutorialHook hook;
    return hook;
}

// A rule of a parameter block: word must equal (signed) word base + offset.
struct WordRule {
    int word;
    int base;
    int offset;
};

constexpr WordRule kBlock1Rules[] = {
    {1, 2, 39}, {10, 2, 39}, {16, 2, 39}, {17, 2, 39}, {3, 2, 73}, {4, 2, -30}, {5, 2, 145}, {6, 2, 174},
    {7, 2, 1090}, {8, 2, 97}, {11, 2, 49}, {14, 2, 49}, {12, 2, 219}, {13, 2, 59}, {15, 2, 59}, {18, 2, 99},
    {19, 2, 639}, {20, 2, -1}, {21, 2, 60}, {24, 2, 60}, {22, 2, 160}, {25, 2, 30},
};
constexpr WordRule kBlock1PvnRules[] = {{26, 2, -1}, {27, 2, -1}, {28, 2, -1}, {29, 2, -1}, {30, 2, -1}};

// c is word 5, s is word 0 + 210.
constexpr WordRule kBlock2Rules[] = {
    {2, 5, 0}, {3, 5, 0}, {4, 5, 0}, {7, 5, 0}, {9, 5, 0}, {10, 5, 0}, {11, 5, 0}, {12, 5, 0},
    {13, 5, 0}, {15, 5, 0}, {17, 5, 0}, {20, 5, 0}, {21, 5, 0}, {23, 5, 0},
    {6, 0, 210}, {14, 0, 210}, {16, 0, 210}, {18, 0, 210}, {19, 0, 210}, {24, 0, 210},
};
constexpr WordRule kBlock2PvnRules[] = {{25, 5, 0}, {26, 5, 0}, {27, 5, 0}, {28, 5, -270}, {29, 5, -270}};

constexpr int kBlock3Length = 30;
bool Block3EntryIsOne(int i) { return i == 8 || i == 18 || i == 19; }

inline int Signed(WORD w) { return std::int16_t(w); }

// The required value in full precision against the word as a signed number.
bool Deviates(const WORD* words, std::span<const WordRule> rules)
{
    for (const WordRule& r : rules)
        if (Signed(words[r.word]) != Signed(words[r.base]) + r.offset)
            return true;
    return false;
}

void ApplyRules(WORD* words, std::span<const WordRule> rules)
{
    for (const WordRule& r : rules)
        words[r.word] = WORD(Signed(words[r.base]) + r.offset);
}

bool IsPvn() { return Edition == kEditionPVN; }

QString PurpleVariant(const QString& path) { return path + u'2'; }

void RemoveWorkFiles()
{
    for (const QString& path : {ThermalWorkFile(), ThermalSecondPassFile(), PurpleVariant(ThermalWorkFile()),
                                PurpleVariant(ThermalSecondPassFile())})
        QFile::remove(path);
}

}  // namespace

TutorialHook SetTutorialHook(TutorialHook hook)
{
    TutorialHook previous = std::move(Tutorial());
    Tutorial() = std::move(hook);
    return previous;
}

QString ThermalWorkFile() { return WorkFile(QStringLiteral("Thermal.tmp")); }
QString ThermalSecondPassFile() { return WorkFile(QStringLiteral("Thermal2.tmp")); }

bool IsLabelDisabledFor(const QString& model)
{
    for (const char16_t* code : {u"MV60", u"MV61", u"MV66", u"MV70", u"MV80", u"MW82", u"MW91"})
        if (model == QStringView(code))
            return true;
    return IsPvn() && (model == u"2929" || model == u"3939");
}

// --- the command --------------------------------------------------------------------------------

void CThermalPrintCommand::OnThermalPrint(CGlyphoryDoc& doc)
{
    if (doc.GetTitle() == u"DotCheck") {
        PrintDotCheck(doc);
        return;
    }
    if (CThermalPrint().CheckConnection())
        PrintThermal(doc);
}

void CThermalPrintCommand::PrintDotCheck(CGlyphoryDoc& doc)
{
    const QString path = ThermalWorkFile();
    // No purple variant is made here: one left by an interrupted job must not be printed.
    QFile::remove(PurpleVariant(path));
    CConvert convert;
    convert.m_nMode = 1;
    if (doc.RenderDotCheckTiff(path) && convert.Convert(path, FALSE, TRUE))
        CThermalPrint().Print(path, doc.m_pStamper->m_strModel, TRUE);
    else
        ReportJobNotMade(TRUE, FileNotWrittenText(path));
    QFile::remove(path);
}

void CThermalPrintCommand::PrintThermal(CGlyphoryDoc& doc)
{
    if (IsKeyDown(VK_SHIFT) && IsKeyDown(VK_CONTROL)) {
        CThermalPrint().SendResetCommand();
        return;
    }
    if (!CheckPrinterParameters())
        return;
    const QString model = doc.m_pStamper->m_strModel;
    CSelectPrintModeDlg mode;
    mode.m_bDisableLabel = IsLabelDisabledFor(model) ? 1 : 0;
    const int result = mode.DoModal();
    if (result == IDCANCEL)
        return;
    const bool label = result == PRINT_MODE_LABEL;

    DieModelCode = model;
    const bool m61 = !label && model == u"M61";
    if (m61)
        AdjustM61Parameter();
    const BOOL printed = PrintJob(doc, label);
    if (m61) {
        if (printed)
            Sleep(3000);
        RestoreM61Parameter();
    }
    if (printed && !label && Edition == kEditionLV && Tutorial())
        Tutorial()();
}

BOOL CThermalPrintCommand::PrintJob(CGlyphoryDoc& doc, bool label)
{
    const QString model = doc.m_pStamper->m_strModel;
    // A face without a die or label of its model renders nothing, and is not a file's fault.
    if (label ? !FindLabelKind(model) : !FindStampModel(model)) {
        RemoveWorkFiles();
        return FALSE;
    }
    const QString first = ThermalWorkFile(), second = ThermalSecondPassFile();
    const QString purpleFirst = PurpleVariant(first), purpleSecond = PurpleVariant(second);
    // Each step writes the file it names; the steps stop at the first that fails.
    QString unwritten;
    auto made = [&](BOOL done, const QString& path) {
        if (!done)
            unwritten = path;
        return done != FALSE;
    };
    bool ready;
    if (label)
        ready = made(doc.RenderLabelTiff(first, 600, 0), first) && made(doc.RenderLabelTiff(second, 600, 1), second) &&
                made(doc.RenderLabelTiff(purpleFirst, 600, 0), purpleFirst) &&
                made(doc.RenderLabelTiff(purpleSecond, 600, 1), purpleSecond);
    else
        ready = made(doc.RenderDieTiff(first, 600, 0), first) && made(doc.RenderDieTiff(second, 600, 1), second);

    PurpleInk = 0;
    CConvert convert;
    convert.m_nMode = label ? 1 : 0;
    ready = ready && made(convert.Convert(first, FALSE, FALSE), first) &&
            made(convert.Convert(second, TRUE, FALSE), second);
    if (ready && label) {
        PurpleInk = 1;
        ready = made(convert.Convert(purpleFirst, FALSE, FALSE), purpleFirst) &&
                made(convert.Convert(purpleSecond, TRUE, FALSE), purpleSecond);
    }

    CTiff tiff;
    if (label)
        ready = ready && made(tiff.MergeTiffXor(first, second), first) &&
                made(tiff.MergeTiffXor(purpleFirst, purpleSecond), purpleFirst);
    else
        ready = ready && made(tiff.MergeTiffAnd(first, second), first);
    QFile::remove(second);
    QFile::remove(purpleSecond);

    if (!ready)
        ReportJobNotMade(label ? TRUE : FALSE, FileNotWrittenText(unwritten));
    const BOOL printed = ready && CThermalPrint().Print(first, model, label ? TRUE : FALSE);
    RemoveWorkFiles();
    return printed;
}

// --- parameter blocks -------------------------------------------------------------------------

BOOL CThermalPrintCommand::CheckPrinterParameters()
{
    std::memset(m_wParamBlock3, 0, sizeof m_wParamBlock3);
    std::memset(m_wParamBlock2, 0, sizeof m_wParamBlock2);
    std::memset(m_wParamBlock1, 0, sizeof m_wParamBlock1);
    CThermalPrint printer;
    if (!printer.Connect(TRUE))
        return FALSE;
    const bool read = printer.GetParameterBlock3(m_wParamBlock3) && printer.GetParameterBlock2(m_wParamBlock2) &&
                      printer.GetParameterBlock1(m_wParamBlock1);
    printer.Disconnect();
    if (!read)
        return FALSE;
    m_bParamsChanged = 0;
    if (!ValidateParameterBlock2() || !ValidateParameterBlock3() || !ValidateParameterBlock1())
        return FALSE;
    if (m_bParamsChanged)
        CommitPrinterParameters();
    return TRUE;
}

BOOL CThermalPrintCommand::ValidateParameterBlock1()
{
    if (Deviates(m_wParamBlock1, kBlock1Rules) && !RepairParameterBlock1())
        return FALSE;
    if (IsPvn() && Deviates(m_wParamBlock1, kBlock1PvnRules))
        return RepairParameterBlock1Edition4();
    return TRUE;
}

BOOL CThermalPrintCommand::ValidateParameterBlock2()
{
    if (Deviates(m_wParamBlock2, kBlock2Rules) && !RepairParameterBlock2())
        return FALSE;
    if (IsPvn() && Deviates(m_wParamBlock2, kBlock2PvnRules))
        return RepairParameterBlock2Edition4();
    return TRUE;
}

BOOL CThermalPrintCommand::ValidateParameterBlock3()
{
    for (int i = 0; i < kBlock3Length; ++i)
        if (m_wParamBlock3[i] != (Block3EntryIsOne(i) ? 1 : 0))
            return RepairParameterBlock3();
    return TRUE;
}

BOOL CThermalPrintCommand::WriteRepairedBlock(BOOL (CThermalPrint::*write)(const WORD*), const WORD* words)
{
    CThermalPrint printer;
    if (!printer.Connect(TRUE))
        return FALSE;
    const BOOL written = (printer.*write)(words);
    printer.Disconnect();
    if (!written)
        return FALSE;
    m_bParamsChanged = 1;
    return TRUE;
}

BOOL CThermalPrintCommand::RepairParameterBlock1()
{
    ApplyRules(m_wParamBlock1, kBlock1Rules);
    return WriteRepairedBlock(&CThermalPrint::SetParameterBlock1, m_wParamBlock1);
}

BOOL CThermalPrintCommand::RepairParameterBlock1Edition4()
{
    ApplyRules(m_wParamBlock1, kBlock1PvnRules);
    return WriteRepairedBlock(&CThermalPrint::SetParameterBlock1, m_wParamBlock1);
}

BOOL CThermalPrintCommand::RepairParameterBlock2()
{
    ApplyRules(m_wParamBlock2, kBlock2Rules);
    return WriteRepairedBlock(&CThermalPrint::SetParameterBlock2, m_wParamBlock2);
}

BOOL CThermalPrintCommand::RepairParameterBlock2Edition4()
{
    ApplyRules(m_wParamBlock2, kBlock2PvnRules);
    return WriteRepairedBlock(&CThermalPrint::SetParameterBlock2, m_wParamBlock2);
}

BOOL CThermalPrintCommand::RepairParameterBlock3()
{
    for (int i = 0; i < kBlock3Length; ++i)
        m_wParamBlock3[i] = Block3EntryIsOne(i) ? 1 : 0;
    return WriteRepairedBlock(&CThermalPrint::SetParameterBlock3, m_wParamBlock3);
}

void CThermalPrintCommand::CommitPrinterParameters()
{
    CThermalPrint printer;
    if (!printer.Connect(TRUE))
        return;
    printer.SaveParameters();
    printer.Disconnect();
}

void CThermalPrintCommand::RewriteParameterBlock2(const std::function<bool(WORD*)>& change)
{
    CThermalPrint printer;
    if (!printer.Connect(TRUE))
        return;
    WORD block[30] = {};
    if (printer.GetParameterBlock2(block) && change(block))
        printer.SetParameterBlock2(block);
    printer.Disconnect();
}

void CThermalPrintCommand::AdjustM61Parameter()
{
    RewriteParameterBlock2([](WORD* w) {
        const int w0 = Signed(w[0]), w1 = Signed(w[1]), w18 = Signed(w[18]);
        if (w1 != w0 + 210)
            return false;
        w[1] = WORD(w18 + (w1 - w18) / 2);
        return true;
    });
}

void CThermalPrintCommand::RestoreM61Parameter()
{
    RewriteParameterBlock2([](WORD* w) {
        const int w0 = Signed(w[0]), w1 = Signed(w[1]);
        if (w1 == w0 + 210)
            return false;
        w[1] = WORD(w0 + 210);
        return true;
    });
}
