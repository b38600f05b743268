/*
 * Drives one step from several threads, each on a connection opened before any of them starts; the
 * results are read only after all are joined.
 */
#include "testsupport/IstodobneVeze.h"

#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace testsupport {

QList<int> istodobnoNaVezama(int veza, int poVezi, const std::function<int(ado::TADOConnection&)>& korak) {
    std::vector<std::unique_ptr<ado::TADOConnection>> veze;
    for (int i = 0; i < veza; ++i)
        veze.push_back(newConnection());
    std::mutex m;
    QList<int> rezultati;
    std::vector<std::thread> niti;
    for (int i = 0; i < veza; ++i) {
        niti.emplace_back([&, i] {
            ado::TADOConnection& c = *veze[i];
            // Of three connections, 0 and 2 use transactions and 1 does not.
            const bool transakcija = i % 2 == 0;
            for (int k = 0; k < poVezi; ++k) {
                if (transakcija)
                    c.BeginTrans();
                const int n = korak(c);
                if (transakcija)
                    c.CommitTrans();
                // Taken after the commit, so no thread holds the mutex while its step waits on the
                // server.
                std::lock_guard l(m);
                rezultati.append(n);
            }
        });
    }
    for (auto& t : niti)
        t.join();
    std::sort(rezultati.begin(), rezultati.end());
    return rezultati;
}

} // namespace testsupport
