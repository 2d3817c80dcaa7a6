// What the transfer dialog's buttons do to the engine. The dialog in the user interface and
// the test recorder both press buttons through this one function.
#pragma once

#include "engine/TDialogStyle.h"
#include "engine/TModalResult.h"

namespace zelvo {

class TData;
class TTransferView;

// Applies a button's action; returns the result the dialog closes with, None to stay open.
// Confirm in the password style is the dialog's own business and is not handled here.
TModalResult PressTransferButton(TData& data, TTransferView& view, TButtonRole role);

} // namespace zelvo
