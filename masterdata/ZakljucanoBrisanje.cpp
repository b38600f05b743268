/*
 * Carries one transaction across the check and the delete that follows; vlastita_ records that it
 * was begun here, so one opened by the caller is left for the caller to end.
 */
#include "masterdata/ZakljucanoBrisanje.h"

#include "framework/Poruke.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOConnection.h"

namespace masterdata {

void ZakljucanoBrisanje::Provjeri(ado::TADOConnection& conn, const std::function<QString()>& zabrana) {
    vlastita_ = !conn.InTransaction();
    if (vlastita_)
        conn.BeginTrans();
    QString razlog;
    try {
        razlog = zabrana();
    } catch (...) {
        Odustani(conn);
        throw;
    }
    if (!razlog.isEmpty()) {
        // Rolled back before the message, so the record's lock does not last while the user reads.
        Odustani(conn);
        framework::ShowMessage(razlog);
        ado::Abort();
    }
}

void ZakljucanoBrisanje::Potvrdi(ado::TADOConnection& conn) {
    if (vlastita_ && conn.InTransaction())
        conn.CommitTrans();
    vlastita_ = false;
}

void ZakljucanoBrisanje::Odustani(ado::TADOConnection& conn) {
    if (vlastita_ && conn.InTransaction())
        conn.RollbackTrans();
    vlastita_ = false;
}

} // namespace masterdata
