/*
 * Does the database work behind the ScriptLift window and touches none of its widgets.
 * PokreniNadogradnju opens the log, logs in, runs the batches in one transaction and, still inside
 * it, reads the script's status table and renews the user rights before the commit. NaredbaServisa
 * builds the text of a service statement, which ServisirajBazu sends on a separate connection.
 * Database errors caught here come back as text for the caller to show.
 */
#include "tools/scriptlift/NadogradnjaJedneBaze.h"

#include "admin/nadogradnja/SkripteNadogradnje.h"
#include "tools/pomocnici/Funkcije.h"
#include "tools/pomocnici/Tablica.h"

#include <QDateTime>
#include <QRegularExpression>

namespace scriptlift {

IshodNadogradnje PokreniNadogradnju(const ado::ConnectionParams& prijava, const QStringList& linije,
                                    int timeout, const QString& putanjaDnevnika) {
    IshodNadogradnje ishod;
    admin::nadogradnja::Dnevnik dnevnik;
    // Opened before the connection, so that a failed login can be written to the log as well.
    const QString razlog = dnevnik.otvori(putanjaDnevnika);
    if (!razlog.isEmpty()) {
        ishod.poruka = "Datoteku " + putanjaDnevnika + " nije moguće otvoriti:\n" + razlog;
        return ishod;
    }
    alati::Veza veza;
    try {
        veza.Open(prijava);
    } catch (const std::exception& e) {
        dnevnik.zapisi("-- NEUSPJELO OTVARANJE KONEKCIJE\r\n\r\n" + QString::fromUtf8(e.what()));
        ishod.poruka = "POZOR\n\nNEUSPJELO OTVARANJE KONEKCIJE\n\n" + QString::fromUtf8(e.what());
        return ishod;
    }
    // Zero and negative values fall back to 120: 0 and -5 both give 120, while 300 stays 300.
    veza.CommandTimeout = timeout > 0 ? timeout : 120;
    const QString oBazi = "BAZA " + prijava.Database + " (server " + prijava.Server + ", port " +
                          QString::number(prijava.Port) + ")";
    const auto vrijeme = [] { return QDateTime::currentDateTime().toString("dd.MM.yyyy. HH:mm:ss"); };
    dnevnik.zapisi("-- POČETAK NADOGRADNJE: " + oBazi + ", " + vrijeme());
    const auto kraj = [&](const QString& ishodRada) {
        dnevnik.zapisi("-- KRAJ NADOGRADNJE (" + ishodRada + "): " + oBazi + ", " + vrijeme());
    };
    veza.BeginTrans();
    for (const admin::nadogradnja::Blok& b : admin::nadogradnja::podijeliUBlokove(linije)) {
        dnevnik.zapisi("-- IZVRSENJE SQL-a OD LINIJE " + QString::number(b.odLinije) + ". DO LINIJE " +
                       QString::number(b.doLinije) + ".\r\n\r\n" + b.tekst);
        try {
            if (!b.tekst.trimmed().isEmpty())
                veza.Execute(b.tekst);
        } catch (const std::exception& e) {
            const QString greska = "GREŠKA U IZVRŠENJU SQL-a: \n\n" + QString::fromUtf8(e.what());
            // replace() changes the string in place, so the log's CRLF version is made on a copy
            // and the window's message keeps its plain line ends.
            dnevnik.zapisi(QString(greska).replace("\n", "\r\n"));
            veza.RollbackTrans();
            kraj("prekinuta, baza je ostala kakva je bila");
            ishod.poruka =
                "POZOR\n\n" + greska + "\n\nNadogradnja je prekinuta, baza je ostala kakva je bila.";
            return ishod;
        }
    }
    QString stanje;
    try {
        // to_regclass gives NULL for a missing table, where selecting from it would raise an error
        // and abort the transaction together with the script's work. The name is in lower case
        // here because PostgreSQL folds the unquoted _tempInfoTablica to that.
        if (veza.ExecuteScalar("SELECT (pg_catalog.to_regclass('_tempinfotablica') IS NOT NULL)::int")
                .toInt() == 1) {
            const alati::Redovi r = alati::Procitaj(veza, "SELECT * FROM _tempInfoTablica");
            for (const QStringList& red : r.redovi)
                stanje += red.value(0) + "\n";
            veza.Execute("DROP TABLE _tempInfoTablica");
        }
        // The tables and columns the script made get the program users' rights as the schema's
        // own runs grant them (a table no module owns stays the owner's alone), in the same
        // transaction: nothing the upgrade made is left writable by a login without rights.
        if (veza.ExecuteScalar(
                    "SELECT (pg_catalog.to_regprocedure('public.uredipravakorisnika()') IS NOT NULL)::int")
                .toInt() == 1)
            veza.Execute("SELECT public.UrediPravaKorisnika()");
        veza.CommitTrans();
    } catch (const std::exception& e) {
        // The end of the run fails as a batch does: nothing of it stays.
        const QString greska = "GREŠKA U IZVRŠENJU SQL-a: \n\n" + QString::fromUtf8(e.what());
        dnevnik.zapisi(QString(greska).replace("\n", "\r\n"));
        // The error may come from the commit itself, so the rollback is sent only while a
        // transaction is still open.
        if (veza.InTransaction())
            veza.RollbackTrans();
        kraj("prekinuta, baza je ostala kakva je bila");
        ishod.poruka = "POZOR\n\n" + greska + "\n\nNadogradnja je prekinuta, baza je ostala kakva je bila.";
        return ishod;
    }
    kraj("obavljena");
    ishod.uspjelo = true;
    // Status rows turn the text into a warning although uspjelo stays true. btnPokreniClick
    // compares this exact success text to choose its message box, so the two must be changed
    // together.
    ishod.poruka = stanje.isEmpty() ? QString("Nadogradnja je obavljena.") : "POZOR\n\n" + stanje;
    return ishod;
}

QString NaredbaServisa(Servis servis, const QString& baza, const QString& tablica) {
    switch (servis) {
    case Servis::Sazimanje:
        // PostgreSQL refuses VACUUM and REINDEX DATABASE inside a transaction block, which is why
        // ServisirajBazu begins none.
        return "VACUUM FULL";
    case Servis::ReindeksBaze:
        return "REINDEX DATABASE " + alati::Ime(baza);
    case Servis::ReindeksTablice:
        // Put in without quoting: the window's table list already holds regclass text, quoted
        // where the name needs it.
        return "REINDEX TABLE " + tablica;
    case Servis::StatistikaBaze:
        return "ANALYZE";
    case Servis::StatistikaTablice:
        return "ANALYZE " + tablica;
    }
    return {};
}

QString ServisirajBazu(const ado::ConnectionParams& prijava, const QString& naredba, int timeout) {
    try {
        alati::Veza veza;
        veza.Open(prijava);
        veza.CommandTimeout = timeout > 0 ? timeout : 120;
        veza.Execute(naredba);
        return {};
    } catch (const std::exception& e) {
        return "GREŠKA PRI SERVISIRANJU BAZE: \n" + QString::fromUtf8(e.what());
    }
}

QStringList ModuliPostavki(const QString& moduli) {
    QString t = moduli;
    // Must come before the braces are removed, or neighbours would run together: "{A}{B}" becomes
    // "{A,B}", then "A,B", and splits into A and B.
    t.replace("}{", ",");
    t.remove('{');
    t.remove('}');
    static const QRegularExpression razdvoji("[,\\s]+");
    return t.split(razdvoji, Qt::SkipEmptyParts);
}

} // namespace scriptlift
