#pragma once

#include "date_engine.h"

// The engine with hooks that do what the window's do at their cheapest: each is a real call
// that reads what the window would show, so the engine must have it in place, as it must for the
// window. Defined in a file of their own and never inlined.
class HookedEngine : public CDateEngine
{
public:
    BOOL ValidateInterval() override;
    void WriteControls() override;
    void ShowProgressBar(bool show) override;
    void ShowDayResult(bool show) override;
    void ShowOtherResults(bool show) override;
    void StepProgress() override;
    void FocusButton(Button button) override;
    void ShowMessage(const Message& message) override;

    long long seen = 0; // what the hooks read, so that nothing they read is optimised away
};
