#pragma once

#include <QString>

namespace lexo::cli {

// Standard input kept in a file, for a store that must read a text twice (a
// file with a UTF-8 mark is checked whole before any of its rows go in).
// The file lives in the database's folder, not the system's temporary one,
// under the name of the program's other temporaries
// (".stdin.<process id>.<random>.tmp"): it is removed when the spool goes,
// on every way out of the run, and one left by a killed run is removed by
// the next run's sweep of that folder, which starts here.
class StandardInputSpool
{
public:
    // Copies all of standard input. Throws lexo::Failure when the file
    // cannot be made or written, or standard input cannot be read.
    explicit StandardInputSpool(const QString &folder);
    ~StandardInputSpool();
    StandardInputSpool(const StandardInputSpool &) = delete;
    StandardInputSpool &operator=(const StandardInputSpool &) = delete;

    const QString &path() const { return m_path; }

private:
    QString m_path;
};

} // namespace lexo::cli
