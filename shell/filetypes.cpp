#include "shell/filetypes.h"

namespace FileTypes {

void Initialize() {
    pText = std::make_unique<fw::FileType>();
    pText->SetName("text");
    pText->SetExtensions("");
    pText->SetMacType("TEXT");
    pText->SetMacCreator("R*ch");
    (void)static_cast<fw::String>(*pText); // registers the type, all four values set
}

void Exit() {
    pText.reset();
}

} // namespace FileTypes
