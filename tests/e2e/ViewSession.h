// The editing view's sessions: a face of one model made, saved, printed and exported through the
// view, and the helpers they share.
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "app/AppState.h"
#include "app/CommandIds.h"
#include "app/StampModel.h"
#include "tests/e2e/FaceFiles.h"
#include "tests/e2e/OperatorSession.h"

inline constexpr char kModel[] = "M60"; // 40 x 11 mm
inline constexpr int kFaceWidth = 4000;
inline constexpr int kFaceHeight = 1100;
inline const QSize kToolsBarPicture(35, 33);

// Row of a model in the standard edition's picker.
inline int PickerRow(const QString& code)
{
    const StampModelRows rows = StampModelRowsForEdition(kEditionStandard);
    for (int i = 0; i < rows.count; ++i)
        if (code == QStringView(rows.rows[i].code))
            return i;
    return -1;
}

inline const CItem* FindItem(const CStamper& face, int kind)
{
    for (const CItem* item : face.m_items)
        if (item->m_nKind == kind)
            return item;
    return nullptr;
}

class ViewSession : public OperatorSession {
protected:
    // File > New with the model of the sessions; waits for its face in the view.
    FaceMap NewFace()
    {
        Step(QStringLiteral("File > New, %1").arg(QLatin1String(kModel)));
        Keys(QStringLiteral("ctrl+n"));
        WaitForActiveWindow(QStringLiteral("Select Item"));
        for (int i = PickerRow(QLatin1String(kModel)); i > 0; --i)
            Keys(QStringLiteral("Down"));
        Keys(QStringLiteral("Return"));
        WaitForMainTitle(MainTitleWith(QLatin1String(kModel)));
        ParkMouse();
        return WaitForFace(kFaceWidth, kFaceHeight, 100);
    }

    // Clicks the tools bar's button of command id.
    void Tool(unsigned id, const QString& name)
    {
        Step(QStringLiteral("the %1").arg(name));
        ParkMouse();
        m_desktop->Click(ToolbarButton(id, kToolsBarPicture));
    }

    // Drags with the mouse over the face from one face point to another (0.01 mm).
    void DragOnFace(const FaceMap& face, QPoint from, QPoint to)
    {
        m_desktop->Drag(face.ToScreen(from.x(), from.y()), face.ToScreen(to.x(), to.y()));
    }

    // File > Save As with a name; waits for the file in the document folder.
    QString SaveAs(const QString& name)
    {
        Step(QStringLiteral("File > Save As %1").arg(name));
        Keys(QStringLiteral("alt+f a"));
        WaitForActiveWindow(QStringLiteral("Save As"));
        Type(name + u'\n');
        const QString path = DocumentFolder() + u'/' + name;
        WaitForFile(path);
        WaitForMainTitle(MainTitleWith(name));
        return path;
    }

    // Waits until the document at path holds a face that passes check.
    std::unique_ptr<CStamper> WaitForSavedFace(
        const QString& path, const std::function<bool(const CStamper&)>& check, const QString& what)
    {
        std::unique_ptr<CStamper> face;
        WaitUntil(
            [&] {
                face = ReadFaceFile(path);
                return face && check(*face);
            },
            20000, what);
        return face;
    }

    // Starts the program with the document of the print and export sessions (in the document
    // folder) on its command line; waits for its face and returns its path.
    QString StartWithApproved()
    {
        const QString path = DocumentFolder() + QStringLiteral("/approved.glf");
        WriteFile(path, FaceFileWithText(QLatin1String(kModel), QStringLiteral("Approved"), true));
        Start(kStandard, { path });
        WaitForMainTitle(MainTitleWith(QStringLiteral("approved.glf")));
        ParkMouse();
        WaitForFace(kFaceWidth, kFaceHeight, 100);
        return path;
    }
};
