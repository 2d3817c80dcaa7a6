// The printout any page gets unless it has its own: the page's caption in bold, then every
// visible control by its kind at its place on the page, scaled from screen to printer, one
// inch from the paper's corner, on as many sheets as the page needs. Text is drawn as text,
// so a PDF of it can be searched.
#pragma once

class QPrinter;
class QWidget;

namespace zelvo {

void PrintGeneric(QWidget& page, QPrinter& printer);

} // namespace zelvo
