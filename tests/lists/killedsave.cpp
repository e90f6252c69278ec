// Starts a save of a large text and stops itself part-way through writing
// it, so that a test can kill it there, as a crash or kill -9 would.
// Usage: killedsave <path> <code units>

#include "lists/TextFile.h"

#include <QCoreApplication>
#include <QString>
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>

extern "C" void stopHere(int)
{
    std::raise(SIGSTOP);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    // Writing past the file-size limit raises SIGXFSZ in the middle of the
    // save; the handler stops the process there and waits for its end.
    std::signal(SIGXFSZ, stopHere);
    struct rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    lexo::writeTextFile(QString::fromLocal8Bit(argv[1]), QString(std::atoi(argv[2]), u'x'));
    return 0;
}
