/*
 * Runs one transfer dialog modally. The factory's view is wrapped in TDialogView, registered with
 * the host, and the driver is pointed at the given data. A local event loop then runs until the
 * view closes. The view closes in one of three ways: the closing timer fires after ArmClosing, the
 * driver reports the link closed (Cancel), or a poll finds the engine idle or failed and presses a
 * button. Afterwards, the previous view and image source are put back.
 */
#include "link/TEventLoopRunner.h"

#include <QEventLoop>
#include <QTimer>
#include <optional>

#include "config/TData.h"
#include "engine/TTransferEngine.h"
#include "engine/TTransferView.h"
#include "engine/TransferButtons.h"
#include "link/TLinkDriver.h"
#include "link/TLinkHost.h"

namespace zelvo {

namespace {

// Stands between the engine and the given view: passes everything on, and tells the runner
// when the dialog closes or its closing timer is armed.
class TDialogView : public TTransferView {
public:
    explicit TDialogView(TTransferView& inner) : Inner(inner) {}

    void SetCaption(const std::string& caption) override { Inner.SetCaption(caption); }
    void SetFirstLine(const std::string& text) override { Inner.SetFirstLine(text); }
    std::string FirstLine() const override { return Inner.FirstLine(); }
    void SetSecondLine(const std::string& text) override { Inner.SetSecondLine(text); }
    void SetStyle(std::uint16_t style, int defaultButton) override { Inner.SetStyle(style, defaultButton); }
    std::uint16_t Style() const override { return Inner.Style(); }
    void SetProgressRange(int minimum, int maximum) override { Inner.SetProgressRange(minimum, maximum); }
    int ProgressMinimum() const override { return Inner.ProgressMinimum(); }
    void SetProgress(int position) override { Inner.SetProgress(position); }
    void SetGrid(const TGridRows& rows) override { Inner.SetGrid(rows); }
    void EnableButton(TButtonSlot slot, bool enabled) override { Inner.EnableButton(slot, enabled); }
    // Only the first Close counts. Later ones from the timer, the link or a button are dropped, so
    // Result keeps the first outcome and OnClose quits the loop once.
    void Close(TModalResult result) override {
        if (Result)
            return;
        Inner.Close(result);
        Result = result;
        if (OnClose)
            OnClose();
    }
    void ArmClosing(const std::string& caption, TModalResult result) override {
        Inner.ArmClosing(caption, result);
        // Armed is the result the closing timer will close with. Arming alone leaves the dialog
        // open.
        Armed = result;
        if (OnArm)
            OnArm();
    }

    std::optional<TModalResult> Result;
    std::optional<TModalResult> Armed;
    std::function<void()> OnClose;
    std::function<void()> OnArm;

private:
    TTransferView& Inner;
};

} // namespace

TEventLoopRunner::TEventLoopRunner(TLinkDriver& driver, TLinkHost& host, TViewFactory makeView)
    : Driver(driver), Host(host), MakeView(std::move(makeView)) {}

TModalResult TEventLoopRunner::RunTransferDialog(TData& data, const TDialogSetup& setup) {
    // The shared pointer keeps the inner view alive for as long as the wrapper refers to it.
    const std::shared_ptr<TTransferView> inner = MakeView();
    TDialogView view(*inner);
    ApplyDialogSetup(view, setup);

    TTransferView* previousView = Host.View();
    const std::function<TData*()> previousImage = Driver.ImageSource();
    Host.RegisterView(&view);
    // The source captures data by reference, so it must be replaced before this call returns.
    Driver.SetImageSource([&data] { return &data; });

    QEventLoop loop;
    QTimer closing;
    closing.setSingleShot(true);
    view.OnClose = [&loop] { loop.quit(); };
    view.OnArm = [&] { closing.start(ClosingDelay); };
    // When the delay runs out, the dialog closes with the armed result, or OK if none was
    // recorded.
    QObject::connect(&closing, &QTimer::timeout, &loop, [&] { view.Close(view.Armed.value_or(TModalResult::OK)); });
    QObject::connect(&Driver, &TLinkDriver::LinkClosed, &loop, [&] { view.Close(TModalResult::Cancel); });
    // A poll does nothing while the dialog is closed or armed, or while the engine is still
    // working. Otherwise the User hook, or the style's first button, picks the button; a None
    // result leaves the dialog open.
    QObject::connect(&Driver, &TLinkDriver::Polled, &loop, [&] {
        const auto state = data.Engine().State;
        if (view.Result || view.Armed || (state != EngineState::Idle && state != EngineState::Failed))
            return;
        const TButtonRole role = User ? User(data, view) : LayoutOfStyle(view.Style()).First;
        const TModalResult result = PressTransferButton(data, view, role);
        if (result != TModalResult::None)
            view.Close(result);
    });

    // A link that is already closed will not signal LinkClosed, so the dialog closes at once and
    // the loop never runs.
    if (!Driver.IsOpen())
        view.Close(TModalResult::Cancel);
    if (!view.Result)
        loop.exec();

    Host.RegisterView(previousView);
    Driver.SetImageSource(previousImage);
    return view.Result.value_or(TModalResult::Cancel);
}

} // namespace zelvo
