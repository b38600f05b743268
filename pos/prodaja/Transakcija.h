#pragma once

// Work that must be written whole: in a transaction of its own, or inside the caller's when
// one is open (the caller then decides).

#include "platform/ado/TADOConnection.h"

namespace pos::prodaja {

template <class F> auto UTransakciji(ado::TADOConnection& conn, F&& posao) {
    const bool vlastita = !conn.InTransaction();
    if (vlastita)
        conn.BeginTrans();
    try {
        auto r = posao();
        if (vlastita)
            conn.CommitTrans();
        return r;
    } catch (...) {
        if (vlastita && conn.InTransaction())
            conn.RollbackTrans();
        throw;
    }
}

} // namespace pos::prodaja
