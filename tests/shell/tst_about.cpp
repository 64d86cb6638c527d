/*
 * Tests the About window as opened from the main window's Help menu: its layout, its page, its
 * reuse while open, its rebuilding after a close, and copying from it. Each test gets the window
 * through openAbout, and only pageReadOncePerRun closes it, so a test may meet a window that an
 * earlier one opened. Trace and read counts run on across all the tests: builds are compared with
 * a count taken beforehand, while the page must have been read exactly once however often the
 * window was opened.
 */
#include "fixtures/pendingexception.h"
#include "fixtures/shellfixture.h"
#include "framework/editfield.h"
#include "framework/htmlviewer.h"
#include "framework/statictext.h"
#include "shell/aboutwndo.h"
#include "table/resourcetext.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>

namespace {

// The resource number whose reads are counted. The counter goes by number alone and ignores the
// resource type.
constexpr std::int32_t AboutPage = 169;
// TraceLog::Count matches whole steps, so both strings must equal the traced text exactly,
// including the single space.
const fw::String AboutLayout = fw::String(AboutWndo::ClassName) + " Layout";
const fw::String AboutOpen = fw::String(AboutWndo::ClassName) + " Open";

// Chooses the item through the action of the window's menu bar, as a user does.
void choose(const fw::Window& window, std::string_view item) {
    // A failed QVERIFY returns from this helper only. The failure is recorded, but the caller
    // carries on and must check its own result.
    QAction* action = shellfixture::ShownItem(window, item);
    QVERIFY(action);
    action->trigger();
    QVERIFY(!fw::TakePendingException());
}

// Null if no About window is listed after the command, so callers verify the pointer before they
// use it.
AboutWndo* openAbout(const fw::Window& from) {
    choose(from, "HelpAbout");
    return dynamic_cast<AboutWndo*>(fw::GetImplicitWindow(AboutWndo::ClassName));
}

fw::HTMLViewer& view(const AboutWndo& about) {
    return fw::Cast<fw::HTMLViewer>(about.ControlByName("HTMLViewer1"));
}

// Gives the widget the keyboard focus in its active window, as a click would.
bool focus(QWidget& widget) {
    // Activation may complete only after the call returns, and a widget has no focus until its
    // window is active, hence the two waits. False means one of them timed out.
    widget.window()->activateWindow();
    if (!QTest::qWaitForWindowActive(widget.window()))
        return false;
    widget.setFocus();
    return QTest::qWaitFor([&] { return widget.hasFocus(); });
}

// What the main window shows in its entries and labels.
QStringList mainWindowText(const MainWndo& main) {
    // Selections and label visibility are part of the lines, so a change in either shows up as a
    // difference even if the texts stay the same. Controls of other kinds add no line.
    QStringList shown;
    for (const fw::RectControl* c : main.Controls()) {
        const QString name = QString::fromStdString(c->Name()) + '/' + QString::number(c->Index());
        if (const auto* e = dynamic_cast<const fw::EditField*>(c))
            shown << name + " entry " + QString::fromStdString(e->Text()) + " selected " +
                         e->LineEdit().selectedText();
        else if (const auto* l = dynamic_cast<const fw::StaticText*>(c))
            shown << name + " label " + QString::fromStdString(l->Text()) +
                         (l->Widget().isVisible() ? " shown" : " hidden");
    }
    return shown;
}

} // namespace

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void layout();
    void showsThePage();
    void secondCommandReusesTheWindow();
    void pageReadOncePerRun();
    void mainWindowUnchanged();
    void copy_data();
    void copy();

private:
    // Installed before the start-up reads a text.
    shellfixture::CountingResources resources_;
    shellfixture::TraceLog trace_;
    MainWndo* main_ = nullptr;
};

void AboutTest::initTestCase() {
    main_ = &shellfixture::MainWindow();
}

void AboutTest::cleanup() {
    fixture::VerifyNoPendingException();
}

void AboutTest::cleanupTestCase() {
    QCOMPARE(fixture::Messages(), QStringList());
}

