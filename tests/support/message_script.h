// Answers the program's message boxes from a script and records every box asked, so a test can
// play the game window without anyone at the keyboard.
#pragma once

#include "forms/message_box.h"

#include <QList>
#include <QStringList>
#include <deque>

namespace testing {

class MessageScript {
public:
    MessageScript() {
        forms::setMessageBoxScript([this](const forms::MessageBoxCall& call) {
            calls.append(call);
            if (onBox)
                onBox(call);
            if (answers.empty())
                return call.buttons == forms::Buttons::OK ? forms::Answer::OK : forms::Answer::Yes;
            const forms::Answer answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~MessageScript() { forms::setMessageBoxScript({}); }
    MessageScript(const MessageScript&) = delete;
    MessageScript& operator=(const MessageScript&) = delete;

    // Answers for the next Yes/No boxes, in order; OK boxes take OK, and so does any box once
    // the list runs out (Yes for a Yes/No box).
    std::deque<forms::Answer> answers;
    // Runs while a box is open, before it is answered: what the player could see then.
    std::function<void(const forms::MessageBoxCall&)> onBox;
    QList<forms::MessageBoxCall> calls;

    QStringList texts() const {
        QStringList list;
        for (const auto& call : calls)
            list << call.text;
        return list;
    }
    // Each box as the player reads it, caption first: "caption|text".
    QStringList shown() const {
        QStringList list;
        for (const auto& call : calls)
            list << call.caption + QLatin1Char('|') + call.text;
        return list;
    }
    void clear() { calls.clear(); }
};

} // namespace testing
