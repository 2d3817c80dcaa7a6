// The user-interface tests run without a display: offscreen unless the caller chose a
// platform, also when ctest only lists the tests. No window waits for a person: every test
// starts with TModals quiet and nothing queued, and a test that leaves a queued answer
// untaken fails, since the window it was meant for never came.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>
#include <cstdio>

#include "widgets/TModals.h"

namespace {

class TModalAnswers : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        zelvo::TModals::SetQuiet(true);
        zelvo::TModals::Reset();
    }
    void OnTestEnd(const testing::TestInfo& test) override {
        const QStringList left = zelvo::TModals::Pending();
        if (!left.isEmpty()) {
            std::fprintf(stderr, "%s.%s left answers for windows that never came: %s\n", test.test_suite_name(),
                         test.name(), qUtf8Printable(left.join(", ")));
            Failed = true;
        }
        zelvo::TModals::Reset();
    }
    bool Failed = false;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    auto* answers = new TModalAnswers;
    testing::UnitTest::GetInstance()->listeners().Append(answers); // owned by gtest from here
    const int result = RUN_ALL_TESTS();
    return answers->Failed ? 1 : result;
}
