// The progress line on a real terminal: the companion's standard error is
// the slave side of a pseudo-terminal, and the test reads every byte the
// terminal got. A line about a file that goes out while the progress line
// is shown must stand on a line of its own, with the progress line wiped
// before it and drawn again after it.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr char wipe[] = "\r\x1b[K";

struct TerminalRun
{
    int exitCode = -1;
    QByteArray terminal; // every byte written to standard error
};

// Runs the companion with standard error on a pseudo-terminal in raw mode
// (so that the bytes arrive as written) and standard input on a pipe. The
// first part of the input is written at once, the rest after a pause that
// outlasts the half second before the progress line appears.
TerminalRun runOnTerminal(const QString &folder, const QList<QByteArray> &arguments, const QByteArray &first,
    const QByteArray &rest, int pauseMs)
{
    TerminalRun run;
    int master = -1;
    int slave = -1;
    termios raw {};
    cfmakeraw(&raw);
    if (::openpty(&master, &slave, nullptr, &raw, nullptr) != 0)
        return run;
    int input[2];
    if (::pipe(input) != 0)
        return run;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, slave, STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, master);
    posix_spawn_file_actions_addchdir_np(&actions, QFile::encodeName(folder).constData());
    QList<QByteArray> argvBytes { QByteArray(LEXO_CLI_PATH) };
    argvBytes += arguments;
    std::vector<char *> argv;
    for (QByteArray &a : argvBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, LEXO_CLI_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(slave);
    if (spawned != 0)
        return run;

    // Reads whatever the terminal holds for up to ms milliseconds.
    const auto drain = [&](int ms) {
        pollfd p { master, POLLIN, 0 };
        char buffer[4096];
        while (::poll(&p, 1, ms) > 0) {
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0)
                return false; // the child has closed the terminal
            run.terminal.append(buffer, n);
            ms = 0;
        }
        return true;
    };
    [[maybe_unused]] const ssize_t wrote = ::write(input[1], first.constData(), size_t(first.size()));
    QElapsedTimer paused;
    paused.start();
    while (paused.elapsed() < pauseMs)
        drain(50);
    [[maybe_unused]] const ssize_t wroteRest = ::write(input[1], rest.constData(), size_t(rest.size()));
    ::close(input[1]);
    while (drain(30000)) { }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(master);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    return run;
}

} // namespace

class TestCliProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void problemLinesStandApartFromTheProgressLine();
};

void TestCliProgress::problemLinesStandApartFromTheProgressLine()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // After standard input, a file that reads as empty: reported as it is
    // counted, while the progress line is up.
    QFile bad(dir.filePath(QStringLiteral("bad.txt")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("\xEF\xBB\xBF"
              "ab\xC0\x80");
    bad.close();

    const TerminalRun run = runOnTerminal(
        dir.path(), { "--store", "sqlite", "--db", "words.mdb", "-", "bad.txt" }, "one two ", "three\n", 1500);
    QVERIFY(run.exitCode >= 0); // it ran to its end
    const QByteArray &t = run.terminal;
    QVERIFY2(t.startsWith("\rfiles 0/2, "), t.constData()); // the progress line was up

    const QByteArray problem = "lexomander-cli: The file \"" + QFile::encodeName(bad.fileName())
        + "\" is read as empty: the bytes after its UTF-8 mark are not valid UTF-8\n";
    const qsizetype at = t.indexOf(problem);
    QVERIFY2(at > 0, t.constData());
    // The progress line was wiped first: the problem is not glued to it...
    QVERIFY2(t.mid(0, at).endsWith(wipe), t.constData());
    // ...and drawn again below it, to be wiped when counting ends.
    const QByteArray after = t.mid(at + problem.size());
    QVERIFY2(after.startsWith("\rfiles "), t.constData());
    QVERIFY2(after.contains(QByteArray(wipe) + "Result : 3\n"), t.constData());
    QVERIFY2(t.endsWith("Result : 3\n"), t.constData());
    // Every line the program wrote stands alone: after a progress line's
    // own end comes the next progress line or a wipe, never text.
    for (qsizetype end = t.indexOf("\x1b[K"); end >= 0; end = t.indexOf("\x1b[K", end + 1)) {
        const bool isWipe = end > 0 && t.at(end - 1) == '\r';
        QVERIFY2(isWipe || t.mid(end + 3).startsWith('\r'), t.constData());
    }
}

QTEST_GUILESS_MAIN(TestCliProgress)
#include "tst_cliprogress.moc"
