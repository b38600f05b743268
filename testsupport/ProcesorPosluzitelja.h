#pragma once
// The processor time the database server spent for a connection, which the benchmarks report
// beside their wall time: the machine is shared, so wall time alone says little. The benchmarks'
// server runs on this machine; where its process cannot be read the time is 0.

#include "platform/ado/TADOConnection.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <unistd.h>

namespace testsupport {

class ProcesorPosluzitelja {
public:
    explicit ProcesorPosluzitelja(ado::TADOConnection& c)
        : stat_(QStringLiteral("/proc/%1/stat").arg(c.ExecuteScalar("SELECT pg_backend_pid()").toInt())) {}

    // User and system time of the server process so far, in ms.
    double ms() const {
        QFile f(stat_);
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray t = f.readAll();
        // The fields after the process name (which may hold blanks) in its parentheses: the
        // 14th and 15th of the line are the 12th and 13th from there.
        const QList<QByteArray> p = t.mid(t.lastIndexOf(')') + 2).split(' ');
        if (p.size() < 13)
            return 0;
        return static_cast<double>(p[11].toLongLong() + p[12].toLongLong()) * 1000.0 /
               static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    QString stat_;
};

} // namespace testsupport
