/*
 * Switches PostgreSQL triggers on and off, tests whether they fire, and reads or clears the mark
 * of a running POS import. ProvjeriOkidanjeTrigera is the gate: it consults the setting, lets
 * TrigeriOkidaju make real updates and ends the program when they leave no trace.
 * UkljuciIskljuciTrigere asks DajTablicuTrigera for the table when a trigger is named without one.
 * No state is kept between calls; the flags live in the table PostavkeOpce.
 */
#include "funkcije/Trigeri.h"

#include "framework/DialogSeam.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"

#include <QCoreApplication>
#include <QThread>
#include <exception>

namespace funkcije {

// Wrong or empty arguments abort, while a rejected name, an unknown trigger or a failed statement
// returns false. Mod is compared with case, so "enable" aborts. For example, DISABLE, ALL and a
// table T give "ALTER TABLE T DISABLE TRIGGER USER".
bool UkljuciIskljuciTrigere(ado::TADOConnection& conn, const QString& Mod, const QString& Triger,
                            const QString& Tablica) {
    if ((Mod != "ENABLE" && Mod != "DISABLE") || Triger.isEmpty() || Tablica.isEmpty())
        ado::Abort();
    // In PostgreSQL "TRIGGER ALL" would switch the foreign-key triggers too; the triggers
    // meant here are the schema's own, which is "TRIGGER USER".
    const QString triger = Triger == "ALL" ? QStringLiteral("USER") : Triger;
    // Names go into the statement as bare identifiers, which cannot be quoted like values, so they
    // must pass JeNaziv first.
    if (triger != "USER" && !JeNaziv(triger))
        return false;
    QString sql;
    if (Tablica == "ALL") {
        if (triger == "USER") {
            sql = "SELECT foreach_table(" + rtl::QuotedStr("ALTER TABLE ? " + Mod + " TRIGGER USER") + ")";
        } else {
            const QString t = DajTablicuTrigera(conn, Triger);
            if (t.isEmpty())
                return false;
            sql = "ALTER TABLE " + t + " " + Mod + " TRIGGER " + triger;
        }
    } else {
        if (!JeNaziv(Tablica))
            return false;
        sql = "ALTER TABLE " + Tablica + " " + Mod + " TRIGGER " + triger;
    }
    try {
        conn.Execute(sql);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Returns an empty string both when no such trigger exists and when the query fails; only the
// failure shows a message. The name is lowered because PostgreSQL stores unquoted names in lower
// case. Internal triggers, such as those behind foreign keys, are left out.
QString DajTablicuTrigera(ado::TADOConnection& conn, const QString& Triger) {
    const QString sql =
        "SELECT tablice.relname AS NazivTablice FROM pg_trigger trigeri JOIN pg_class tablice ON "
        "tablice.oid = trigeri.tgrelid JOIN pg_namespace n ON n.oid = tablice.relnamespace WHERE "
        "NOT trigeri.tgisinternal AND n.nspname = ANY (current_schemas(false)) AND trigeri.tgname = " +
        rtl::QuotedStr(Triger.toLower()) + " LIMIT 1";
    try {
        return conn.ExecuteScalar(sql).toString();
    } catch (const std::exception& e) {
        PorukaGreske("Greška u provjeri postojanja triggera.\r\n" + sql + "\r\n\r\n" + TekstGreske(e));
        return {};
    }
}

// Neither update below sets UpdateTime, so a changed value shows that something in the database
// reacted to them. This writes to the settings table on each call.
bool TrigeriOkidaju(ado::TADOConnection& conn) {
    QVariant prije;
    try {
        prije = conn.ExecuteScalar("SELECT UpdateTime FROM PostavkeOpce LIMIT 1");
    } catch (const std::exception&) {
    }
    try {
        conn.Execute("UPDATE PostavkeOpce SET DialUp = 1");
    } catch (const std::exception& e) {
        PorukaGreske("Greška u provjeri okidanja  trigera.\r\n\r\n" + TekstGreske(e));
    }
    try {
        // Whatever DialUp held before, it ends as NULL once this update succeeds.
        conn.Execute("UPDATE PostavkeOpce SET DialUp = NULL");
    } catch (const std::exception&) {
    }
    QThread::msleep(100);
    try {
        const QVariant poslije = conn.ExecuteScalar("SELECT UpdateTime FROM PostavkeOpce LIMIT 1");
        return poslije != prije;
    } catch (const std::exception&) {
        return false;
    }
}

// Returns true or does not return: a failed check ends in Abort. Prisilno skips the setting and
// forces the check.
bool ProvjeriOkidanjeTrigera(ado::TADOConnection& conn, bool Prisilno) {
    bool provjeri = Prisilno;
    if (!provjeri) {
        try {
            provjeri = conn.ExecuteScalar("SELECT ISNULL(ProvjeravajTrigere, 0) FROM PostavkeOpce LIMIT 1")
                           .toInt() == 1;
        } catch (const std::exception&) {
        }
    }
    // The order matters: TrigeriOkidaju writes to the database, so it runs only when the check is
    // wanted.
    if (!provjeri || TrigeriOkidaju(conn))
        return true;
    framework::MessageRequest r;
    r.kind = framework::MessageKind::Warning;
    r.title = QStringLiteral("Welmo");
    r.text = "VAŽNO UPOZORENJE!\r\n\r\nOkidanje trigera je iz nepoznatih razloga onemogućeno.\r\n\r\n"
             "Prekinite s radom i kontaktirajte Dravik podršku!\r\n\r\nPROGRAM ĆE SADA PREKINUTI S RADOM...";
    framework::dialogSeam().message(r);
    // quit() only asks the event loop to end and then returns, so the Abort below is what stops
    // the caller from carrying on.
    if (QCoreApplication::instance())
        QCoreApplication::quit();
    ado::Abort();
}

bool POSUvozAktivan(ado::TADOConnection& conn, bool PrikaziPoruku) {
    bool aktivan = false;
    try {
        aktivan = conn.ExecuteScalar("SELECT ISNULL(POSUvozTrenutnoAktivan, 0) FROM PostavkeOpce LIMIT 1")
                      .toInt() == 1;
    } catch (const std::exception&) {
        // A flag that cannot be read counts as no import running, and no message is shown.
        return false;
    }
    if (aktivan && PrikaziPoruku)
        PorukaGreske("POZOR!\r\n\r\nNe možete nastaviti s radom\r\ndok je aktivan uvoz POS podataka");
    return aktivan;
}

// The flag is cleared before the activity is recorded, so a failed update leaves no record of a
// change. Errors are swallowed and the caller is not told.
void PonistiOznakuPOSUvoza(ado::TADOConnection& conn, const QString& RadnaOrganizacija) {
    try {
        conn.Execute("UPDATE PostavkeOpce SET POSUvozTrenutnoAktivan = 0");
        conn.Execute(
            "SELECT UpisiAktivnost(" + rtl::QuotedStr(RadnaOrganizacija) +
            ", 'POS', 'Uvoz podataka', 'Ažuriranje', 'PostavkeOpce.POSUvozTrenutnoAktivan = False')");
    } catch (const std::exception&) {
    }
}

} // namespace funkcije
