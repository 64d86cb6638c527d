// Start-up from the process's start to the first look-up shown, against a plain Qt
// program showing the same 57 widgets. Each run is a child: this program started again
// as the one or the other, ending once its window's first paint is done. A child is timed
// from its spawn to its exit, and its peak resident memory comes from wait4.
//
// A spawned child's peak counts the parent's too (the kernel keeps the larger of the
// memory it had before exec and after), so the parent stays small: it makes no
// QApplication, and a child's peak that is not above the parent's is refused.

#include "bench/ratioreporter.h"
#include "framework/dialogs.h"
#include "framework/runtime.h"
#include "mainwindow/mainwndo.h"
#include "shell/startup.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iostream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr std::string_view ChildFlag = "--child";
constexpr unsigned ChildSeconds = 60; // a child that never paints is ended by then
// Each run is one child; the runs of the two sides are taken in random turns (see
// RunBenchmarks), and the fastest of each side counts.
constexpr int ChildrenPerSide = 20;

// The children -----------------------------------------------------------------------

// Ends the run once a widget of the window that `isWindow` picks has had its first paint
// event; the quit is queued, so the whole paint is done first.
class QuitAfterFirstPaint : public QObject {
public:
    QuitAfterFirstPaint(QObject* parent, std::function<bool(const QWidget&)> isWindow,
                        std::function<void()> quit)
        : QObject(parent), isWindow_(std::move(isWindow)), quit_(std::move(quit)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            isWindow_(*static_cast<QWidget*>(watched)->window())) {
            painted_ = true;
            QMetaObject::invokeMethod(this, quit_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool(const QWidget&)> isWindow_;
    std::function<void()> quit_;
    bool painted_ = false;
};

int runTavolin(char* program) {
    // A failed start-up says so and ends the child, rather than wait on a message box.
    fw::SetMsgBoxHook([](const fw::String& message) { std::cerr << message << '\n'; });
    fw::SetTraceHook([](std::string_view step) {
        if (step != "RuntimeInit")
            return;
        qApp->installEventFilter(new QuitAfterFirstPaint(
            qApp, [](const QWidget& w) { return dynamic_cast<const MainWndo*>(&w); },
            [] { fw::Quit(0); }));
    });
    int argc = 1;
    char* argv[] = {program, nullptr};
    return RunTavolin(argc, argv);
}

// The main window as its first look-up shows it, for the plain program: a line of the
// content area's size and the title, then a line per widget, tab-separated.
std::string widgetKind(const QWidget& w) {
    if (qobject_cast<const QLabel*>(&w))
        return "label";
    if (qobject_cast<const QLineEdit*>(&w))
        return "entry";
    if (qobject_cast<const QGroupBox*>(&w))
        return "box";
    if (qobject_cast<const QPushButton*>(&w))
        return "button";
    return "widget";
}

QString widgetText(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        return label->text();
    if (const auto* entry = qobject_cast<const QLineEdit*>(&w))
        return entry->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(&w))
        return box->title();
    if (const auto* button = qobject_cast<const QPushButton*>(&w))
        return button->text();
    return {};
}

int writeLayout(char* program) {
    int argc = 1;
    char* argv[] = {program, nullptr};
    QApplication qt(argc, argv);
    fw::SetMsgBoxHook([](const fw::String& message) { std::cerr << message << '\n'; });
    MainWndo window;
    window.Construct();
    const QWidget& content = window.ContentArea();
    std::ostringstream out;
    out << content.width() << '\t' << content.height() << '\t' << window.windowTitle().toStdString()
        << '\n';
    for (const QWidget* w : content.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString text = widgetText(*w);
        if (text.contains(u'\t') || text.contains(u'\n'))
            return 1;
        const QRect r = w->geometry();
        const auto* label = qobject_cast<const QLabel*>(w);
        out << widgetKind(*w) << '\t' << r.x() << '\t' << r.y() << '\t' << r.width() << '\t'
            << r.height() << '\t' << w->font().pixelSize() << '\t' << w->font().bold() << '\t'
            << (label ? int(label->alignment()) : 0) << '\t' << w->isHidden() << '\t'
            << text.toStdString() << '\n';
    }
    std::fputs(out.str().c_str(), stdout);
    return 0;
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        out.push_back(field);
    if (!line.empty() && line.back() == '\t')
        out.emplace_back();
    return out;
}

QWidget* makeWidget(const std::vector<std::string>& f, QWidget& parent) {
    const std::string& kind = f[0];
    const QString text = QString::fromStdString(f[9]);
    QWidget* w = nullptr;
    if (kind == "label") {
        auto* label = new QLabel(&parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::Alignment(std::stoi(f[7])));
        label->setText(text);
        w = label;
    } else if (kind == "entry") {
        w = new QLineEdit(text, &parent);
    } else if (kind == "box") {
        w = new QGroupBox(text, &parent);
    } else if (kind == "button") {
        w = new QPushButton(text, &parent);
    } else {
        w = new QWidget(&parent);
    }
    QFont font = QApplication::font();
    if (const int pixels = std::stoi(f[5]); pixels > 0)
        font.setPixelSize(pixels);
    font.setBold(f[6] == "1");
    w->setFont(font);
    w->setGeometry(std::stoi(f[1]), std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4]));
    w->setHidden(f[8] == "1");
    return w;
}

