/*
 * Checks the menu bar on two sides: the tree of menu items that MenuBar1::Get() returns, and the
 * Qt menus and actions that the main window shows for it. Each data row describes one menu or item
 * by position, and the test function compares both sides with that row. Two further tests check
 * that the application and the window hold the same bar, and that EditSelectAll is not on offer.
 * The tests only read, so they need the window from initTestCase but not each other.
 */
#include "fixtures/pendingexception.h"
#include "fixtures/shellfixture.h"

#include <QApplication>
#include <QKeySequence>
#include <QTest>

namespace {

// Quit is kept apart from Item because it has its own class in the tree and its own menu role in
// Qt.
enum class Kind { Item, Quit, Separator };

// A null string: the item's shortcut was never set, as for a separator.
const QString NeverSet;

// Decodes UTF-8, which the ellipsis in the About item's text depends on.
QString qs(const fw::String& s) {
    return QString::fromStdString(s);
}

} // namespace

// Lets Kind travel through a test data column. The macro has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Kind)

class MenuBarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void menus_data();
    void menus();
    void items_data();
    void items();
    void oneInstanceEverywhere();
    void noSelectAllItem();

private:
    MainWndo* main_ = nullptr;
};

void MenuBarTest::initTestCase() {
    // Actions still awaiting deletion would be found by findChildren in items(), which expects
    // exactly one per name, so pending deletions are run once the window is up.
    main_ = &shellfixture::MainWindow();
    // What a rebuilt bar deletes goes by deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MenuBarTest::cleanup() {
    fixture::VerifyNoPendingException();
}

void MenuBarTest::menus_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Separators count as items: the 6 of Edit are Undo, the separator, Cut, Copy, Paste and
    // Clear.
    QTest::addColumn<int>("items");
    QTest::newRow("File") << 0 << "FileMenu"
                          << "&File" << 1;
    QTest::newRow("Edit") << 1 << "EditMenu"
                          << "&Edit" << 6;
    QTest::newRow("Help") << 2 << "HelpMenu"
                          << "Help" << 1;
}

void MenuBarTest::menus() {
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, items);

    const auto& bar = MenuBar1::Get()->Children();
    // The total is checked as well, since a fourth menu would have no row to reveal it.
    QCOMPARE(bar.size(), 3u);
    const fw::MenuItem& menu = *bar.at(std::size_t(position));
    QCOMPARE(qs(menu.Name), name);
    QCOMPARE(qs(menu.Text), text);
    QVERIFY(menu.KeyboardShortcut.has_value()); // set, and empty
    QCOMPARE(qs(*menu.KeyboardShortcut), QString(""));
    QVERIFY(menu.AutoEnable);
    QCOMPARE(int(menu.Children().size()), items);

    // The same menu as the main window shows it.
    const QList<QAction*> shown = main_->menuBar()->actions();
    QCOMPARE(shown.size(), 3);
    QMenu* qmenu = shown.at(position)->menu();
    QVERIFY(qmenu);
    QCOMPARE(qmenu->objectName(), name);
    QCOMPARE(qmenu->title(), text);
    QVERIFY(qmenu->isEnabled());
    QCOMPARE(qmenu->actions().size(), items);
}

