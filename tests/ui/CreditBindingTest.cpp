// The credit edit: money at the unit price, the amount the price allows shown on leaving the
// edit, no limit, and a price of 0 that stores nothing.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "TUiTestHost.h"
#include "config/TData.h"
#include "config/fields/GlobalSettingsFields.h"
#include "config/fields/InternalLineFields.h"
#include "editors/Bindings.h"

namespace zelvo {
namespace {

TEST(CreditBinding, ShowsMoneyStoresUnitsAndStoresNothingWithoutAPrice) {
    test::TUiTestHost host;
    TData data(TImageVariant::Full);
    const TFieldRef credit{InternalLineService::PrepaidCredit, 3};
    WriteNumber(data, {GlobalSetting::TariffUnitPrice, 0}, 50);
    WriteNumber(data, credit, 14);
    QLineEdit edit;
    TCreditBinding binding(&edit, credit, host.Nls);
    binding.Load(data);
    EXPECT_EQ(edit.text(), "7,00");

    edit.setText("7,3");
    emit edit.editingFinished();
    EXPECT_EQ(edit.text(), "7,00") << "a whole number of units";
    edit.setText("60000,00");
    emit edit.editingFinished();
    EXPECT_EQ(edit.text(), "32767,00") << "the most a limit holds at this price";
    binding.Store(data);
    EXPECT_EQ(ReadNumber(data, credit), 0xFFFEu);

    edit.setText("no idea");
    emit edit.editingFinished();
    EXPECT_EQ(edit.text(), QString::fromStdString(host.Nls.GetText(3702)));
    binding.Store(data);
    EXPECT_EQ(ReadNumber(data, credit), 0xFFFFu);

    // Without a price: the units, read-only, and nothing stored whatever the edit holds.
    WriteNumber(data, {GlobalSetting::TariffUnitPrice, 0}, 0);
    WriteNumber(data, credit, 14);
    binding.Load(data);
    EXPECT_EQ(edit.text(), "14");
    EXPECT_TRUE(edit.isReadOnly());
    edit.setText("1,00");
    binding.Store(data);
    EXPECT_EQ(ReadNumber(data, credit), 14u);
}

} // namespace
} // namespace zelvo
