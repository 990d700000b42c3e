// The older archive reader, kept for the framework's utilities: the same format and
// the same safety as the content reader, but it writes file entries only, unpacks
// only into the documents or temporary folder, logs its failures, and calls its
// completion after every entry.
#pragma once

#include <functional>
#include <string_view>

#include "Tandril/ext/TzTar.h"
#include "platform/files/Folders.h"

namespace tandril::tar {

TarResult untar(const platform::Folders& directories, std::string_view name, platform::Directory source,
                platform::Directory destination, const std::function<void()>& completion = {});

}  // namespace tandril::tar
