#pragma once

#include "framework/text.h"

#include <functional>

namespace fw {

// The system's alert sound.
void Beep();
// A modal message box; returns once the user has dismissed it.
void MsgBox(const String& message);

// Both go through a replaceable hook, so tests can observe them without sound or a
// blocking dialog. Each setter returns the hook it replaces; an empty hook restores the
// real behaviour.
using BeepHook = std::function<void()>;
using MsgBoxHook = std::function<void(const String&)>;
BeepHook SetBeepHook(BeepHook hook);
MsgBoxHook SetMsgBoxHook(MsgBoxHook hook);

} // namespace fw
