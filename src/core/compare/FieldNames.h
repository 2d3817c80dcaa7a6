// What the comparison knows of the fields of a record: the name to show, the page that edits
// the field and whether its value may be shown at all. A field not listed is shown byte by
// byte; a page that names a field adds its row here.
#pragma once

#include <span>

#include "config/TField.h"
#include "text/TTextKey.h"

namespace zelvo {

struct TNamedField {
    TField Field;
    TTextKey Name{};      // Id 0: no name, the field is shown by its bytes
    int EditorTopic = -1; // the page that edits it; -1: the table's page
    bool Secret = false;  // a password: only that it changed is ever shown
};

std::span<const TNamedField> NamedFields();

} // namespace zelvo
