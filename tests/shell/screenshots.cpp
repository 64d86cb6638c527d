// Writes PNG screenshots of the windows into the folder given as the first argument:
// the main window as it opens, after a few look-ups, and the About window.

#include "fixtures/messageboxes.h"
#include "framework/editfield.h"
#include "framework/pushbutton.h"
#include "framework/window.h"
#include "mainwindow/mainwndo.h"
#include "shell/aboutwndo.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

namespace {

bool save(QWidget& window, const QDir& dir, const QString& name) {
    QApplication::processEvents();
    const QString path = dir.filePath(name + ".png");
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

bool takeScreenshots(const QDir& dir) {
    MainWndo& main = MainWndo::Get(); // the one the start-up made
    bool ok = save(main, dir, "main-window");
    const struct {
        const char *A, *Z, *name;
    } nuclides[] = {{"209", "83", "main-window-209Bi"},
                    {"40", "19", "main-window-40K"},
                    {"300", "150", "main-window-missing"}};
    for (const auto& n : nuclides) {
        fw::Cast<fw::EditField>(main.ControlByName("EFA")).SetText(n.A);
        fw::Cast<fw::EditField>(main.ControlByName("EFZ")).SetText(n.Z);
        fw::Cast<fw::PushButton>(main.ControlByName("PBLook")).Press();
        ok = save(main, dir, n.name) && ok;
    }
    main.HelpAbout_Action();
    return save(AboutWndo::Get(), dir, "about-window") && ok;
}

} // namespace

int main(int argc, char** argv) {
    // A start-up or a shot that fails ends the run with its message on stderr.
    fixture::MessageBoxesOnStderr();
    bool ok = false;
    // The windows are shot where the program would run its event loop.
    const int status = RunTavolin(argc, argv, [&] {
        ok =
            takeScreenshots(QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")));
    });
    return ok && status == 0 ? 0 : 1;
}
