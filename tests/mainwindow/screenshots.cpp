// Writes PNG screenshots of the windows into the folder given as the first argument:
// the main window as it opens, after a few look-ups, and the About window.

#include "framework/editfield.h"
#include "framework/pushbutton.h"
#include "framework/runtime.h"
#include "mainwindow/mainwndo.h"
#include "shell/aboutwndo.h"
#include "shell/app.h"
#include "shell/menubar1.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

namespace {

// Pending events are handled first, so that queued layout work is done before the window is
// grabbed. A picture that cannot be written gives false and a message, not an abort.
bool save(QWidget& window, const QDir& dir, const QString& name) {
    QApplication::processEvents();
    const QString path = dir.filePath(name + ".png");
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    fw::RuntimeInit(argc, argv);
    // Without an argument the pictures go to the current directory.
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    Initialize();
    auto app = std::make_unique<App>();
    app->SetMenuBar(MenuBar1::Get());
    fw::RegisterAppObject(std::move(app));

    MainWndo& main = MainWndo::Get();
    bool ok = save(main, dir, "main-window");
    // A = 300 with Z = 150 lies within the accepted range, so that look-up runs and is not refused
    // with a beep.
    const struct {
        const char *A, *Z, *name;
    } nuclides[] = {{"209", "83", "main-window-209Bi"},
                    {"40", "19", "main-window-40K"},
                    {"300", "150", "main-window-missing"}};
    for (const auto& n : nuclides) {
        static_cast<fw::EditField*>(main.ControlByName("EFA"))->SetText(n.A);
        static_cast<fw::EditField*>(main.ControlByName("EFZ"))->SetText(n.Z);
        static_cast<fw::PushButton*>(main.ControlByName("PBLook"))->Press();
        // The call to save stands before "&& ok": the other way round, one failed picture would
        // skip the rest. The exit status is 1 if one of them failed.
        ok = save(main, dir, n.name) && ok;
    }
    main.HelpAbout_Action();
    ok = save(AboutWndo::Get(), dir, "about-window") && ok;
    Finalize();
    fw::RuntimeExit();
    return ok ? 0 : 1;
}
