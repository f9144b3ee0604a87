#pragma once

#include "MessageAnswers.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

// The main function of every test: a QApplication in a private temporary
// environment with the program's identity and the Polish locale; what other
// threads log goes beside the test library's log, not through it; a message
// box no test answers fails the test instead of waiting for a click; a
// sanitizer's report of a program the test started fails it too.
#define VESTRANO_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        TestEnvironment environment; \
        QApplication app(argc, argv); \
        environment.setUpApplication(); \
        MessageAnswers::failUnanswered(); \
        TestObject test; \
        QTEST_SET_MAIN_SOURCE_PATH \
        QTest::qInit(&test, argc, argv); \
        TestEnvironment::logOtherThreadsApart(); \
        const int result = QTest::qRun(); \
        QTest::qCleanup(); \
        return environment.printChildReports() > 0 && result == 0 ? 1 : result; \
    }
