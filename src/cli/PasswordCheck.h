// The password of the command line, judged before anything else happens: a command that will
// need one and cannot get it, or whose password no configuration could accept, ends before
// a link is opened or a file is read.
#pragma once

#include "TCliOptions.h"

namespace zelvo::cli {

// Takes the password from --password-file or ZELVO_PASSWORD when --password is not given.
// Exit::Done, or Exit::FileError after one line saying why the file cannot be read.
int ResolvePassword(TCliOptions& options);

// Exit::Done when the command may go on; otherwise, after one line saying why, Exit::Usage
// (no password and no terminal to ask on) or Exit::AccessRefused (a password nothing takes).
int CheckPassword(const TCliOptions& options);

} // namespace zelvo::cli