int runBare(char* program, const std::string& layout) {
    int argc = 1;
    char* argv[] = {program, nullptr};
    QApplication qt(argc, argv);
    QWidget window;
    std::istringstream lines(layout);
    std::string line;
    std::getline(lines, line);
    const auto head = fields(line);
    if (head.size() != 3)
        return 1;
    window.setFixedSize(std::stoi(head[0]), std::stoi(head[1]));
    window.setWindowTitle(QString::fromStdString(head[2]));
    while (std::getline(lines, line)) {
        const auto f = fields(line);
        if (f.size() != 10)
            return 1;
        makeWidget(f, window);
    }
    qt.installEventFilter(new QuitAfterFirstPaint(
        &qt, [&window](const QWidget& w) { return &w == &window; },
        [] { QCoreApplication::exit(0); }));
    window.show();
    return QApplication::exec();
}

int runChild(int argc, char** argv) {
    alarm(ChildSeconds);
    const std::string_view mode = argv[2];
    if (mode == "tavolin")
        return runTavolin(argv[0]);
    if (mode == "layout")
        return writeLayout(argv[0]);
    if (mode == "bare" && argc > 3)
        return runBare(argv[0], argv[3]);
    std::fprintf(stderr, "no child mode %s\n", argv[2]);
    return 100;
}

// The parent ---------------------------------------------------------------------------

struct ChildRun {
    bool ok = false;
    std::string failure; // what went wrong, with the child's stderr
    double seconds = 0;
    double peakBytes = 0;
    std::string out; // its stdout
};

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    return text;
}

double ownPeakBytes() {
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    return double(self.ru_maxrss) * 1024.0;
}

// Runs this program as the child `args` describes, stdout to a pipe and stderr kept
// aside, and waits for it.
ChildRun spawnChild(const std::vector<std::string>& args) {
    static const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<char*> argv{const_cast<char*>(self.c_str()), const_cast<char*>(ChildFlag.data())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    ChildRun run;
    // Close-on-exec: the child keeps only the copies made as its stdout and stderr.
    const int err = memfd_create("child-stderr", MFD_CLOEXEC);
    int out[2];
    if (err < 0 || pipe2(out, O_CLOEXEC) != 0) {
        if (err >= 0)
            close(err);
        run.failure = "no pipe for the child";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        close(err);
        run.failure = std::string("could not start the child: ") + std::strerror(spawned);
        return run;
    }
    run.out = readAll(out[0]);
    close(out[0]);
    int status = 0;
    rusage usage{};
    const pid_t waited = wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakBytes = double(usage.ru_maxrss) * 1024.0;

    lseek(err, 0, SEEK_SET);
    const std::string errors = readAll(err);
    close(err);
    if (waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.failure = "the child " + args.front() + " failed:\n" + errors;
    else if (run.peakBytes <= ownPeakBytes())
        run.failure = "the child's peak memory is hidden by the parent's";
    else
        run.ok = true;
    return run;
}

void StartUp(benchmark::State& state, const std::vector<std::string>& args) {
    double peaks = 0;
    for (auto _ : state) {
        const ChildRun run = spawnChild(args);
        if (!run.ok) {
            state.SkipWithError(run.failure.c_str());
            break;
        }
        state.SetIterationTime(run.seconds);
        peaks += run.peakBytes;
    }
    state.counters["peak_rss"] =
        benchmark::Counter(peaks, benchmark::Counter::kAvgIterations, benchmark::Counter::kIs1024);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && argv[1] == ChildFlag)
        return runChild(argc, argv);

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const ChildRun layout = spawnChild({"layout"});
    if (!layout.ok) {
        std::cerr << layout.failure << '\n';
        return 1;
    }
    for (const auto& [name, args] :
         {std::pair<const char*, std::vector<std::string>>{"StartUp/tavolin", {"tavolin"}},
          {"StartUp/bare", {"bare", layout.out}}}) {
        // One run of each side first, untimed: it checks the side works, and the timed
        // runs find every file in the page cache.
        if (const ChildRun first = spawnChild(args); !first.ok) {
            std::cerr << first.failure << '\n';
            return 1;
        }
        benchmark::RegisterBenchmark(name, [args = args](benchmark::State& s) { StartUp(s, args); })
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(ChildrenPerSide)
            ->Unit(benchmark::kMillisecond);
    }
    return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
        r.PrintRatio("start-up time tavolin / bare", "StartUp/tavolin", "StartUp/bare", "0.00");
        r.PrintCounterRatio("peak memory tavolin / bare", "peak_rss", "StartUp/tavolin",
                            "StartUp/bare", "0.00");
    });
}
