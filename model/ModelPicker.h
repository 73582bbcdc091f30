// What File New asks of the model picker: one model of the edition's table and the face size in
// millimetres, already turned for a portrait choice. The program installs the editor's dialog;
// tests install a stand-in. Without one, every choice is cancelled.
#pragma once

#include <QString>

struct ModelChoice {
    QString m_strModel;
    double m_dWidth = 0.0;   // mm
    double m_dHeight = 0.0;  // mm
};

class CModelPickerLink {
public:
    virtual ~CModelPickerLink() = default;
    // Shows the picker; false when it was cancelled.
    virtual bool PickModel(ModelChoice& choice) = 0;
};

CModelPickerLink& ModelPicker();
// Installs picker (nullptr restores the one that cancels); returns the previous one.
CModelPickerLink* SetModelPicker(CModelPickerLink* picker);