void AboutTest::layout() {
    AboutWndo* about = openAbout(*main_);
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QString("About Tavolin"));
    // The viewer keeps a margin of 20 on the right and at the bottom: 20 + 616 = 636 of 656, and
    // 14 + 585 = 599 of 619.
    QCOMPARE(about->ContentArea().size(), QSize(656, 619));
    const fw::HTMLViewer& v = view(*about);
    QCOMPARE(v.Widget().geometry(), QRect(20, 14, 616, 585));
    for (const auto edge :
         {fw::ids::LockLeft, fw::ids::LockTop, fw::ids::LockRight, fw::ids::LockBottom})
        QVERIFY(v.BooleanProperty(edge));

    // Not resizable: a resize leaves it as it is, and it offers no maximize button.
    const QSize size = about->size();
    about->resize(size + QSize(200, 100));
    QCoreApplication::processEvents();
    QCOMPARE(about->size(), size);
    QCOMPARE(about->ContentArea().size(), QSize(656, 619));
    QVERIFY(!about->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

void AboutTest::showsThePage() {
    AboutWndo* about = openAbout(*main_);
    QVERIFY(about);
    // The wording is not compared: the source only has to look like markup to Qt, and the viewer
    // has to show some text from it.
    const QString page = QString::fromStdString(AboutTavolin());
    QVERIFY(Qt::mightBeRichText(page));
    QVERIFY(!view(*about).Browser().toPlainText().trimmed().isEmpty());
}

void AboutTest::secondCommandReusesTheWindow() {
    AboutWndo* first = openAbout(*main_);
    QVERIFY(first);
    // Counted after the first opening, which may or may not have built the window, so that only
    // the second command is measured.
    const long builds = trace_.Count(AboutLayout), opens = trace_.Count(AboutOpen);
    const QString shown = view(*first).Browser().toHtml();

    QCOMPARE(openAbout(*main_), first);
    QCOMPARE(trace_.Count(AboutLayout), builds);
    QCOMPARE(trace_.Count(AboutOpen), opens);
    QCOMPARE(view(*first).Browser().toHtml(), shown);
    QCOMPARE(resources_.Reads(AboutPage), 1);
    QVERIFY(first->isVisible());
}

void AboutTest::pageReadOncePerRun() {
    // QPointer turns null when the window is destroyed. Deletion can follow after close() returns,
    // so the test waits for it while events run.
    QPointer<AboutWndo> first = openAbout(*main_);
    QVERIFY(first);
    const QString shown = view(*first).Browser().toPlainText();
    const long builds = trace_.Count(AboutLayout);
    first->close();
    QTRY_VERIFY(first.isNull());
    QVERIFY(!fw::GetImplicitWindow(AboutWndo::ClassName));

    AboutWndo* second = openAbout(*main_);
    QVERIFY(second);
    QCOMPARE(trace_.Count(AboutLayout), builds + 1); // a new window, built
    QCOMPARE(view(*second).Browser().toPlainText(), shown);
    QCOMPARE(resources_.Reads(AboutPage), 1); // from the cache
}

void AboutTest::mainWindowUnchanged() {
    // An entry with the focus and a selection: the command must not reach it either.
    auto& entry = fw::Cast<fw::EditField>(main_->ControlByName("EFA"));
    QVERIFY(focus(entry.Widget()));
    entry.LineEdit().selectAll();
    const QStringList before = mainWindowText(*main_);
    // Two empty lists would compare equal and prove nothing.
    QVERIFY(!before.isEmpty());

    QVERIFY(openAbout(*main_));
    QCOMPARE(mainWindowText(*main_), before);
}

void AboutTest::copy_data() {
    QTest::addColumn<bool>("select");
    QTest::newRow("part of the page selected") << true;
    QTest::newRow("nothing selected") << false;
}

void AboutTest::copy() {
    QFETCH(bool, select);
    AboutWndo* about = openAbout(*main_);
    QVERIFY(about);
    QTextBrowser& browser = view(*about).Browser();
    QVERIFY(focus(browser));

    // The middle third: neither the whole page nor nothing.
    QTextCursor cursor(browser.document());
    if (select) {
        // characterCount includes the final paragraph separator, so the last valid position is one
        // less. With a count of 301, end is 300 and the selection runs from 100 to 200.
        const int end = browser.document()->characterCount() - 1;
        cursor.setPosition(end / 3);
        cursor.setPosition(2 * end / 3, QTextCursor::KeepAnchor);
    }
    // Set in both cases: without a selection, this cursor clears one left in the same browser by
    // the previous row.
    browser.setTextCursor(cursor);
    const QString selected = cursor.selection().toPlainText();
    QCOMPARE(selected.isEmpty(), !select);

    QClipboard& clipboard = *QGuiApplication::clipboard();
    // A known text makes an untouched clipboard recognisable: with nothing selected, the command
    // must leave it there.
    clipboard.setText("held before");
    choose(*about, "EditCopy");
    QCOMPARE(clipboard.text(), select ? selected : QString("held before"));
}

TAVOLIN_TEST_IN_PROGRAM(AboutTest)
#include "tst_about.moc"
