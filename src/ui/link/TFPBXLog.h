// The event log viewer: a site's ".log" file (Windows-1250 text with CR LF line ends, as the
// log is written) in an editable box. Closing the dialog in any way writes the text back,
// but only when it differs from what was read, so a log nobody touched keeps every byte;
// the write goes through a temporary file and a rename. When the text cannot be written the
// person is told why and may keep the window open, so nothing typed is lost.
// A log that cannot be read is reported as soon as the dialog is shown, which then closes:
// an empty box must never be written over it.
#pragma once

#include <QDialog>
#include <filesystem>

class QPlainTextEdit;
class QPushButton;

namespace zelvo {

class TNLS;

class TFPBXLog : public QDialog {
    Q_OBJECT
public:
    TFPBXLog(QWidget* owner, TNLS& texts, std::filesystem::path logFile);

    void UpdateTexts();
    bool Loaded() const { return Failure.isEmpty(); }
    QString ReadFailure() const { return Failure; }
    // Whether the text differs from what was read (or last written).
    bool Changed() const;

    QPlainTextEdit* TextEdit() const { return Text; }
    QPushButton* CloseButton() const { return Close; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString Lines() const;
    // False, with the reason, when the text could not be written.
    bool Write(QString& reason);

    TNLS& Nls;
    std::filesystem::path Path;
    QString Failure;
    QString Original;
    bool Shown = false;
    QPlainTextEdit* Text;
    QPushButton* Close;
};

} // namespace zelvo
