// Whole runs of RunTavolin. A run leaves process-wide state behind (the cached resource
// texts, the Qt application, the window lists), so each one runs in a child process:
// this executable started again with the scenario's name.

#include "fixtures/shellfixture.h"
#include "framework/dialogs.h"

#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr char ScenarioFlag[] = "--scenario";

// The child reports on stdout, one line each: "trace STEP" for what the layer traces,
// "msgbox TEXT" for a message box (line feeds as \n), "beep", and "fact TEXT" for what
// it checked during the run.
void report(const char* kind, std::string_view text) {
    std::string line(text);
    for (std::size_t at = 0; (at = line.find('\n', at)) != std::string::npos; at += 2)
        line.replace(at, 1, "\\n");
    std::printf("%s %s\n", kind, line.c_str());
    std::fflush(stdout);
}

// Chooses the item as a user does: through the action of the main window's menu bar.
void choose(std::string_view item) {
    if (QAction* action = shellfixture::ShownItem(shellfixture::MainWindow(), item))
        action->trigger();
    else
        report("fact", "no item " + std::string(item));
}

// What each scenario does once the event loop runs.
struct Scenario {
    std::string_view name;
    void (*act)();
};
constexpr Scenario Scenarios[] = {
    {"quit-item", [] { choose("FileQuit"); }},
    {"close-main-window", [] { shellfixture::MainWindow().close(); }},
    {"handler-throws",
     [] {
         shellfixture::MainWindow().AddMenuHandler(
             "EditClear", []() -> bool { throw fw::NilObjectException("no nuclide here"); });
         choose("EditClear");
     }},
    // As Qt ends a program whose display went away, with the windows up.
    {"exit-mid-run", [] { std::exit(3); }},
};

void reportMenuBars() {
    const auto& shown = shellfixture::MainWindow().GetMenuBar();
    report("fact", shown && shown == fw::App()->GetMenuBar() && shown == MenuBar1::Get()
                       ? "the main window shows the application's menu bar"
                       : "the main window shows another menu bar");
}

int runScenario(std::string_view name, char* program) {
    const Scenario* scenario = nullptr;
    for (const auto& s : Scenarios)
        if (s.name == name)
            scenario = &s;
    if (!scenario) {
        std::fprintf(stderr, "no scenario %.*s\n", int(name.size()), name.data());
        return 100;
    }
    fw::SetMsgBoxHook([](const fw::String& m) { report("msgbox", m); });
    fw::SetBeepHook([] { report("beep", ""); });
    fw::SetTraceHook([act = scenario->act](std::string_view step) {
        report("trace", step);
        if (step == "RuntimeRun") {
            reportMenuBars();
            QTimer::singleShot(0, act);
        }
    });
    int argc = 1;
    char* argv[] = {program, nullptr};
    return RunTavolin(argc, argv);
}

struct Child {
    QStringList trace, others;
    QString errors;
    int status = -1;
};

Child runChild(const QString& scenario) {
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(ScenarioFlag), scenario});
    Child child;
    if (!process.waitForFinished(10'000)) { // well within the test's own limit
        process.kill();
        process.waitForFinished();
        child.errors = QStringLiteral("the run did not end\n");
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("trace ")))
            child.trace << line.mid(6);
        else
            child.others << line;
    }
    child.errors += QString::fromUtf8(process.readAllStandardError());
    if (process.exitStatus() == QProcess::NormalExit)
        child.status = process.exitCode();
    return child;
}

const QStringList ProgramClasses = {
    "MainWndo.MainWndo", "MainWndo.STLabel", "MenuBar1.MenuBar1",  "App",
    "Nuclide",           "Isobar",           "AboutWndo.AboutWndo"};

} // namespace

class RunTest : public QObject {
    Q_OBJECT

private slots:
    void wholeRun_data();
    void wholeRun();
    void exitMidRun();
};

