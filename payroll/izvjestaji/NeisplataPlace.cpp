/*
 * Builds and keeps the list of obligations of an unpaid wage in a temporary table of the session.
 * PopuniqTempNeisplata makes the table, runs the statements of UpitiNeisplate one after another
 * and passes their rows to UpisiStavkeUqTempNeisplata, which writes them with running numbers.
 * Stavke reads them back for the clerk, and UkloniNeoznaceneStavkeIzqTempNeisplata stores the
 * edited rows, deletes the unticked ones and returns the net pay. The flag otvoren_ ties the steps
 * together: Stavke gives rows while it is set, and a failed build or deletion clears it.
 */
#include "payroll/izvjestaji/NeisplataPlace.h"

#include "framework/Poruke.h"
#include "funkcije/SqlPomocne.h"
#include "payroll/izvjestaji/HtmlPlace.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

namespace payroll::izvjestaji {

namespace {

// What each statement of the list tells when its rows cannot be written, and when it cannot be
// read.
const char* const kUpis[] = {"Nije uspio upis doprinosa u privremenu tablicu.",
                             "Nije uspio upis poreza i prireza u privremenu tablicu.",
                             "Nije uspio upis kredita u privremenu tablicu.",
                             "Nije uspio upis obustava u privremenu tablicu.",
                             "Nije uspio upis neisplaćene plaće u privremenu tablicu."};
// Both tables of messages are indexed by the statement's position in UpitiNeisplate, so their
// order and length have to follow that list: contributions, tax, loans, deductions, net pay.
const char* const kDohvat[] = {"Nije uspio dohvat doprinosa za neisplatu plaće.",
                               "Nije uspio dohvat poreza i prireza za neisplatu plaće.",
                               "Nije uspio dohvat kredita za neisplatu plaće.",
                               "Nije uspio dohvat obustava za neisplatu plaće.",
                               "Nije uspio dohvat neisplaćene plaće za neisplatu plaće."};

QString Tekst(const QString& s) {
    return rtl::QuotedStr(s);
}

// Seventeen significant digits bring a double back unchanged, and the cast gives the VALUES column
// its type instead of leaving it to the form of the number.
QString Broj(double v) {
    return QString::number(v, 'g', 17) + "::double precision";
}

QString Logicka(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// The name is put into the statements without quotes, so it must be a plain SQL identifier. The
// connection is held by reference and has to outlive this object.
TempNeisplata::TempNeisplata(ado::TADOConnection& conn, const QString& naziv) : conn_(conn), naziv_(naziv) {}

void TempNeisplata::ObrisiTablicu() {
    otvoren_ = false;
    try {
        // The pg_temp prefix limits the drop to the session's own table; a permanent table of the
        // same name is not touched.
        conn_.Execute("DROP TABLE IF EXISTS pg_temp." + naziv_);
    } catch (const std::exception&) {
        // The session may be gone with its temporary tables.
    }
}

bool TempNeisplata::PopuniqTempNeisplata(const QString& djelatnikID, const QString& obracunID, bool place) {
    otvoren_ = false;
    try {
        conn_.Execute("DROP TABLE IF EXISTS pg_temp." + naziv_);
    } catch (const std::exception&) {
        // Making it anew tells what is wrong.
    }
    try {
        // The column widths matter further down: the insert cuts its texts to 100, 50, 25, 10 and
        // 25 characters to fit them. A change of width here has to be repeated there.
        conn_.Execute("CREATE TEMP TABLE " + naziv_ +
                      " (ID uuid NOT NULL PRIMARY KEY, Placa boolean, Oznaci boolean, Naziv varchar(100), "
                      "Iznos double precision, VirmanPrimateljNaziv1Red varchar(50), "
                      "VirmanBrojRacunaPrimatelja varchar(25), VirmanModel varchar(10), "
                      "VirmanPozivNaBroj varchar(25), Rbr integer)");
    } catch (const std::exception& e) {
        framework::ShowMessage("Nije uspjelo formiranje privremene tablice " + naziv_ + "!\n\n" +
                               funkcije::TekstGreske(e));
        return false;
    }
    try {
        // Opens the new table once before anything is written, so a table that cannot be read is
        // told here with its own message.
        ado::TADOQuery q;
        Otvori(q, conn_, "SELECT * FROM " + naziv_ + " ORDER BY Rbr");
    } catch (const std::exception& e) {
        framework::ShowMessage("Nije uspjelo otvaranje privremene tablice " + naziv_ + "!\n\n" +
                               funkcije::TekstGreske(e));
        return false;
    }
    const QStringList upiti = UpitiNeisplate(obracunID, djelatnikID, place);
    bool rezultat = true;
    for (int k = 0; k < upiti.size(); ++k) {
        ado::TADOQuery q;
        try {
            Otvori(q, conn_, upiti[k]);
        } catch (const std::exception& e) {
            framework::ShowMessage(QString::fromUtf8(kDohvat[k]) + "\n\n" + funkcije::TekstGreske(e));
            rezultat = false;
            // A statement that cannot be read does not end the build; the remaining ones still run
            // and add their rows.
            continue;
        }
        if (q.Eof())
            continue;
        QList<StavkaNeisplate> stavke;
        for (; !q.Eof(); q.Next()) {
            StavkaNeisplate s;
            // The amount is passed through ZaokruziNa before it is stored in the item, so the test
            // for an amount above 0 in UpisiStavkeUqTempNeisplata sees the rounded value.
            s.Iznos = static_cast<double>(
                shell::ZaokruziNa(2, static_cast<long double>(q.FieldByName("Iznos").AsFloat())));
            s.Naziv = q.FieldByName("Naziv").AsString();
            s.VirmanPrimateljNaziv1Red = q.FieldByName("VirmanPrimateljNaziv1Red").AsString();
            s.VirmanBrojRacunaPrimatelja = q.FieldByName("VirmanBrojRacunaPrimatelja").AsString();
            s.VirmanModel = q.FieldByName("VirmanModel").AsString();
            s.VirmanPozivNaBroj = q.FieldByName("VirmanPozivNaBroj").AsString();
            stavke << s;
        }
        // The rows of the last statement are marked Placa. UkloniNeoznaceneStavkeIzqTempNeisplata
        // later finds the net pay by that mark.
        rezultat = UpisiStavkeUqTempNeisplata(stavke, k == upiti.size() - 1, upiti[k]);
        if (!rezultat)
            framework::ShowMessage(QString::fromUtf8(kUpis[k]));
    }
    otvoren_ = rezultat;
    return rezultat;
}

bool TempNeisplata::UpisiStavkeUqTempNeisplata(const QList<StavkaNeisplate>& stavke, bool placa,
                                               const QString& upit) {
    // Numbers from 1 within this statement; the insert adds the count of rows already in the
    // table. With 3 rows there, two new ones get 4 and 5. A skipped amount leaves no gap, since
    // the number comes from the rows kept so far.
    QStringList redovi;
    for (const StavkaNeisplate& s : stavke)
        if (s.Iznos > 0)
            redovi << "(gen_random_uuid(), " + Logicka(placa) + ", true, " + Tekst(s.Naziv) + ", " +
                          Broj(s.Iznos) + ", " + Tekst(s.VirmanPrimateljNaziv1Red) + ", " +
                          Tekst(s.VirmanBrojRacunaPrimatelja) + ", " + Tekst(s.VirmanModel) + ", " +
                          Tekst(s.VirmanPozivNaBroj) + ", " + QString::number(redovi.size() + 1) + ")";
    // An empty VALUES list is a syntax error in SQL, so a statement without positive amounts ends
    // here as a success.
    if (redovi.isEmpty())
        return true;
    try {
        // The rows numbered on from those already in the table, in the statement's order. A name
        // or reference longer than its column is cut to the column's width, so that every amount
        // owed is listed.
        conn_.Execute(
            "INSERT INTO " + naziv_ +
            " (ID, Placa, Oznaci, Naziv, Iznos, VirmanPrimateljNaziv1Red, VirmanBrojRacunaPrimatelja, "
            "VirmanModel, VirmanPozivNaBroj, Rbr) SELECT v.ID, v.Placa, v.Oznaci, left(v.Naziv, 100), "
            "v.Iznos, "
            "left(v.Primatelj, 50), left(v.Racun, 25), left(v.Model, 10), left(v.Poziv, 25), "
            "v.Rbr + (SELECT count(*) FROM " +
            naziv_ + ") FROM (VALUES " + redovi.join(", ") +
            ") v(ID, Placa, Oznaci, Naziv, Iznos, Primatelj, Racun, Model, Poziv, Rbr)");
    } catch (const std::exception& e) {
        framework::ShowMessage("Nije uspio upis u privremenu tablicu.\n\n" + funkcije::TekstGreske(e) +
                               "\n\n" + upit);
        return false;
    }
    return true;
}

QList<StavkaNeisplate> TempNeisplata::Stavke() const {
    QList<StavkaNeisplate> l;
    // A closed list gives no rows, even if the table still exists in the session.
    if (!otvoren_)
        return l;
    ado::TADOQuery q;
    try {
        // The key is read as text so that it can travel through the dialog and come back as the
        // key of the update. Nulls become empty texts, false or 0.
        Otvori(q, conn_,
               "SELECT ID::text AS ID, coalesce(Placa, false) AS Placa, coalesce(Oznaci, false) AS Oznaci, "
               "coalesce(Naziv, '') AS Naziv, coalesce(Iznos, 0) AS Iznos, "
               "coalesce(VirmanPrimateljNaziv1Red, '') AS VirmanPrimateljNaziv1Red, "
               "coalesce(VirmanBrojRacunaPrimatelja, '') AS VirmanBrojRacunaPrimatelja, "
               "coalesce(VirmanModel, '') AS VirmanModel, coalesce(VirmanPozivNaBroj, '') AS "
               "VirmanPozivNaBroj FROM " +
                   naziv_ + " ORDER BY Rbr");
    } catch (const std::exception& e) {
        framework::ShowMessage("Nije uspjelo otvaranje privremene tablice " + naziv_ + "!\n\n" +
                               funkcije::TekstGreske(e));
        return l;
    }
    for (; !q.Eof(); q.Next()) {
        StavkaNeisplate s;
        s.ID = q.FieldByName("ID").AsString();
        s.Placa = q.FieldByName("Placa").AsBoolean();
        s.Oznaci = q.FieldByName("Oznaci").AsBoolean();
        s.Naziv = q.FieldByName("Naziv").AsString();
        s.Iznos = q.FieldByName("Iznos").AsFloat();
        s.VirmanPrimateljNaziv1Red = q.FieldByName("VirmanPrimateljNaziv1Red").AsString();
        s.VirmanBrojRacunaPrimatelja = q.FieldByName("VirmanBrojRacunaPrimatelja").AsString();
        s.VirmanModel = q.FieldByName("VirmanModel").AsString();
        s.VirmanPozivNaBroj = q.FieldByName("VirmanPozivNaBroj").AsString();
        l << s;
    }
    return l;
}

TempNeisplata::Ishod
TempNeisplata::UkloniNeoznaceneStavkeIzqTempNeisplata(const QList<StavkaNeisplate>& stavke, double& iznos) {
    // Set at once, so the caller finds 0 and not an old amount after either failure.
    iznos = 0;
    QStringList redovi;
    for (const StavkaNeisplate& s : stavke)
        redovi << "(" + Tekst(s.ID) + ", " + Logicka(s.Oznaci) + ", " + Tekst(s.Naziv) + ", " +
                      Broj(s.Iznos) + ", " + Tekst(s.VirmanBrojRacunaPrimatelja) + ", " +
                      Tekst(s.VirmanModel) + ", " + Tekst(s.VirmanPozivNaBroj) + ")";
    // The clerk's ticks and edits first: a value the table does not take is told as a write.
    if (!redovi.isEmpty()) {
        try {
            // Rows are matched by key, so their order in the list does not matter. The recipient's
            // name and the Placa mark are not written back: a change of those two in the dialog is
            // lost. If the update fails, the table keeps its former rows and the list stays open.
            conn_.Execute("UPDATE " + naziv_ +
                          " T SET Oznaci = v.Oznaci, Naziv = v.Naziv, Iznos = v.Iznos, "
                          "VirmanBrojRacunaPrimatelja = v.Racun, VirmanModel = v.Model, VirmanPozivNaBroj = "
                          "v.Poziv FROM (VALUES " +
                          redovi.join(", ") +
                          ") v(ID, Oznaci, Naziv, Iznos, Racun, Model, Poziv) WHERE T.ID = v.ID::uuid");
        } catch (const std::exception& e) {
            framework::ShowMessage("Nije uspio upis u privremenu tablicu.\n\n" + funkcije::TekstGreske(e));
            return Ishod::NeuspjehUpisa;
        }
    }
    try {
        // Has to come after the update, because it goes by the ticks just written. A null tick
        // counts as unticked.
        conn_.Execute("DELETE FROM " + naziv_ + " WHERE NOT coalesce(Oznaci, false)");
        // Read after the deletion: a net pay row the clerk unticked is gone by now and the amount
        // is 0.
        iznos = conn_
                    .ExecuteScalar("SELECT coalesce((SELECT Iznos FROM " + naziv_ +
                                   " WHERE Placa ORDER BY Rbr LIMIT 1), 0)")
                    .toDouble();
    } catch (const std::exception& e) {
        framework::ShowMessage("Nije uspjelo brisanje u privremenoj tablici!\n\n" + funkcije::TekstGreske(e));
        // The list is closed, as its rows no longer surely match the clerk's ticks.
        otvoren_ = false;
        return Ishod::NeuspjehBrisanja;
    }
    return Ishod::Uspjeh;
}

} // namespace payroll::izvjestaji
