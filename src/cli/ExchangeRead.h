// Reading an exchange's whole configuration for a command: the link opened, the read, the link
// closed, then the question of the access the configuration is opened at.
#pragma once

namespace zelvo {
class TData;
}

namespace zelvo::cli {

class TCliLink;
class TCliRunner;

// data must be made on the link's host. Exit::Done, or the code to end with, already reported:
// failedExit when the link cannot be opened or the read fails, Exit::AccessRefused.
int ReadWithAccess(TCliLink& link, TCliRunner& runner, TData& data, int failedExit);

} // namespace zelvo::cli
