/*
 * Makes one high-resolution printer on the first call; every later call shares it.
 */
#include "widgets/ApplicationPrinter.h"

#include <QPrinter>

namespace zelvo {

QPrinter& ApplicationPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

} // namespace zelvo
