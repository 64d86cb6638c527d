#pragma once

#include "framework/rectcontrol.h"

class QTextBrowser;

namespace fw {

// A view of an HTML page given as source (QTextBrowser). It loads nothing from outside
// the page: no remote or local file is read for a reference, and a link opens nothing.
class HTMLViewer : public RectControl {
public:
    explicit HTMLViewer(Window& window);
    PropertyTable Properties() const override;

    // Shows `source` as the page. With no base file, references resolve to nothing.
    void LoadPage(const String& source);

    // The view's own edit commands, for binding as menu handlers; each returns whether it
    // did something (the view is read-only: cut, paste and clear do nothing).
    bool EditCopy_Action();
    bool EditPaste_Action();
    bool EditSelectAll_Action();
    bool EditCut_Action();
    bool EditClear_Action();

    QTextBrowser& Browser() const;
};

} // namespace fw
