/*
 * Shows HTML source in a browser widget whose resource loading is cut down to data URLs. The
 * constructor also turns off link following, so a click leaves the page in place. The edit
 * commands report through their result whether they acted.
 */
#include "framework/htmlviewer.h"

#include "framework/window.h"

#include <QTextBrowser>

namespace fw {

namespace {

// Only the page's own text: a reference to anything else, remote or local, loads nothing.
class PageBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // Qt calls this for images and style sheets the page names. A reference such as "logo.png" has
    // no scheme, so it gets an empty variant.
    QVariant loadResource(int type, const QUrl& url) override {
        if (url.scheme() == QLatin1String("data"))
            return QTextBrowser::loadResource(type, url);
        return {};
    }
};

constexpr auto HTMLViewerRows = ControlRows(
    std::to_array<PropertyRow>({HiddenRow("(private 0x20)"), HiddenRow("(private 0x21)")}));

} // namespace

HTMLViewer::HTMLViewer(Window& window)
    : RectControl(window, new PageBrowser(&window.ContentArea())) {
    Browser().setOpenLinks(false);
    Browser().setOpenExternalLinks(false);
}

PropertyTable HTMLViewer::Properties() const {
    return HTMLViewerRows;
}

void HTMLViewer::LoadPage(const String& source) {
    Browser().setHtml(QString::fromStdString(source));
}

bool HTMLViewer::EditCopy_Action() {
    // Without a selection the clipboard stays as it was.
    if (!Browser().textCursor().hasSelection())
        return false;
    Browser().copy();
    return true;
}

bool HTMLViewer::EditPaste_Action() {
    return false;
}

bool HTMLViewer::EditSelectAll_Action() {
    Browser().selectAll();
    return true;
}

bool HTMLViewer::EditCut_Action() {
    return false;
}

bool HTMLViewer::EditClear_Action() {
    return false;
}

QTextBrowser& HTMLViewer::Browser() const {
    return static_cast<QTextBrowser&>(Widget());
}

} // namespace fw
