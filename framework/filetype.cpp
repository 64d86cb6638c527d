/*
 * Keeps a process-wide list of file types as copies of their fields. An object enters it through
 * its conversion to text and leaves it through withdraw(), which each setter and the destructor
 * call, so a changed type is listed anew at its next conversion. The registered_ flag keeps a
 * second conversion from adding a second entry.
 */
#include "framework/filetype.h"

#include "framework/runtime.h"

#include <algorithm>

namespace fw {

namespace {

// Never destroyed: a file type held in a static goes after it when the process ends
// through exit(), and its destructor withdraws it from here.
std::vector<RegisteredFileType>& registry() {
    static auto& types = *new std::vector<RegisteredFileType>;
    return types;
}

} // namespace

FileType::~FileType() {
    withdraw();
}

void FileType::SetName(const String& name) {
    // Must come before the assignment: withdraw() finds the entry by the name it was registered
    // under.
    withdraw();
    name_ = name;
}

void FileType::SetExtensions(const String& extensions) {
    withdraw();
    extensions_ = extensions;
}

void FileType::SetMacType(const String& type) {
    withdraw();
    macType_ = type;
}

void FileType::SetMacCreator(const String& creator) {
    withdraw();
    macCreator_ = creator;
}

FileType::operator String() {
    if (!registered_) {
        registry().push_back({name_, macCreator_, macType_, extensions_});
        registered_ = true;
        Trace("FileType registered " + name_ + " " + macCreator_ + " " + macType_ + " \"" +
              extensions_ + "\"");
    }
    return name_;
}

void FileType::withdraw() {
    if (!registered_)
        return;
    auto& types = registry();
    const auto it = std::find_if(types.begin(), types.end(),
                                 [&](const RegisteredFileType& t) { return t.name == name_; });
    if (it != types.end())
        types.erase(it);
    registered_ = false;
    Trace("FileType withdrawn " + name_);
}

std::vector<RegisteredFileType> RegisteredFileTypes() {
    return registry();
}

} // namespace fw
