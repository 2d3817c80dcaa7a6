/*
 * Declares the group page under caption 3200: two selectors per line, for main group and pickup
 * department, both open to every level. Their entries come from NumberedEntries: text 504 with a
 * count of 2 for the group, and text 505 with a count of 8 plus "---" for the department.
 */
#include "editors/internal/TFVLSkupiny.h"

#include "config/fields/InternalLineFields.h"
#include "editors/internal/TextEntries.h"

namespace zelvo {

namespace {
constexpr int GroupWord = 504;
constexpr int DepartmentWord = 505;
} // namespace

TFVLSkupiny::TFVLSkupiny(QWidget* owner, TData& image, TNLS& texts)
    : TLineBlocksPage(owner, image, texts, 3200, "Příslušnost oddělení pro přebírání zvonění",
                      {{3201,
                        "Hlavní skupina",
                        TFormKind::Selector,
                        InternalLine::MainGroup,
                        {},
                        TInputLevel::EveryLevel,
                        false,
                        NumberedEntries(GroupWord, 2)},
                       {3202,
                        "Příslušnost k oddělení",
                        TFormKind::Selector,
                        InternalLine::PickupDepartment,
                        {},
                        TInputLevel::EveryLevel,
                        false,
                        NumberedEntries(DepartmentWord, 8, "---")}}) {}

} // namespace zelvo
