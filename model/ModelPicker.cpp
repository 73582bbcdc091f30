#include "model/ModelPicker.h"

namespace {

class CancellingPicker : public CModelPickerLink {
public:
    bool PickModel(ModelChoice&) override { return false; }
};

CancellingPicker g_cancelling;
CModelPickerLink* g_picker = &g_cancelling;

}  // namespace

CModelPickerLink& ModelPicker()
{
    return *g_picker;
}

CModelPickerLink* SetModelPicker(CModelPickerLink* picker)
{
    CModelPickerLink* previous = g_picker;
    g_picker = picker ? picker : &g_cancelling;
    return previous;
}
