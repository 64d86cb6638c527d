/*
 * Takes the program through its whole run, from registering classes to releasing its module-level
 * values. Main sets up the application object before the main window and then hands control to the
 * caller's loop. The menu bar is first built for the application object, and the main window later
 * receives the same instance. Finalize releases the texts and windows first and the menu bar last.
 */
#include "shell/startup.h"

#include "framework/window.h"
#include "mainwindow/mainwndo.h"
#include "mainwindow/stlabel.h"
#include "shell/aboutwndo.h"
#include "shell/app.h"
#include "shell/filetypes.h"
#include "shell/menubar1.h"
#include "table/resourcetext.h"

#include <exception>
#include <memory>

namespace {

void InitFileTypes() {
    FileTypes::Initialize();
}

void NewAppInstance() {
    auto app = std::make_unique<App>();
    app->SetMenuBar(MenuBar1::Get());
    // Ownership passes to the framework here, so the menu bar is set beforehand, while app still
    // points to the object.
    fw::RegisterAppObject(std::move(app));
}

// The place for application-level menu handlers; there are none.
void ApplicationAddMenuHandlers() {}

void MakeDefaultView() {
    (void)MainWndo::Get();
}

} // namespace

void Initialize() {
    for (const auto name :
         {MainWndo::ClassName, STLabel::ClassName, MenuBar1::ClassName, App::ClassName,
          std::string_view("Nuclide"), std::string_view("Isobar"), AboutWndo::ClassName})
        fw::RegisterClass(name);
}

void Main(const std::function<void()>& loop) {
    try {
        fw::RuntimeInitExternalClasses();
        fw::InitPluginEntrypoints();
        InitFileTypes();
        NewAppInstance();
        ApplicationAddMenuHandlers();
        MakeDefaultView();
        loop();
    } catch (const fw::RuntimeException& e) {
        fw::UnhandledException(e);
    } catch (const std::exception& e) {
        // The framework's handler takes a RuntimeException, so other exceptions are wrapped: a
        // standard one keeps its what() text, the rest get a fixed message.
        fw::UnhandledException(fw::RuntimeException(e.what()));
    } catch (...) {
        fw::UnhandledException(fw::RuntimeException("an exception of unknown type"));
    }
}

void Finalize() {
    AtomicMasses.Exit();
    fw::Trace("AtomicMasses released");
    AboutTavolin.Exit();
    fw::Trace("AboutTavolin released");
    fw::ReleaseImplicitWindows();
    fw::ReleaseWindows();
    FileTypes::Exit();
    MenuBar1::Exit();
    fw::Trace("MenuBar1 released");
}

int RunTavolin(int& argc, char** argv, const std::function<void()>& loop) {
    fw::RuntimeInit(argc, argv);
    Initialize();
    Main(loop);
    Finalize();
    return fw::RuntimeExit();
}
