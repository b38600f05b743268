/*
 * Sets up a two-level window in which the upper query lists the groups of one business entity and
 * the lower one the persons of a group. The constructor supplies the SQL, captions and input
 * controls, and the base class is left to run them. One entity key ties it together: it limits the
 * groups shown and the persons offered, and is written into each new group.
 */
#include "payroll/drugidohodak/TfrmDrugiDohociSkupineDjelatnika.h"

#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"

namespace payroll::drugidohodak {

// The key is kept without braces and in lower case, so "{AB-1}" becomes "ab-1".
TfrmDrugiDohociSkupineDjelatnika::TfrmDrugiDohociSkupineDjelatnika(QWidget* owner, const QString& modul,
                                                                   const QString& ro)
    : TfrmInheritZaglavljaStavke(owner, modul), ro_(QString(ro).remove('{').remove('}').toLower()) {
    setObjectName(QStringLiteral("frmDrugiDohociSkupineDjelatnika"));
    SetCaption(modul + QStringLiteral(" - Skupine djelatnika"));
    pnlZaglavljaFilter->hide();
    const QString ro_lit = funkcije::NullIli(funkcije::KljucLiteral(ro_));
    qZaglavlja->SQL.SetText(
        "SELECT ID, RadnaOrganizacijaID, Naziv, InsertTime, InsertUser, UpdateTime, UpdateUser "
        "FROM DrugiDohociSkupineDjelatnikaZaglavlja WHERE RadnaOrganizacijaID = " +
        ro_lit + " ORDER BY Naziv");
    qZaglavlja->AfterOpen = [](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"RadnaOrganizacijaID", ""},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
    };
    qStavke->SQL.SetText(
        QStringLiteral("SELECT ID, ZaglavljeID, RedniBroj, DjelatnikID, InsertTime, InsertUser, "
                       "UpdateTime, UpdateUser FROM DrugiDohociSkupineDjelatnikaStavke WHERE "
                       "ZaglavljeID = :ID ORDER BY RedniBroj"));
    // The persons of the entity: any work place in it, whatever its dates or income kind.
    auto* qDjelatnici =
        Query(QStringLiteral("qDjelatnici"),
              "SELECT DISTINCT D.ID, D.Prezime, D.Ime, D.OIB, D.OznakaRadnika AS Oznaka FROM "
              "KadrovskaDjelatnici D JOIN "
              "KadrovskaDjelatniciRadnaMjesta RM ON RM.DjelatnikID = D.ID WHERE RM.RadnaOrganizacijaID = " +
                  ro_lit + " ORDER BY D.Prezime, D.Ime");
    // A line stores only DjelatnikID; these four are looked up in qDjelatnici by its ID. Each name
    // serves as both the new field and the result column, so an alias changed in that SELECT must
    // change here too.
    for (const char* s : {"Prezime", "Ime", "OIB", "Oznaka"})
        qStavke->AddLookupField(QString::fromLatin1(s), ado::ftString, "DjelatnikID", qDjelatnici, "ID",
                                QString::fromLatin1(s));
    // Closing first makes the persons query run again, so names are current whenever lines open.
    qStavke->BeforeOpen = [qDjelatnici](ado::TDataSet&) {
        qDjelatnici->Close();
        qDjelatnici->Open();
    };
    qStavke->AfterOpen = [](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"RedniBroj", "Rbr."},
                     {"DjelatnikID", ""},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
    };
    Edit(pnlZaglavljaUnos, dsZaglavlja, "Naziv", "Naziv:");
    // DISTINCT reduces a person with two work places in the entity to one row. The condition
    // matches qDjelatnici, so a person picked here is also found by the lookup fields.
    Lookup(pnlStavkeUnos, dsStavke, "DjelatnikID", "Djelatnik:",
           {"SELECT DISTINCT D.ID, D.Prezime, D.Ime FROM KadrovskaDjelatnici D JOIN "
            "KadrovskaDjelatniciRadnaMjesta RM "
            "ON RM.DjelatnikID = D.ID WHERE RM.RadnaOrganizacijaID = " +
                ro_lit + " ORDER BY D.Prezime, D.Ime",
            "Prezime", "Ime"});
}

// Filter is set after the base call so that this value is the one left standing.
void TfrmDrugiDohociSkupineDjelatnika::FormCreate() {
    TfrmInheritZaglavljaStavke::FormCreate();
    Filter = false;
}

// The input panel offers only Naziv, so the entity is filled in here; without it the group would
// not match the header query's WHERE.
void TfrmDrugiDohociSkupineDjelatnika::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterInsert(d);
    d.FieldByName(QStringLiteral("RadnaOrganizacijaID")).SetAsString(ro_);
}

} // namespace payroll::drugidohodak
