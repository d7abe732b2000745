// A game window loaded and shown offscreen, with its message boxes answered by a script.
#pragma once

#include "support/message_script.h"
#include "game/form1.h"
#include "windows/form2.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

namespace testing {

struct GameWindow {
    GameWindow() {
        form = std::make_unique<game::Form1>();
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->window()));
    }
    ~GameWindow() {
        windows::Form2::instance().Unload();
        form.reset();
    }

    // Puts the given numbers into cells 1.. as the game would store typed entries.
    void setEntries(std::initializer_list<int> values) {
        int cell = 1;
        for (int value : values)
            form->BOX[cell++].setText(value ? QString::number(value) : QString());
    }

    MessageScript messages;
    std::unique_ptr<game::Form1> form;
};

} // namespace testing
