// The driver installer's application: its name and version, and its run of the window.
#pragma once

class CRigwellApp {
public:
    // Names the program "Rigwell", version 1.0.0.1.
    CRigwellApp();
    // Shows the window until it ends; false, so the program then ends.
    bool InitInstance();
};
