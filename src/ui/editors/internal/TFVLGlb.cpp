/*
 * Builds the page of settings that all internal lines share. A fixed table of rows, each pairing a
 * text number and a Czech fallback caption with an input kind and a global-settings field, is laid
 * out as a form. AddForm turns the rows into bound edits. The form sits inside a scroll area that
 * fills the page without margins.
 */
#include "editors/internal/TFVLGlb.h"

#include <QFormLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "config/fields/GlobalSettingsFields.h"
#include "editors/FormRows.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

// The rows in display order, where the text numbers need not ascend: 1816 stands before 1815, and
// the pulse digits 1801 and 1802 come after all the times.
std::vector<TFormRow> Rows() {
    namespace G = GlobalSetting;
    using K = TFormKind;
    return {
        {1803, "Čas na 1. volbu", K::Number, G::FirstDigitTime},
        {1804, "Čas na volbu", K::Number, G::NextDigitTime},
        {1805, "Doba přechodu do poruchové smyčky", K::Number, G::FaultLoopTime},
        {1806, "Ochrana překlepu volby", K::Number, G::MisdialGuard},
        {1807, "Sepnutí zámku", K::Number, G::DoorLockTime},
        {1808, "Platí režim supervisor", K::Number, G::SupervisorModeTime},
        {1809, "Tikání po napojení", K::Number, G::TickingAfterConnection},
        {1810, "Návrat k přepojovateli", K::Number, G::ReturnToTransferrer},
        {1811, "Návrat na operátora", K::Number, G::ReturnToOperator},
        {1812, "Konec přepojení", K::Number, G::TransferEnd},
        {1813, "Cinkaní přidržené CO", K::Number, G::HeldTrunkChime},
        {1814, "Konec přidržení", K::Number, G::HoldLimit},
        {1816, "Délka zvonění budíku", K::Number, G::WakeUpRingTime},
        {1815, "Čas zpětného vyzvonění", K::Number, G::RingBackTime},
        // One symbol each: the digit dialled by pulses for "#" and for "*".
        {1801, "Pulzní # :", K::Digits, TField::Symbols(TTableId::GlobalSettings, 48, 1)},
        {1802, "Pulzní * :", K::Digits, TField::Symbols(TTableId::GlobalSettings, 49, 1)},
        {2009, "VM", K::Number, G::VoiceMailDtmf},
        {2010, "DISA", K::Number, G::DisaDtmf},
        {1817, "Zpoždění z fronty", K::Number, G::QueueDelay},
    };
}

} // namespace

TFVLGlb::TFVLGlb(QWidget* owner, TData& image, TNLS& texts) : TDForm(owner, image, texts) {
    setWindowTitle(QString::fromUtf8("Vnitřní linky - Globální údaje"));
    SetTag(this, 1800);
    auto* content = new QWidget;
    auto* form = new QFormLayout(content);
    // Each field keeps its size hint instead of stretching to the form's width.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // A function-local static, so the rows are built by the first page constructed and reused by
    // every later one.
    static const std::vector<TFormRow> rows = Rows();
    AddForm(form, rows);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(content);
    // Lets the content widget follow the viewport's size, so the form scrolls only once it no
    // longer fits.
    scroll->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

} // namespace zelvo
