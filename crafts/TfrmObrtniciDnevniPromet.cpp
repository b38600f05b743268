/*
 * Enters a daily turnover row and keeps the matching cash receipt in step with it. The base dialog
 * does the opening and the storing of the row; the overrides here set a new row's total and wrap
 * the store. On confirming, the receipt is saved first, then the row, then the link between them,
 * which needs the IDs of both.
 */
#include "crafts/TfrmObrtniciDnevniPromet.h"

#include "crafts/KnjigaPrimitaka.h"
#include "crafts/Pomocne.h"
#include "framework/Upit.h"
#include "ledger/pdv/PravilaKnjiga.h"
#include "ledger/pdv/StavkaKnjige.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <memory>
#include <stdexcept>

namespace crafts {

namespace {

// An unfilled amount counts as zero, so it can be added up with the others.
rtl::Currency iznosRetka(const ado::TDataSet& d, const char* polje) {
    const ado::TField& f = d.FieldByName(QLatin1String(polje));
    return f.IsNull() ? rtl::Currency() : f.AsCurrency();
}

} // namespace

TfrmObrtniciDnevniPromet::TfrmObrtniciDnevniPromet(QWidget* owner)
    : TfrmKnjigaIRA(
          owner, QStringLiteral("Obrtnici"),
          {QStringLiteral("BLA"), QStringLiteral("frmObrtniciBLA"), QStringLiteral("Knjiga dnevnih prometa"),
           QStringLiteral("Knjiga dnevnih prometa - Dodavanje"),
           QStringLiteral("Knjiga dnevnih prometa - Izmjena"), QStringLiteral("Nema niti jedne knjige BLA."),
           QStringLiteral("Odabrana knjiga nije knjiga BLA.")}) {}

// The unique_ptr destroys the dialog when the item cannot be opened; on success release hands it
// over and the caller has to show it.
TfrmObrtniciDnevniPromet* TfrmObrtniciDnevniPromet::Pripremi(QWidget* owner, const QString& stavkaID) {
    auto f = std::make_unique<TfrmObrtniciDnevniPromet>(owner);
    f->RunCreate();
    if (!f->Otvori(stavkaID))
        return nullptr;
    return f.release();
}

// The base fills the row first, so the total set here replaces whatever it put there.
void TfrmObrtniciDnevniPromet::PopuniNoviRed(const ledger::pdv::StavkaKnjige& s) {
    TfrmKnjigaIRA::PopuniNoviRed(s);
    ledger::pdv::PostaviIznos(*qMain, QStringLiteral("UkupanIznos"), s.Dugovni);
}

QString TfrmObrtniciDnevniPromet::UpisiRed() {
    ado::TADOConnection& conn = *qMain->Connection();
    const KnjigaPrimitaka knjiga(conn);
    const QString stavkaID = Kljuc(qMain->FieldByName("StavkaID").AsString());
    RedKPI r;
    // An item that already has an entry keeps that entry's ID and book, so the book is looked up
    // by name only for a new one. Should several books bear the name, the lowest ID is taken.
    if (const std::optional<RedKPI> postojeci = knjiga.Postojeci(stavkaID)) {
        r.ID = postojeci->ID;
        r.KnjigaID = postojeci->KnjigaID;
    } else {
        r.KnjigaID =
            framework::Skalar(conn, QStringLiteral("SELECT ID::text FROM PorezneKnjige WHERE Naziv = "
                                                   "'Knjiga primitaka i izdataka' ORDER BY ID LIMIT 1"))
                .toString();
        if (r.KnjigaID.isEmpty())
            return QStringLiteral(
                "Da bi unosili gotovinske račune morate imati definiranu knjigu primitaka i "
                "izdataka.\r\nNaziv mora biti: \"Knjiga primitaka i izdataka\".");
    }
    r.StavkaID = stavkaID;
    r.PrimitakGotovina = iznosRetka(*qMain, "UkupanIznos");
    // With UkupanIznos 125.00, Porez25 25.00 and the other taxes null, the cash receipt is 125.00
    // and its VAT 25.00.
    for (const char* porez : {"Porez25", "Porez13", "Porez5", "Porez10", "Porez23", "Porez22"})
        r.PrimitakPDV = r.PrimitakPDV + iznosRetka(*qMain, porez);
    // The receipt first: a refusal of it leaves the row still being entered.
    const QString kpiID = knjiga.Spremi(r);
    // The row itself is never refused here; were it, the receipt must not stand alone.
    const QString odbijeno = TfrmKnjigaIRA::UpisiRed();
    // Thrown, not returned: the refusal above comes before anything is written, but here the
    // receipt has already been saved.
    if (!odbijeno.isEmpty())
        throw std::runtime_error(odbijeno.toStdString());
    // Confirming an existing row again meets the link made the first time, and the conflict clause
    // leaves it as it is.
    framework::Izvrsi(conn,
                      QStringLiteral("INSERT INTO ObrtniciIRAKPI (IRAID, KPIID) VALUES (CAST(:ira AS uuid), "
                                     "CAST(:kpi AS uuid)) ON CONFLICT (KPIID) DO NOTHING"),
                      {{QStringLiteral("ira"), Kljuc(qMain->FieldByName("ID").AsString())},
                       {QStringLiteral("kpi"), Kljuc(kpiID)}});
    return {};
}

} // namespace crafts
