// Opens the game window as the program does, and ends from the event loop once it has painted
// its first frame (after as many clock ticks as the first argument asks for).
#include "bench_run.h"
#include "forms/form.h"
#include "game/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    game::Form1 form1;
    form1.Show();
    new bench::FirstFrame(form1.window(), bench::tickCount(argc, argv),
                          [&form1] { form1.Timer1_Timer(); });
    return forms::RunProgram();
}
