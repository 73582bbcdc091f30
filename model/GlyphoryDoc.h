// The stamp-face document: one face, its file, its undo history, and the commands that live on
// the document.
#pragma once

#include <memory>
#include <vector>

#include "app/DocManager.h"
#include "app/Document.h"
#include "model/OwnedList.h"
#include "model/Stamper.h"
#include "platform/archive.h"

// The template string of resource 129.
inline constexpr char16_t kGlyphoryDocStrings[] =
    u"Glyphory\nGlyphory\nGlyphory\nGLF file(*.glf)\n.glf\nGlyphory.Document\nGlyphory Document";
inline constexpr UINT kGlyphoryDocResource = 129;

// At most this many undo snapshots are kept.
inline constexpr int kUndoSnapshots = 5;

class CGlyphoryDoc : public CDocument {
public:
    CGlyphoryDoc();
    ~CGlyphoryDoc() override;

    // Storing writes version 102 and the face. Loading reads the version word into
    // m_nFileVersion and, when it is readable, a new face that replaces the old one; a damaged
    // file throws CArchiveException and leaves the old face as it was.
    void Serialize(CArchive& ar) override;

    // File New: Shift+Ctrl the dot-check face, Shift the M77 preset, else the model picker and a
    // face of the chosen model with its first text item (two for M32). FALSE when cancelled.
    BOOL OnNewDocument() override;
    // Pictures (names ending in tif, tiff, bmp, jpg or jpeg in any case) become a new face;
    // anything else is read as a .glf document, whose version must lie in 101..900.
    BOOL OnOpenDocument(const QString& path) override;
    // The question in the document's language; English and unmodified documents go to the
    // framework's question.
    BOOL SaveModified() override;
    // Saves to the path when it ends in "glf" (with case), else runs Save As.
    void OnFileSave() override;
    // The save dialog on the document folder; the chosen path becomes the document's only when
    // the save succeeded.
    void OnFileSaveAs() override;
    // The framework's save, except that a document still named after the picture it was made
    // from goes through Save As: the picture is never written over with a face.
    BOOL DoFileSave() override;
    // Every road that asks for a name (no path, a file that is gone or cannot be written) asks
    // through Save As.
    BOOL DoSave(const QString& path, BOOL replace = TRUE) override;

    BOOL OpenImageAsDocument(const QString& path);
    // Width and height in pixels of the picture at path, through the kit and "Temp.tif";
    // (0, 0) when the kit cannot load, convert or save it or the work file cannot be read back.
    static SIZE GetImagePixelSize(const QString& path);
    void InitPresetFace();
    void InitDotCheckFace();

    // Gives the face the size of model code (kept portrait when it is portrait); nothing for a
    // code in no row of the table. No undo step, the modified flag unchanged.
    void ChangeModel(const QString& code);
    // Delete key: the selected items, or in the edited text the selection or the character after
    // the caret, after one undo snapshot.
    void DeleteSelection();
    // Arrow keys: the caret of an edited text moves (Shift extends the selection), other selected
    // items move by (dx, dy) after one undo snapshot.
    void MoveSelection(int dx, int dy);

    // Undo history. A kind other than 0 names a control whose repeated steps on one selection
    // make one undo step.
    void SaveUndoState(int kind);
    // For an edit that may change nothing: the items as they are before it, which become its undo
    // step through SaveUndoState(snapshot, 0) once it has changed the face.
    std::unique_ptr<CStamper> TakeSnapshot() const;
    void SaveUndoState(std::unique_ptr<CStamper> snapshot, int kind);
    void Undo();
    void Redo();
    BOOL CanUndo() const { return m_nUndoPosition > 0; }
    BOOL CanRedo() const { return m_nUndoPosition < m_UndoSnapshots.GetCount() - 1; }

    // The face as 1-bit TIFF rasters for the machine and the export. Defined with the output
    // road (output/FaceRaster.cpp, output/LabelRaster.cpp); the model never calls them. Each is
    // TRUE when it wrote the file.
    // The die for pass 0 or 1; sets the Die* globals of output/FaceRaster.h. Nothing for a model
    // in no row of the table.
    BOOL RenderDieTiff(const QString& path, int dpi, int pass);
    // The 1344 x 568 dot-check strip at 600 dpi.
    BOOL RenderDotCheckTiff(const QString& path);
    // The plain face of the TIFF export; nothing for a model in no row of the table.
    BOOL RenderFaceTiff(const QString& path, int dpi);
    // The index label for pass 0 or 1; nothing for a model without a label kind.
    BOOL RenderLabelTiff(const QString& path, int dpi, int pass);

    int m_nFileVersion = 0;                // version word last read or written
    std::unique_ptr<CStamper> m_pStamper;  // never null
    int m_nUndoPosition = 0;               // snapshots behind the state shown
    OwnedList<CStamper> m_UndoSnapshots;   // oldest first, at most kUndoSnapshots
    int m_nLastUndoKind = 0;               // kind of the last snapshot
    std::vector<const void*> m_lastUndoSelection;  // what was selected when it was taken
    int m_bMaskOutsideFace = 0;            // the die is black outside the face (M77 preset)
    // The path was given to a face made from a picture while a file of that name existed: the
    // first save asks for a name instead of replacing that file.
    BOOL m_bAskNameOnSave = FALSE;

private:
    void RestoreSnapshot(int index);
    BOOL SaveAsChosenPath();
    // The path is one the document was given without reading or writing its file (a face made
    // from a picture) and a file is there: a save asks for a name instead of replacing it.
    BOOL MustAskName() const;
};

// Sets the face's size, border size and design area (10 mm around it) from millimetres.
void SetFaceSizeMm(CStamper& face, double widthMm, double heightMm);

// The model of a picture of width x height pixels: the first row of the table that its size
// fits (each side up to 9 pixels smaller or 1 larger than the face at 600 dpi, not turned),
// else the first three characters of the file name (K60 ... K77 read as M60 ... M77). Empty when
// that names no row.
QString FindModelForPicture(int width, int height, const QString& fileName);

// True for the names that open as pictures.
bool IsPictureFileName(const QString& path);

// The question to save changes in language index (1 to 6) with title inserted as it is; empty
// for English and other indexes.
QString SaveChangesQuestion(int languageIndex, const QString& title);

// The template of the stamp-face document, to register with the document manager.
std::unique_ptr<CDocTemplate> MakeGlyphoryDocTemplate();
