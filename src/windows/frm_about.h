// The about box: the program's title, version, credits, a disclaimer and the instruction, with OK
// and a button that starts the System Information tool.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

#include <QString>
#include <cstdint>

namespace windows {

class frmAbout : public forms::Form {
public:
    static frmAbout& instance();

    // ---- Controls, in their stacking order ----
    forms::PictureBox picIcon;
    forms::CommandButton cmdOK;
    forms::CommandButton cmdSysInfo;
    forms::Label Label1;
    forms::Label lblDescription;
    forms::Label lblTitle;
    forms::Label lblVersion;
    forms::Label lblDisclaimer;
    // The two lines of the etched separator, Line1(1) and Line1(0), are drawn by one widget of
    // the window, placed in the stacking order after Label1.

    // ---- Public operations ----
    // Finds the System Information tool through the registry and starts it, or says that it is
    // unavailable.
    void StartSysInfo();
    // Reads one registry value as text; see sysinfo::GetKeyValue.
    bool GetKeyValue(std::int32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                     QString& KeyVal);

    // ---- Event handlers ----
    void cmdSysInfo_Click();
    void cmdOK_Click();

protected:
    QWidget* buildWindow() override;

private:
    frmAbout() = default;
};

} // namespace windows
