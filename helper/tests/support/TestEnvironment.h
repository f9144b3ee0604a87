#pragma once

#include <QTemporaryDir>

// Gives a test process its own home, settings and data directories under a
// temporary folder, so that no test ever touches the real user's files, and
// the identity and locale the program runs with.
class TestEnvironment
{
public:
    // Call before the application object exists: points HOME, the XDG
    // directories and TMPDIR into a fresh temporary folder. In a sanitized
    // build the programs the test starts (the lock holder, the kill trials'
    // second processes, the program itself) are told, through the
    // environment they inherit, to write their sanitizer reports to files
    // of a folder of this test process rather than to an error output the
    // test may never read: under $VESTRANO_SANITIZER_REPORTS when it is set
    // (scripts/sanitize.sh collects them there), else under root().
    TestEnvironment();

    // Call once the application object exists: names, locale. A second
    // process of a test (which inherits the environment) calls it alone.
    static void setUpApplication();

    // Call once the test library logs (after QTest::qInit): messages of other
    // threads go to the error output, not through the test library's log.
    static void logOtherThreadsApart();

    // The temporary folder that holds everything of this test process.
    QString root() const { return m_root.path(); }

    // Call when the test has run: in a sanitized build, prints the reports
    // of AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer that
    // the programs this test started wrote (see the constructor) to the
    // error output, each under its file's name; the number of them.
    int printChildReports() const;

private:
    QTemporaryDir m_root;
    // Where the programs this test starts write their sanitizer reports;
    // empty when the test is not sanitized.
    QString m_childReports;
};
