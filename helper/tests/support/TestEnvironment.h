#pragma once

#include <QTemporaryDir>

// Gives a test process its own home, settings and data directories under a
// temporary folder, so that no test ever touches the real user's files, and
// the identity and locale the program runs with.
class TestEnvironment
{
public:
    // Call before the application object exists: points HOME, the XDG
    // directories and TMPDIR into a fresh temporary folder.
    TestEnvironment();

    // Call once the application object exists: names, locale. A second
    // process of a test (which inherits the environment) calls it alone.
    static void setUpApplication();

    // Call once the test library logs (after QTest::qInit): messages of other
    // threads go to the error output, not through the test library's log.
    static void logOtherThreadsApart();

    // The temporary folder that holds everything of this test process.
    QString root() const { return m_root.path(); }

private:
    QTemporaryDir m_root;
};