void MenuBarTest::items_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    // Three states: a null string means never set, an empty one means set to nothing, and
    // otherwise it is the text as the menu item holds it.
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QKeySequence>("key"); // what the action answers to on this platform

    const QKeySequence none;
    // Qt::CTRL stands for the Command key on macOS and Control elsewhere, so "Cmd+Q" is expected
    // as Ctrl+Q on other platforms.
    QTest::newRow("File > Quit") << "FileMenu" << 0 << "FileQuit" << Kind::Quit << "Quit"
                                 << "Cmd+Q" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Edit > Undo") << "EditMenu" << 0 << "EditUndo" << Kind::Item << "&Undo"
                                 << "Cmd+Z" << QKeySequence(Qt::CTRL | Qt::Key_Z);
    // The separator takes up a position of its own, which is why Cut follows at 2.
    QTest::newRow("Edit > separator")
        << "EditMenu" << 1 << "UntitledMenu0" << Kind::Separator << "-" << NeverSet << none;
    QTest::newRow("Edit > Cut") << "EditMenu" << 2 << "EditCut" << Kind::Item << "Cu&t"
                                << "Cmd+X" << QKeySequence(Qt::CTRL | Qt::Key_X);
    QTest::newRow("Edit > Copy") << "EditMenu" << 3 << "EditCopy" << Kind::Item << "&Copy"
                                 << "Cmd+C" << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("Edit > Paste") << "EditMenu" << 4 << "EditPaste" << Kind::Item << "&Paste"
                                  << "Cmd+V" << QKeySequence(Qt::CTRL | Qt::Key_V);
    QTest::newRow("Edit > Clear, no shortcut")
        << "EditMenu" << 5 << "EditClear" << Kind::Item << "Clear"
        << "" << none;
    QTest::newRow("Help > About, no shortcut")
        << "HelpMenu" << 0 << "HelpAbout" << Kind::Item << QStringLiteral("About Tavolin\u2026")
        << "" << none;
}

void MenuBarTest::items() {
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(QKeySequence, key);

    const auto parent = MenuBar1::Get()->Child(menu.toStdString());
    QVERIFY(parent);
    // The bound is verified first because the indexing below does not check it.
    QVERIFY(std::size_t(position) < parent->Children().size());
    const fw::MenuItem& item = *parent->Children()[std::size_t(position)];
    QCOMPARE(qs(item.Name), name);
    QCOMPARE(qs(item.Text), text);
    QCOMPARE(item.IsSeparator(), kind == Kind::Separator);
    QCOMPARE(item.IsQuitItem(), kind == Kind::Quit);
    QCOMPARE(dynamic_cast<const fw::QuitMenuItem*>(&item) != nullptr, kind == Kind::Quit);
    // Tests for null, not for empty: Clear's "" expects a value that is empty, while the
    // separator's NeverSet expects no value. Comparing the texts could not tell these apart, as
    // QString treats null and empty as equal.
    QCOMPARE(item.KeyboardShortcut.has_value(), !shortcut.isNull());
    if (item.KeyboardShortcut)
        QCOMPARE(qs(*item.KeyboardShortcut), shortcut);
    QVERIFY(item.AutoEnable);

    // The item as the main window shows it: in place, once (a hidden left-over copy would
    // still hold the shortcut and the handler), mapped to this platform's keys.
    QMenu* qmenu = shellfixture::ShownMenu(*main_, menu.toStdString());
    QVERIFY(qmenu);
    // value() gives null for a position past the end, so a missing action fails the next check
    // instead of stopping the program.
    QAction* action = qmenu->actions().value(position);
    QVERIFY(action);
    QCOMPARE(action->objectName(), name);
    // The search covers all descendants of the window, not just what the bar shows, so a hidden
    // copy raises the count to 2.
    QCOMPARE(main_->findChildren<QAction*>(name).size(), 1);
    QCOMPARE(action->isSeparator(), kind == Kind::Separator);
    if (kind == Kind::Separator)
        return;
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), key);
    QVERIFY(action->isEnabled());
    // Checked both ways: an ordinary item with this role would be moved to the application menu on
    // macOS.
    QCOMPARE(action->menuRole() == QAction::QuitRole, kind == Kind::Quit);
}

void MenuBarTest::oneInstanceEverywhere() {
    const auto bar = MenuBar1::Get();
    // Compares the bars themselves, not their contents: a second bar with the same items would
    // fail.
    QCOMPARE(MenuBar1::Get(), bar);
    QCOMPARE(fw::App()->GetMenuBar(), bar);
    QCOMPARE(main_->GetMenuBar(), bar);
}

void MenuBarTest::noSelectAllItem() {
    // The About view binds EditSelectAll, but no menu offers it.
    for (const auto& menu : MenuBar1::Get()->Children())
        QVERIFY(!menu->Child("EditSelectAll"));
    // Looks at the actions shown too, since the loop above covers only the item tree.
    QVERIFY(!shellfixture::ShownItem(*main_, "EditSelectAll"));
}

TAVOLIN_TEST_IN_PROGRAM(MenuBarTest)
#include "tst_menubar.moc"
