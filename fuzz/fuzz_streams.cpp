// Arbitrary bytes as a property stream, applied to a fresh object of the class that the
// first byte picks (modulo 7): 0 StaticText, 1 EditField, 2 GroupBox, 3 PushButton,
// 4 LittleArrows, 5 HTMLViewer, 6 a bare window. RuntimeException is the answer to a
// malformed stream; anything else that leaves SetProperties is a finding.
// No window is ever shown or painted, so a huge Width or Height costs no pixels.

#include "framework/editfield.h"
#include "framework/exceptions.h"
#include "framework/groupbox.h"
#include "framework/htmlviewer.h"
#include "framework/littlearrows.h"
#include "framework/propertystream.h"
#include "framework/pushbutton.h"
#include "framework/statictext.h"
#include "framework/window.h"

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Many times the longest real stream (under 200 bytes), and quick to run.
constexpr std::size_t MaxInput = 4096;

class Host : public fw::Window {
public:
    Host() : fw::Window("Fuzz.Host") {}
};

// Qt's warnings on odd sizes would only slow the runs down; a fatal message still aborts.
void quietWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(qPrintable(message), stderr);
        std::abort();
    }
}

fw::PropertyObject& target(Host& host, std::uint8_t selector) {
    switch (selector % 7) {
    case 0:
        return host.New<fw::StaticText>();
    case 1:
        return host.New<fw::EditField>();
    case 2:
        return host.New<fw::GroupBox>();
    case 3:
        return host.New<fw::PushButton>();
    case 4:
        return host.New<fw::LittleArrows>();
    case 5:
        return host.New<fw::HTMLViewer>();
    default:
        return host;
    }
}

} // namespace

// Qt's font fallback leaves fontconfig's match patterns behind at exit for texts the
// font lacks glyphs for; nothing outside Qt holds or can free them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(quietWarnings);
    // Qt's own copy of the arguments, so that it takes none of libFuzzer's flags.
    static int argc = 1;
    static char* args[] = {(*argv)[0], nullptr};
    static QApplication qt(argc, args);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > MaxInput)
        return 0;
    Host host;
    fw::PropertyObject& object = target(host, data[0]);
    try {
        fw::SetProperties(object, fw::Stream(data + 1, size - 1));
    } catch (const fw::RuntimeException&) {
        // the expected answer to a malformed stream
    }
    return 0;
}
