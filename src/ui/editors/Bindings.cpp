/*
 * Binds page controls to image fields. Each Load reads a field into its control and remembers what
 * the control then shows. Each Store writes back only when the control differs from that
 * remembered state, so a page can store every binding without touching fields the user left alone.
 * Number bindings scale by step and base. Selectors map entries to codes and keep a code no entry
 * offers. Text bindings go through Decode and Encode, which the name binding overrides for
 * Windows-1250. The credit binding converts tariff units to money at the image's unit price.
 * UpdateTexts reworks hints and language-dependent texts but stores nothing.
 */
#include "editors/Bindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVariant>

#include "config/TData.h"
#include "config/fields/GlobalSettingsFields.h"
#include "editors/internal/Credit.h"
#include "text/Cp1250.h"
#include "text/TNLS.h"
#include "text/TranslationRules.h"
#include "widgets/Tags.h"

namespace zelvo {

// The design-time range hint: RangeHint(0, 99, 10, 1) gives "0-99,Firemně:10,Krok:1". UpdateTexts
// passes it to the translation rules as the design text.
QString RangeHint(int minimum, int maximum, int factory, int step) {
    return QStringLiteral("%1-%2,Firemně:%3,Krok:%4").arg(minimum).arg(maximum).arg(factory).arg(step);
}

QString DefaultHint(const QString& value) {
    return QStringLiteral("Firemně: ") + value;
}

// The spin box takes the range and step from the declared range, and its tag makes its hint the
// range hint.
TNumberBinding::TNumberBinding(QSpinBox* edit, TFieldRef field, TRange range) : Edit(edit), Field(field), Range(range) {
    Edit->setRange(Range.Minimum, Range.Maximum);
    Edit->setSingleStep(Range.Step);
    Edit->setToolTip(RangeHint(Range.Minimum, Range.Maximum, Range.Factory, Range.Step));
    SetTag(Edit, HintTag::Range);
}

void TNumberBinding::Load(const TData& data) {
    const auto stored = static_cast<int>(ReadNumber(data, Field));
    // Stored units are scaled: with Step 5 and Base 10, a stored 3 shows 25. Shown is read back
    // from the spin box after it clamps to its range, so a stored value outside the range is not
    // rewritten unless the user changes it.
    Edit->setValue(stored * Range.Step + Range.Base);
    Shown = Edit->value();
}

void TNumberBinding::Store(TData& data) {
    if (Edit->value() == Shown)
        return;
    // This is the inverse of the load: (25 - 10) / 5 stores 3. Integer division truncates a value
    // that lies between steps.
    WriteNumber(data, Field, static_cast<std::uint32_t>((Edit->value() - Range.Base) / Range.Step));
    Shown = Edit->value();
}

QWidget* TNumberBinding::Control() const {
    return Edit;
}

void TNumberBinding::UpdateTexts(const TNLS& texts) {
    const std::string design = RangeHint(Range.Minimum, Range.Maximum, Range.Factory, Range.Step).toStdString();
    // Missing translations give empty pieces, which still go to the translation rules with the
    // design hint.
    const std::string first = texts.Lookup(TNlsSection::CommonHint, HintTag::Range).value_or("");
    const std::string second = texts.Lookup(TNlsSection::CommonHint, HintTag::RangeSecond).value_or("");
    Edit->setToolTip(QString::fromStdString(zelvo::RangeHint(design, first, second)));
}

TCheckBinding::TCheckBinding(QCheckBox* box, TFieldRef field, bool inverted)
    : Box(box), Field(field), Inverted(inverted) {}

void TCheckBinding::Load(const TData& data) {
    // Comparing against Inverted flips the box: a nonzero field shows checked, unless the binding
    // is inverted.
    Box->setChecked((ReadNumber(data, Field) != 0) != Inverted);
    Shown = Box->isChecked();
}

void TCheckBinding::Store(TData& data) {
    if (Box->isChecked() == Shown)
        return;
    WriteNumber(data, Field, Box->isChecked() != Inverted ? 1 : 0);
    Shown = Box->isChecked();
}

QWidget* TCheckBinding::Control() const {
    return Box;
}

TSelectorBinding::TSelectorBinding(QComboBox* box, TFieldRef field, std::vector<TEntry> entries)
    : Box(box), Field(field) {
    SetEntries(std::move(entries));
    // Once the selection moves, an empty one means none.
    Moves = QObject::connect(Box, &QComboBox::currentIndexChanged, Box, [this] { KeptCode = 255u; });
}

// The connection's context is Box, and the lambda captures this. Disconnecting keeps a later index
// change from writing into a destroyed binding.
TSelectorBinding::~TSelectorBinding() {
    QObject::disconnect(Moves);
}

void TSelectorBinding::SetEntries(std::vector<TEntry> entries) {
    Entries = std::move(entries);
    // The same selection in other words: no move.
    const QSignalBlocker quiet(Box);
    // The selection is kept by position, so the same row is chosen again after the entries are
    // rebuilt.
    const int selected = Box->currentIndex();
    Box->clear();
    for (const TEntry& entry : Entries) {
        Box->addItem(entry.Text);
        if (!entry.Hint.isEmpty())
            Box->setItemData(Box->count() - 1, entry.Hint, Qt::ToolTipRole);
    }
    // An index beyond the new list empties the selection. Signals are blocked here, so KeptCode is
    // not reset to 255 and an empty selection still stands for its code. For example, a selection
    // of 4 with 3 new entries becomes -1.
    Box->setCurrentIndex(selected < Box->count() ? selected : -1);
}

// Returns the first entry with the code, so with duplicate codes the first one wins. It returns -1
// when no entry has the code, and the box then shows empty.
int TSelectorBinding::IndexOf(std::uint32_t code) const {
    for (std::size_t i = 0; i < Entries.size(); ++i)
        if (Entries[i].Code == code)
            return static_cast<int>(i);
    return -1;
}

void TSelectorBinding::Load(const TData& data) {
    // StoredCode is the baseline Store compares against.
    StoredCode = ReadNumber(data, Field);
    ShowCode(StoredCode);
}

TFollowingSelectorBinding::TFollowingSelectorBinding(QComboBox* box, TFieldRef field, const TData& data,
                                                     const TNLS& texts, TEntries entries)
    : TSelectorBinding(box, field, entries(data, texts)), Data(data), Texts(texts), MakeEntries(std::move(entries)) {}

void TFollowingSelectorBinding::Load(const TData& data) {
    // The entries are rebuilt before the base load, so the stored code is looked up among the
    // current entries.
    SetEntries(MakeEntries(data, Texts));
    TSelectorBinding::Load(data);
}

void TFollowingSelectorBinding::UpdateTexts(const TNLS& texts) {
    SetEntries(MakeEntries(Data, texts));
}

void TSelectorBinding::ShowCode(std::uint32_t code) {
    const int index = IndexOf(code);
    Box->setCurrentIndex(index);
    // KeptCode is set after setCurrentIndex, because an index change fires the lambda that resets
    // it to 255. Code 7 with no entry gives index -1 and KeptCode 7. An offered code gives
    // KeptCode 255.
    KeptCode = index < 0 ? code : 255u;
}

std::uint32_t TSelectorBinding::ShownCode() const {
    const int index = Box->currentIndex();
    return index < 0 ? KeptCode : Entries[static_cast<std::size_t>(index)].Code;
}

void TSelectorBinding::Store(TData& data) {
    const std::uint32_t code = ShownCode();
    // An unchanged code is not rewritten, so a kept code that no entry offers survives load and
    // store unless the user moves the selection.
    if (code == StoredCode)
        return;
    WriteNumber(data, Field, code);
    StoredCode = code;
}

QWidget* TSelectorBinding::Control() const {
    return Box;
}

TTextBinding::TTextBinding(QLineEdit* edit, TFieldRef field) : Edit(edit), Field(field) {
    // The edit accepts no more characters than the field's Width.
    Edit->setMaxLength(static_cast<int>(Field.Field.Width));
}

void TTextBinding::Load(const TData& data) {
    Edit->setText(Decode(ReadText(data, Field)));
    Shown = Edit->text();
}

void TTextBinding::Store(TData& data) {
    if (Edit->text() == Shown)
        return;
    WriteText(data, Field, Encode(Edit->text()));
    Shown = Edit->text();
}

QWidget* TTextBinding::Control() const {
    return Edit;
}

QString TTextBinding::Decode(const std::string& stored) const {
    return QString::fromStdString(stored);
}

std::string TTextBinding::Encode(const QString& shown) const {
    return shown.toStdString();
}

QString TNameBinding::Decode(const std::string& stored) const {
    return QString::fromStdString(Cp1250ToUtf8(stored));
}

std::string TNameBinding::Encode(const QString& shown) const {
    return Utf8ToCp1250Replacing(shown.toStdString());
}

namespace {
// The text id of the no-limit caption. If its lookup is empty, the current NoLimit text stays.
constexpr int NoCreditLimitText = 3702;
} // namespace

TCreditBinding::TCreditBinding(QLineEdit* edit, TFieldRef field, const TNLS& texts) : Edit(edit), Field(field) {
    // Leaving the edit rewrites it to the amount that would be stored.
    QObject::connect(Edit, &QLineEdit::editingFinished, Edit, [this] { ShowAllowed(); });
    UpdateTexts(texts);
}

void TCreditBinding::Load(const TData& data) {
    // The unit price is read from global settings record 0 on every load, so a price changed on
    // another page applies from the next load.
    Price = static_cast<std::uint16_t>(ReadNumber(data, {GlobalSetting::TariffUnitPrice, 0}));
    const std::optional<std::string> text = CreditText(static_cast<std::uint16_t>(ReadNumber(data, Field)), Price);
    Edit->setText(text ? QString::fromStdString(*text) : NoLimit);
    Edit->setReadOnly(Price == 0);
    Shown = Edit->text();
}

void TCreditBinding::ShowAllowed() {
    if (Price == 0)
        return;
    // Text that does not parse, such as an empty edit, becomes the no-limit text.
    const std::optional<std::int64_t> typed = ParseCreditAmount(Edit->text().toStdString());
    const QString allowed =
        typed ? QString::fromStdString(CreditAmountText(AllowedCreditAmount(*typed, Price))) : NoLimit;
    if (allowed != Edit->text())
        Edit->setText(allowed);
}

void TCreditBinding::Store(TData& data) {
    if (Edit->text() == Shown)
        return;
    const std::optional<std::uint16_t> units = CreditUnits(Edit->text().toStdString(), Price);
    // Shown stays unchanged here, so the next Store tries again.
    if (!units)
        return; // without a price there is nothing to store
    WriteNumber(data, Field, *units);
    // Reloading shows the written units as an amount, rereads the price and resets Shown.
    Load(data);
}

QWidget* TCreditBinding::Control() const {
    return Edit;
}

void TCreditBinding::UpdateTexts(const TNLS& texts) {
    const std::string text = texts.GetText(NoCreditLimitText);
    const QString noLimit = text.empty() ? NoLimit : QString::fromStdString(text);
    // After a language change, an edit or Shown that held the old no-limit text gets the new one.
    // A change of language alone therefore never counts as an edit in Store.
    const bool showing = Edit->text() == NoLimit;
    const bool shown = Shown == NoLimit;
    NoLimit = noLimit;
    if (showing)
        Edit->setText(NoLimit);
    if (shown)
        Shown = NoLimit;
}

} // namespace zelvo
