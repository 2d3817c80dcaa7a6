// One page of a page control (a QTabWidget). Its caption is the page's tab text, so that a
// translation reaches the tab.
#pragma once

#include <QWidget>

class QTabWidget;

namespace zelvo {

class TTabSheet : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    QString Caption() const;
    void SetCaption(const QString& caption);

private:
    QTabWidget* PageControl() const;
};

} // namespace zelvo
