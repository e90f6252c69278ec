#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of the companion's binary, as the companion's tests see it.
struct Run
{
    int exitCode = -1; // -1: did not start or finish; -2: crashed
    QByteArray out;
    QByteArray err;
};

// Runs lexomander-cli in workDir with arguments, input on standard input and
// environment settings ("NAME=value") on top of the test's own.
inline Run runCli(const QString &workDir, const QStringList &arguments, const QByteArray &input = QByteArray(),
    const QStringList &environment = QStringList())
{
    QProcess process;
    process.setWorkingDirectory(workDir);
    if (!environment.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &setting : environment)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        process.setProcessEnvironment(env);
    }
    process.start(QStringLiteral(LEXO_CLI_PATH), arguments);
    Run result;
    if (!process.waitForStarted(30000))
        return result;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
