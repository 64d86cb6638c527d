// Windows and their controls as the layer keeps them: who destroys a closed window, and
// which button Return and Escape press.

#include "fixtures/pendingexception.h"
#include "framework/pushbutton.h"
#include "framework/statictext.h"
#include "framework/window.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// A window with one label, so that closing and destroying it reaches a control too.
class Plain : public fw::Window {
public:
    static constexpr std::string_view ClassName = "Test.Plain";
    Plain() : fw::Window(ClassName) {}

protected:
    void CreateControls() override { AddControl("Label", New<fw::StaticText>()); }
};

// Runs the deferred deletions that closing a window asks for.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void closedLayerWindowIsDestroyed();
    void closedWindowOfItsMakerStays_data();
    void closedWindowOfItsMakerStays();
    void releaseDestroysOnlyLayerWindows();
    void controlOutlivedByNoWidget();
    void defaultAndCancelButtons_data();
    void defaultAndCancelButtons();
};

void WindowTest::cleanup() {
    fixture::VerifyNoPendingException();
}

void WindowTest::closedLayerWindowIsDestroyed() {
    QPointer<Plain> w = &fw::ImplicitWindow<Plain>();
    QVERIFY(w->OwnedByLayer());
    QPointer<QWidget> label = &w->ControlByName("Label")->Widget();
    QVERIFY(w->close());
    QVERIFY(!fw::GetImplicitWindow(Plain::ClassName)); // the next request makes a new one
    settle();
    QVERIFY(w.isNull());
    QVERIFY(label.isNull());
}

void WindowTest::closedWindowOfItsMakerStays_data() {
    QTest::addColumn<bool>("onTheStack");
    QTest::newRow("held in a unique_ptr") << false;
    QTest::newRow("on the stack") << true;
}

void WindowTest::closedWindowOfItsMakerStays() {
    QFETCH(bool, onTheStack);
    // Closed, then destroyed by its maker: a second free would be reported by the
    // address sanitizer.
    const auto closeAndKeep = [](Plain& w) {
        QPointer<Plain> alive = &w;
        QVERIFY(!w.OwnedByLayer());
        w.Construct();
        w.show(); // so that the close has something to hide
        QVERIFY(w.isVisible());
        QVERIFY(w.close());
        settle();
        QVERIFY(!alive.isNull());
        QVERIFY(!w.isVisible());
        QVERIFY(!fw::GetImplicitWindow(Plain::ClassName));
    };
    if (onTheStack) {
        Plain w;
        closeAndKeep(w);
    } else {
        auto w = std::make_unique<Plain>();
        closeAndKeep(*w);
    }
}

void WindowTest::releaseDestroysOnlyLayerWindows() {
    auto mine = std::make_unique<Plain>();
    mine->Construct();
    mine->show(); // so that the release has something to hide
    QVERIFY(mine->isVisible());
    QPointer<Plain> layers = &fw::MakeWindow<Plain>();
    fw::ReleaseImplicitWindows();
    fw::ReleaseWindows();
    QVERIFY(layers.isNull());
    QVERIFY(!mine->isVisible());
    mine.reset(); // its maker still destroys it, once
}

void WindowTest::controlOutlivedByNoWidget() {
    QPointer<QWidget> label;
    {
        Plain w;
        w.Construct();
        label = &w.ControlByName("Label")->Widget();
        QCOMPARE(label->parentWidget(), &w.ContentArea());
    }
    QVERIFY(label.isNull());
}

void WindowTest::defaultAndCancelButtons_data() {
    // Two buttons: A is made the window's default and cancel button, then the flag is
    // set to False on `cleared`.
    QTest::addColumn<QString>("cleared");
    QTest::addColumn<bool>("returnPressesA");
    QTest::newRow("False on the other button keeps A") << "B" << true;
    QTest::newRow("False on A clears it") << "A" << false;
}

void WindowTest::defaultAndCancelButtons() {
    QFETCH(QString, cleared);
    QFETCH(bool, returnPressesA);
    Plain w;
    w.Construct();
    int pressedA = 0;
    auto& a = w.New<fw::PushButton>();
    auto& b = w.New<fw::PushButton>();
    w.AddControl("A", a);
    w.AddControl("B", b);
    a.InstallEventHandler("Action", [&] { ++pressedA; });
    a.SetProperty(fw::ids::pushbutton::Default, true);
    a.SetProperty(fw::ids::pushbutton::Cancel, true);
    fw::PushButton& off = cleared == "A" ? a : b;
    off.SetProperty(fw::ids::pushbutton::Default, false);
    off.SetProperty(fw::ids::pushbutton::Cancel, false);

    QCOMPARE(w.DefaultButton(), returnPressesA ? &a : nullptr);
    QCOMPARE(w.CancelButton(), returnPressesA ? &a : nullptr);
    QCOMPARE(a.Button().isDefault(), returnPressesA);
    w.show();
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(pressedA, returnPressesA ? 2 : 0);
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
