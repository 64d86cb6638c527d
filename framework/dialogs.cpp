/*
 * Routes alerts and messages to an installed hook first, and to Qt only when there is none. Each
 * hook is a function-local static, made on first use, so a setter works however early it is
 * called.
 */
#include "framework/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace fw {

namespace {

BeepHook& beepHook() {
    static BeepHook hook;
    return hook;
}

MsgBoxHook& msgBoxHook() {
    static MsgBoxHook hook;
    return hook;
}

} // namespace

void Beep() {
    if (beepHook())
        beepHook()();
    else if (qApp)
        QApplication::beep();
}

void MsgBox(const String& message) {
    if (msgBoxHook()) {
        msgBoxHook()(message);
        return;
    }
    // The cast also fails for a plain QCoreApplication, which cannot show widgets; the message
    // then goes to stderr.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return;
    }
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(QString::fromStdString(message));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

BeepHook SetBeepHook(BeepHook hook) {
    return std::exchange(beepHook(), std::move(hook));
}

MsgBoxHook SetMsgBoxHook(MsgBoxHook hook) {
    return std::exchange(msgBoxHook(), std::move(hook));
}

} // namespace fw
