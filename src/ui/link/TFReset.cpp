/*
 * Shows three reset kinds in a radio group, plus date and time fields that ShowKind enables only
 * for the timed item. Kind maps the chosen item through KindOfItem, and When joins the two fields
 * into a time point. Yes and No close with TModalResult values, so the caller reads Kind and When
 * only after Yes.
 */
#include "link/TFReset.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "config/LocalTime.h"
#include "engine/ServiceOperations.h"
#include "engine/TModalResult.h"
#include "link/LanguageLocale.h"
#include "text/TNLS.h"
#include "widgets/CenterOver.h"
#include "widgets/TRadioGroup.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

// The items in the order they are listed, as reset kinds.
constexpr std::uint8_t KindOfItem[] = {ResetKind::FromFlash, ResetKind::Plain, ResetKind::Timed};
// Index of the timed item in the list; only this index enables the date and time fields.
constexpr int TimedItem = 2;

} // namespace

TFReset::TFReset(QWidget* owner, TNLS& texts, std::chrono::system_clock::time_point now) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Reset"));
    KindGroup = new TRadioGroup(QString::fromUtf8("Druh resetu"),
                                {QString::fromUtf8("Reset a boot z FLASH"), QStringLiteral("Reset"),
                                 QString::fromUtf8("Časovaný reset a boot ")},
                                this);
    SetTag(KindGroup, 6900);
    // The fields start at the given moment in local time, to the minute.
    const TLocalTime local = ToLocalTime(now);
    Date = new QDateEdit(QDate(local.Year, local.Month, local.Day), this);
    Date->setCalendarPopup(true);
    Date->setLocale(LanguageLocale(texts.Language()));
    Time = new QTimeEdit(QTime(local.Hour, local.Minute), this);
    Time->setDisplayFormat(QStringLiteral("HH:mm"));
    Confirm = new QPushButton(QStringLiteral("Ano"), this);
    Cancel = new QPushButton(QStringLiteral("Ne"), this);
    SetTag(Confirm, 100);
    SetTag(Cancel, 101);
    Confirm->setDefault(true);
    // The dialog closes with TModalResult values instead of accept or reject, so exec's result
    // must be compared with those.
    connect(Confirm, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::Yes)); });
    connect(Cancel, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::No)); });
    connect(KindGroup, &TRadioGroup::ItemIndexChanged, this, &TFReset::ShowKind);

    auto* when = new QHBoxLayout;
    when->addWidget(Date);
    when->addWidget(Time);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Confirm);
    buttons->addWidget(Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(KindGroup);
    layout->addLayout(when);
    layout->addLayout(buttons);
    // Runs after every tagged widget exists, so each one gets its translated text.
    TTranslator(texts).TranslateForm(this, true);
    KindGroup->SetItemIndex(0);
    // Called directly so the fields start disabled whether or not SetItemIndex emits
    // ItemIndexChanged.
    ShowKind(0);
    CenterOver(owner, this);
}

void TFReset::ShowKind(int index) {
    Date->setEnabled(index == TimedItem);
    Time->setEnabled(index == TimedItem);
}

std::uint8_t TFReset::Kind() const {
    const int index = KindGroup->ItemIndex();
    // An index outside the three items, such as -1 with none chosen, gives a plain reset.
    return index >= 0 && index < 3 ? KindOfItem[index] : ResetKind::Plain;
}

std::chrono::system_clock::time_point TFReset::When() const {
    const QDate date = Date->date();
    const QTime time = Time->time();
    // Seconds are always 0; when FromLocalTime yields nothing, the clock's epoch comes back.
    return FromLocalTime({date.year(), date.month(), date.day(), time.hour(), time.minute(), 0})
        .value_or(std::chrono::system_clock::time_point{});
}

} // namespace zelvo
