// The victory window: a borderless picture shown after a won game; a click anywhere closes it.
#pragma once

#include "forms/form.h"

namespace windows {

class Form2 : public forms::Form {
public:
    static Form2& instance();

    // The Click event of the window itself.
    void Form_Click();

protected:
    QWidget* buildWindow() override;

private:
    Form2() = default;
};

} // namespace windows
