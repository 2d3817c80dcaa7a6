#pragma once

namespace zelvo {

// Dialog results, with the numbers every dialog of the program returns.
enum class TModalResult : int { None = 0, OK = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

} // namespace zelvo
