#pragma once

#include "framework/filetype.h"

#include <memory>

// The application's one document type, declared at start-up and used for nothing else.
namespace FileTypes {

inline std::unique_ptr<fw::FileType> pText;

// Makes pText ("text", no extensions, Mac type "TEXT", creator "R*ch") and registers it.
void Initialize();
// End of run: releases pText, which withdraws its registration.
void Exit();

} // namespace FileTypes
