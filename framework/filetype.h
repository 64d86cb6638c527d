#pragma once

#include "framework/text.h"

#include <vector>

namespace fw {

// A document file type. Converting it to text registers it with the layer's registry,
// once per object; a setter run on a registered type, and its destruction, withdraw it.
// Nothing is registered with the desktop.
class FileType {
public:
    FileType() = default;
    ~FileType();
    FileType(const FileType&) = delete;
    FileType& operator=(const FileType&) = delete;

    void SetName(const String& name);
    void SetExtensions(const String& extensions);
    void SetMacType(const String& type);
    void SetMacCreator(const String& creator);

    // Registers the type (name, creator, type, extensions) and returns its name.
    explicit operator String();

private:
    void withdraw();

    String name_, extensions_, macType_, macCreator_;
    bool registered_ = false;
};

struct RegisteredFileType {
    String name, macCreator, macType, extensions;
};
// The types registered now, in order of registration.
std::vector<RegisteredFileType> RegisteredFileTypes();

} // namespace fw
