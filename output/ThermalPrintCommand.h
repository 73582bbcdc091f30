// The view's Thermal Print command (Ctrl+T): the dot-check print of a "DotCheck" document, or the
// machine's reset (Shift+Ctrl), the check and repair of the machine's parameter blocks, the
// choice of die or label, the renders, grading and merge of the two passes and the print job.
// The view holds one object and calls OnThermalPrint with its document.
#pragma once

#include <QString>
#include <functional>

#include "platform/win.h"

class CGlyphoryDoc;
class CThermalPrint;

// Shown modally after a die has been made in the LV edition (the assembly tutorial). The program
// installs it; SetTutorialHook returns the hook installed before (empty: none).
using TutorialHook = std::function<void()>;
TutorialHook SetTutorialHook(TutorialHook hook);

// The work files of a job.
QString ThermalWorkFile();        // "Thermal.tmp": the first pass, then the merged job
QString ThermalSecondPassFile();  // "Thermal2.tmp"

// Whether the print-mode dialog offers no label for the model in the running edition.
bool IsLabelDisabledFor(const QString& model);

class CThermalPrintCommand {
public:
    void OnThermalPrint(CGlyphoryDoc& doc);
    void PrintDotCheck(CGlyphoryDoc& doc);
    void PrintThermal(CGlyphoryDoc& doc);

    // Reads the three blocks, repairs those that break the rules and commits the repairs; FALSE
    // when the machine cannot be reached or read, or a repair cannot be written.
    BOOL CheckPrinterParameters();
    // TRUE when the block complies or was repaired.
    BOOL ValidateParameterBlock1();
    BOOL ValidateParameterBlock2();
    BOOL ValidateParameterBlock3();
    // Sets the rule's words and writes the block over a link of its own.
    BOOL RepairParameterBlock1();
    BOOL RepairParameterBlock1Edition4();
    BOOL RepairParameterBlock2();
    BOOL RepairParameterBlock2Edition4();
    BOOL RepairParameterBlock3();
    void CommitPrinterParameters();
    // Word 1 of block 2 halved towards word 18 before an M61 die print, and put back afterwards.
    void AdjustM61Parameter();
    void RestoreM61Parameter();

    int m_bParamsChanged = 0;
    WORD m_wParamBlock3[30] = {};
    WORD m_wParamBlock2[30] = {};
    WORD m_wParamBlock1[31] = {};

private:
    // Renders, grades and merges the job's files and prints them; the work files are gone
    // afterwards. TRUE when the machine made it.
    BOOL PrintJob(CGlyphoryDoc& doc, bool label);
    BOOL WriteRepairedBlock(BOOL (CThermalPrint::*write)(const WORD*), const WORD* words);
    // Reads block 2 over a link of its own and writes it back when change altered it.
    void RewriteParameterBlock2(const std::function<bool(WORD*)>& change);
};
