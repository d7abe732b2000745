// Modal message boxes. Every box of the program goes through MsgBox, so that tests can answer
// them from a script and see what was asked.
#pragma once

#include <QString>
#include <functional>

namespace forms {

enum class Buttons { OK, YesNo };
enum class Answer { OK, Yes, No };

struct MessageBoxCall {
    QString text;
    Buttons buttons = Buttons::OK;
    QString caption;
};

// The title a message box bears when it is given no caption of its own: the program's title as
// the program sets it, else the application's name.
QString applicationTitle();
void setApplicationTitle(const QString& title);

// Shows a modal box with no icon, owned by the active window, and waits for the player. For
// Yes/No, Yes is the default button. An empty caption gives the application's title.
Answer MsgBox(const QString& text, Buttons buttons = Buttons::OK, const QString& caption = {});

// A test seam, one of three (tests/support/seams.h lists them and resets them all). While a
// script is installed, MsgBox calls it instead of showing a box; the caption it sees has already
// been resolved to what the player would read. Pass an empty function to remove it.
using MessageBoxScript = std::function<Answer(const MessageBoxCall&)>;
void setMessageBoxScript(MessageBoxScript script);

} // namespace forms
