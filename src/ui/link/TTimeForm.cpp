/*
 * Keeps the exchange's time as a time point that Tick advances by one second per timer tick, while
 * the computer's time is read from the Computer clock on each Show. Show writes both into the
 * widgets: the calendar page and selection, month, year and clock labels. The calendar and month
 * combo accept no choice; any click calls Show, which puts back the exchange's date. Synchronise
 * and Cancel close with TModalResult values.
 */
#include "link/TTimeForm.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/TModalResult.h"
#include "link/LanguageLocale.h"
#include "text/TNLS.h"
#include "widgets/CenterOver.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

// Each field is padded to two digits: 9 h 5 min 7 s gives "09:05:07".
QString TimeText(const TLocalTime& time) {
    return QStringLiteral("%1:%2:%3")
        .arg(time.Hour, 2, 10, QLatin1Char('0'))
        .arg(time.Minute, 2, 10, QLatin1Char('0'))
        .arg(time.Second, 2, 10, QLatin1Char('0'));
}

QString DateText(const TLocalTime& time) {
    // Day and month are not padded: day 5 of month 3 gives "5.3." followed by the year.
    return QStringLiteral("%1.%2.%3").arg(time.Day).arg(time.Month).arg(time.Year);
}

// A group box with its design caption, tagged so TranslateForm can replace the title.
QGroupBox* Group(const char* title, int tag, QWidget* parent) {
    auto* group = new QGroupBox(QString::fromUtf8(title), parent);
    SetTag(group, tag);
    return group;
}

} // namespace

TTimeForm::TTimeForm(QWidget* owner, TNLS& texts, const TLocalTime& exchange, TClock computer)
    : QDialog(owner), Computer(std::move(computer)),
      Exchange(FromLocalTime(exchange).value_or(std::chrono::system_clock::time_point{})) {
    setWindowTitle(QString::fromUtf8("Nastavení času"));
    SetTag(this, 6690);

    QGroupBox* exchangeGroup = Group("Ústředna", 9353, this);
    Calendar = new QCalendarWidget(exchangeGroup);
    Calendar->setLocale(LanguageLocale(texts.Language()));
    Calendar->setNavigationBarVisible(false);
    Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The exchange's date is shown, not chosen: a click goes back to it.
    connect(Calendar, &QCalendarWidget::clicked, this, [this] { Show(); });
    Month = new QComboBox(exchangeGroup);
    for (int month = 1; month <= 12; ++month)
        Month->addItem(QString::number(month));
    // Shown, not chosen, like the calendar: a choice goes back to the exchange's month.
    connect(Month, &QComboBox::activated, this, [this] { Show(); });
    Year = new QSpinBox(exchangeGroup);
    // setValue clamps to this range, so an exchange year outside it would show as 1900 or 2999.
    Year->setRange(1900, 2999);
    Year->setReadOnly(true);
    Year->setButtonSymbols(QAbstractSpinBox::NoButtons);
    ExchangeClock = new QLabel(exchangeGroup);
    QFont large = ExchangeClock->font();
    // Both clocks share this font, 1.6 times the label's point size and bold.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    ExchangeClock->setFont(large);
    auto* exchangeLayout = new QGridLayout(exchangeGroup);
    auto* monthYear = new QHBoxLayout;
    monthYear->addWidget(Month);
    monthYear->addWidget(Year);
    exchangeLayout->addLayout(monthYear, 0, 0);
    exchangeLayout->addWidget(Calendar, 1, 0);
    exchangeLayout->addWidget(ExchangeClock, 2, 0, Qt::AlignHCenter);

    QGroupBox* computerGroup = Group("Počítač", 9354, this);
    ComputerDate = new QLabel(computerGroup);
    ComputerClock = new QLabel(computerGroup);
    ComputerClock->setFont(large);
    auto* computerLayout = new QVBoxLayout(computerGroup);
    computerLayout->addWidget(ComputerDate, 0, Qt::AlignHCenter);
    computerLayout->addWidget(ComputerClock, 0, Qt::AlignHCenter);
    computerLayout->addStretch();

    Synchronise = new QPushButton(QStringLiteral("Synchronizuj"), this);
    Cancel = new QPushButton(QString::fromUtf8("Zrušit"), this);
    SetTag(Synchronise, 9355);
    SetTag(Cancel, 101);
    Synchronise->setDefault(true);
    connect(Synchronise, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::OK)); });
    connect(Cancel, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::Cancel)); });

    auto* clocks = new QHBoxLayout;
    clocks->addWidget(exchangeGroup);
    clocks->addWidget(computerGroup);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Synchronise);
    buttons->addWidget(Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(clocks);
    layout->addLayout(buttons);
    TTranslator(texts).TranslateForm(this, true);
    // Fills every widget before the first tick, so the dialog never shows empty clocks.
    Show();
    Seconds.setInterval(1000);
    connect(&Seconds, &QTimer::timeout, this, &TTimeForm::Tick);
    Seconds.start();
    CenterOver(owner, this);
}

void TTimeForm::Tick() {
    // Only the exchange's time is counted by ticks; the computer's is read anew in Show.
    Exchange += std::chrono::seconds(1);
    Show();
}

TLocalTime TTimeForm::ExchangeTime() const {
    return ToLocalTime(Exchange);
}

QString TTimeForm::ExchangeTimeText() const {
    return TimeText(ExchangeTime());
}

QString TTimeForm::ComputerTimeText() const {
    return TimeText(ToLocalTime(Computer()));
}

void TTimeForm::Show() {
    const TLocalTime exchange = ExchangeTime();
    const QDate date(exchange.Year, exchange.Month, exchange.Day);
    // The page is turned to the exchange's month first, so the selected date appears on it.
    Calendar->setCurrentPage(exchange.Year, exchange.Month);
    Calendar->setSelectedDate(date);
    // Months 1 to 12 sit at indexes 0 to 11.
    Month->setCurrentIndex(exchange.Month - 1);
    Year->setValue(exchange.Year);
    ExchangeClock->setText(TimeText(exchange));
    const TLocalTime computer = ToLocalTime(Computer());
    ComputerDate->setText(DateText(computer));
    ComputerClock->setText(TimeText(computer));
}

} // namespace zelvo
