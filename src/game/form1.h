// The game window: the board of 64 number boxes, the size choice, the clock with its pause
// switch, hints, and the commands Start Game, Reset, About and Get Out. It owns the whole state
// of a game and binds the rules to its controls.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/picture_controls.h"
#include "rules/cells.h"

#include <cstdint>
#include <optional>

namespace game {

class Form1 : public forms::Form {
public:
    // The program's title, which message boxes with no caption of their own bear.
    static constexpr const char* ApplicationTitle = "Kest Numora";

    Form1();

    // ---- Controls, named as the design names them ----
    forms::Image Image1;                                    // the banner at the top left
    forms::Shape Shape1;                                    // the blue frame around the status area
    forms::Image Image2;                                    // the status picture under the labels
    forms::PictureBox Picture1;                             // the board, holding the boxes
    forms::ControlArray<forms::TextBox, 1, 64> BOX;         // the number box of cell k
    forms::Label Label1;                                    // "Time :"
    forms::Label timelbl;                                   // the clock
    forms::Label Label2;                                    // "Total :"
    forms::Label jumlahlbl;                                 // the line total
    forms::Label Label4;                                    // "Hint :"
    forms::Label hintlbl;                                   // the hints taken
    forms::Label Label3;                                    // the pause switch, "Play" or "Pause"
    forms::CommandButton Command5;                          // Hint
    forms::Frame Frame1;                                    // "Menu...", around Command1 to 4
    forms::CommandButton Command1;                          // Start Game
    forms::CommandButton Command2;                          // Reset
    forms::CommandButton Command3;                          // About
    forms::CommandButton Command4;                          // Get Out
    forms::Frame Frame2;                                    // "Size", around the size options
    forms::ControlArray<forms::OptionButton, 1, 5> Option1; // the sizes 3, 4, 5, 7 and 8
    forms::Timer Timer1;                                    // the clock's one-second tick

    // ---- The game's state. Only the handlers below write it; tests read it. ----
    rules::Cells Entries;           // the player's numbers, 0 for an empty cell
    rules::Cells ReferenceSolution; // the square the hints come from
    std::int16_t HintsTaken = 0;
    int ConstructionMethod = 0;
    int BoardSize = 0;
    double LineTotal = 0;
    int ClockHours = 0;
    int ClockMinutes = 0;
    std::int16_t ClockSeconds = 0;
    // No value until Load has run; an empty flag reads as a game in play.
    std::optional<bool> IdleFlag;
    std::int16_t PausedFlag = 0; // -1 while paused

    // ---- Event handlers, as the runtime raises them ----
    void BOX_Change(int Index);
    void BOX_LostFocus(int Index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Option1_Click(int Index);
    void Label3_Click();
    void Timer1_Timer();

protected:
    QWidget* buildWindow() override;
    void Load() override;

private:
    bool idle() const { return IdleFlag.value_or(false); }
    void StartNewGame();
    void BuildBoard();
    void CheckWin();
    void AnnounceWin();
    void setLabel3Look(bool paused);
    void setBoardEnabled(bool enabled);
};

} // namespace game