void RunTest::wholeRun_data() {
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("run"); // the steps from the event loop on
    QTest::addColumn<QString>("unhandled");
    QTest::addColumn<int>("status");

    const QStringList quits = {"RuntimeRun", "Quit 0", "RuntimeRun ended"};
    QTest::newRow("File > Quit chosen") << "quit-item" << quits << "" << 0;
    QTest::newRow("main window closed") << "close-main-window" << quits << "" << 0;
    const QString unhandled = "Unhandled NilObjectException: no nuclide here";
    QTest::newRow("menu handler throws during the loop")
        << "handler-throws" << QStringList{"RuntimeRun", "RuntimeRun ended", unhandled} << unhandled
        << 1;
}

void RunTest::wholeRun() {
    QFETCH(QString, scenario);
    QFETCH(QStringList, run);
    QFETCH(QString, unhandled);
    QFETCH(int, status);

    const Child child = runChild(scenario);
    const QByteArray errors = child.errors.toUtf8();
    QVERIFY2(child.status == status, errors);

    // The start: the layer's classes, then the program's, each registered once and
    // after the layer's class it derives from.
    QStringList trace = child.trace;
    QVERIFY(!trace.isEmpty());
    QCOMPARE(trace.takeFirst(), QString("RuntimeInit"));
    QStringList classes;
    while (!trace.isEmpty() && trace.first().startsWith(QLatin1String("RegisterClass ")))
        classes << trace.takeFirst().mid(14);
    QVERIFY(classes.size() > ProgramClasses.size());
    const QStringList layer = classes.mid(0, classes.size() - ProgramClasses.size());
    QCOMPARE(classes.mid(layer.size()), ProgramClasses);
    for (const char* base : {"Application", "Window", "StaticText", "MenuBar", "FileType"})
        QVERIFY2(layer.contains(base), base);
    for (const QString& c : ProgramClasses)
        QVERIFY2(!layer.contains(c), qPrintable(c));

    // The rest, step for step: the file type and the application object before the main
    // window is laid out, the window's build events, the run, then the releases.
    const QStringList expected =
        QStringList{"RuntimeInitExternalClasses",
                    "InitPluginEntrypoints",
                    "FileType registered text R*ch TEXT \"\"",
                    "RegisterAppObject",
                    "MainWndo.MainWndo Layout",
                    "MainWndo.MainWndo CreateControls",
                    "MainWndo.MainWndo AddMenuHandlers",
                    "MainWndo.MainWndo Open"} +
        run +
        QStringList{"AtomicMasses released", "AboutTavolin released", "ReleaseImplicitWindows",
                    "ReleaseWindows", "FileType withdrawn text", "MenuBar1 released",
                    // The one menu bar built: it goes with the application object.
                    "MenuBar released", "RuntimeExit " + QString::number(status)};
    QCOMPARE(trace, expected);

    QStringList others = {"fact the main window shows the application's menu bar"};
    if (!unhandled.isEmpty()) {
        // Told to the user, and on stderr; the wording around it is the layer's.
        const QString shown = child.others.value(1);
        QVERIFY2(shown.startsWith(QLatin1String("msgbox ")) && shown.contains(unhandled),
                 qPrintable(shown));
        others << shown;
        QVERIFY2(child.errors.contains("Tavolin: " + unhandled), errors);
    }
    QCOMPARE(child.others, others);
}

void RunTest::exitMidRun() {
    const Child child = runChild("exit-mid-run");
    const QByteArray errors = child.errors.toUtf8();
    QVERIFY2(child.trace.contains("RuntimeRun"), errors);
    // The status the exit was given, and no crash or sanitizer report on the way out.
    QVERIFY2(child.status == 3, errors);
    for (const char* report : {"Sanitizer", "runtime error", "Tavolin:"})
        QVERIFY2(!child.errors.contains(report), errors);
}

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == ScenarioFlag)
        return runScenario(argv[2], argv[0]);
    QCoreApplication app(argc, argv);
    RunTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_run.moc"
