/*
 * Keeps a QLineEdit in step with an edit field's property table. The table pairs certain
 * properties with small static functions; such a function reads the stored value back from the
 * field and pushes it into the QLineEdit, so the value must be stored before the function runs.
 * The other direction is separate: text is read straight from the widget, and the standard edit
 * commands act on it directly.
 */
#include "framework/editfield.h"

#include "framework/window.h"

#include <QLineEdit>
#include <limits>

namespace fw {

// The functions take a bare PropertyObject, and of() downcasts it without a check. That holds only
// while the rows describe an EditField, so they must not be lent to another class.
struct EditFieldEffects {
    static EditField& of(PropertyObject& o) { return static_cast<EditField&>(o); }
    static void text(PropertyObject& o) {
        auto& e = of(o);
        // setText also clears the undo history and cuts the text to the current maximum length:
        // under a limit of 3, "1234" becomes "123".
        e.LineEdit().setText(QString::fromStdString(e.StringProperty(ids::editfield::Text)));
    }
    static void border(PropertyObject& o) {
        of(o).LineEdit().setFrame(of(o).BooleanProperty(ids::editfield::Border));
    }
    static void readOnly(PropertyObject& o) {
        of(o).LineEdit().setReadOnly(of(o).BooleanProperty(ids::editfield::ReadOnly));
    }
    static void password(PropertyObject& o) {
        // Only the display changes; Text() still returns the real characters.
        of(o).LineEdit().setEchoMode(of(o).BooleanProperty(ids::editfield::Password)
                                         ? QLineEdit::Password
                                         : QLineEdit::Normal);
    }
    static void textColor(PropertyObject& o) {
        of(o).ApplyColor(ids::editfield::TextColor, QPalette::Text);
    }
    static void backColor(PropertyObject& o) {
        of(o).ApplyColor(ids::editfield::BackColor, QPalette::Base);
    }
    static void font(PropertyObject& o) {
        using namespace ids::editfield;
        // One function serves the font rows, so it names all five settings whichever of them
        // changed.
        of(o).ApplyFont(TextFont, TextSize, Bold, Italic, Underline);
    }
    static void limit(PropertyObject& o) {
        const std::int32_t n = of(o).IntegerProperty(ids::editfield::LimitText);
        // Zero or less means no limit, which QLineEdit cannot express, so the largest int stands
        // in for it.
        of(o).LineEdit().setMaxLength(n > 0 ? n : std::numeric_limits<int>::max());
    }
    static void alignment(PropertyObject& o) {
        Qt::Alignment a = Qt::AlignLeft;
        // 2 centres and 3 aligns right; other values, 0 and 1 included, stay left.
        switch (of(o).IntegerProperty(ids::editfield::Alignment)) {
        case 2:
            a = Qt::AlignHCenter;
            break;
        case 3:
            a = Qt::AlignRight;
            break;
        default:
            break;
        }
        // setAlignment replaces the vertical part too, so the centring has to be given each time.
        of(o).LineEdit().setAlignment(a | Qt::AlignVCenter);
    }

    // A row's position is its property id, so the order is fixed, and a property without a
    // function, such as MultiLine, still needs its row.
    static constexpr auto rows =
        ControlRows(std::to_array<PropertyRow>({
                        {"Text", PropertyType::String, true, text},
                        HiddenRow("TextStyleData"),
                        {"Border", PropertyType::Boolean, true, border},
                        {"MultiLine", PropertyType::Boolean},
                        {"ReadOnly", PropertyType::Boolean, true, readOnly},
                        {"Password", PropertyType::Boolean, true, password},
                        {"Styled", PropertyType::Boolean},
                        {"AcceptTabs", PropertyType::Boolean},
                        {"TextColor", PropertyType::Color, true, textColor},
                        {"BackColor", PropertyType::Color, true, backColor},
                        {"ScrollBarHorizontal", PropertyType::Boolean},
                        {"ScrollBarVertical", PropertyType::Boolean},
                        HiddenRow("ScrollBar"),
                    }),
                    FontRows(font),
                    std::to_array<PropertyRow>({
                        HiddenRow("SelStart"),
                        HiddenRow("SelLength"),
                        HiddenRow("SelText"),
                        {"LimitText", PropertyType::Integer, true, limit},
                        HiddenRow("SelBold"),
                        HiddenRow("SelUnderline"),
                        HiddenRow("SelItalic"),
                        HiddenRow("SelOutline"),
                        HiddenRow("SelShadow"),
                        HiddenRow("SelCondense"),
                        HiddenRow("SelExtend"),
                        HiddenRow("SelPlain"),
                        HiddenRow("SelTextFont"),
                        HiddenRow("SelTextSize"),
                        HiddenRow("SelTextColor"),
                        HiddenRow("LiveUpdate"),
                        {"UseFocusRing", PropertyType::Boolean},
                        {"DataSource", PropertyType::String},
                        {"DataField", PropertyType::String},
                        {"Alignment", PropertyType::Integer, true, alignment},
                        HiddenRow("SelAlignment"),
                        {"Format", PropertyType::String},
                        HiddenRow("FormattedText"),
                        {"Mask", PropertyType::String},
                        HiddenRow("StyledText"),
                    }));
    static_assert(rows[ids::editfield::Mask].name == "Mask");
    static_assert(rows[ids::editfield::LimitText].name == "LimitText");
    // 0x4b is 75: 38 rows are listed here and the shared and font rows supply the other 37.
    static_assert(rows.size() == 0x4b);
};

EditField::EditField(Window& window) : RectControl(window, new QLineEdit(&window.ContentArea())) {
    StoreProperty(ids::editfield::Border, true);
    StoreProperty(ids::editfield::BackColor, Color{255, 255, 255});
    // Called directly so that QLineEdit's built-in limit of 32767 characters is replaced without
    // waiting for LimitText to be set.
    EditFieldEffects::limit(*this);
}

PropertyTable EditField::Properties() const {
    return EditFieldEffects::rows;
}

QLineEdit& EditField::LineEdit() const {
    // Valid because the constructor hands RectControl a QLineEdit.
    return static_cast<QLineEdit&>(Widget());
}

String EditField::Text() const {
    // Asks the widget, not the stored Text property, so that typing is included.
    return LineEdit().text().toStdString();
}

bool EditField::DefaultMenuAction(std::string_view itemName) {
    QLineEdit& e = LineEdit();
    // EditClear maps to del(), which removes the selection, or the character after the cursor if
    // nothing is selected; clear() would empty the whole field.
    if (itemName == "EditCut")
        e.cut();
    else if (itemName == "EditCopy")
        e.copy();
    else if (itemName == "EditPaste")
        e.paste();
    else if (itemName == "EditClear")
        e.del();
    else if (itemName == "EditUndo")
        e.undo();
    else if (itemName == "EditSelectAll")
        e.selectAll();
    else
        return false;
    // True means the name was recognised, even if the command changed nothing.
    return true;
}

} // namespace fw
