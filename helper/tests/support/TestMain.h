#pragma once

#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

// The main function of every test: a QApplication in a private temporary
// environment with the program's identity and the Polish locale.
#define VESTRANO_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        TestEnvironment environment; \
        QApplication app(argc, argv); \
        environment.setUpApplication(); \
        TestObject test; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&test, argc, argv); \
    }
