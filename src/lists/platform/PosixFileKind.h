#pragma once

#include "lists/platform/SystemText.h"

#include <sys/types.h>

namespace lexo::platform {

// What a stat() mode names; shared by the POSIX files of this folder only.
FileKind posixFileKind(mode_t mode);

} // namespace lexo::platform
