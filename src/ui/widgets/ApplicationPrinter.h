#pragma once

class QPrinter;

namespace zelvo {

// The one printer of the application: the system's default printer, set up by the print
// set-up command and used by every printout.
QPrinter& ApplicationPrinter();

} // namespace zelvo
