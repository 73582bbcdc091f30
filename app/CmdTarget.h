// Command routing of the framework: a command goes to the active view, its document and its frame,
// then to the main frame and the application, and the first target that handles it runs it. The
// same route decides each command's state: a target with an update handler sets it, a target with
// only a command handler leaves it enabled, and a command that no target handles is disabled.
#pragma once

#include "platform/win.h"

class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}

    void Enable(BOOL on = TRUE) { m_bEnabled = on ? TRUE : FALSE; }
    // 0 unchecked, 1 checked.
    void SetCheck(int check = 1)
    {
        m_nCheck = check;
        m_bCheckSet = true;
    }

    UINT m_nID;
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    bool m_bCheckSet = false;  // a handler set the check state
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    // Runs command id; FALSE when this target has no handler for it.
    virtual BOOL OnCmdMsg(UINT id)
    {
        (void)id;
        return FALSE;
    }
    // TRUE when this target handles ui.m_nID, after setting its state; FALSE passes it on.
    virtual BOOL OnUpdateCmdUI(CCmdUI& ui)
    {
        (void)ui;
        return FALSE;
    }
};
