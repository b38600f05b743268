#include "crafts/TfrmObrtniciDnevniPromet.h"

#include "crafts/KnjigaPrimitaka.h"
#include "crafts/Pomocne.h"
#include "framework/Upit.h"
#include "ledger/pdv/PravilaKnjiga.h"
#include "ledger/pdv/StavkaKnjige.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <memory>

namespace crafts {

namespace {

rtl::Currency iznosRetka(const ado::TDataSet& d, const char* polje) {
    const ado::TField& f = d.FieldByName(QLatin1String(polje));
    return f.IsNull() ? rtl::Currency() : f.AsCurrency();
}

} // namespace

TfrmObrtniciDnevniPromet::TfrmObrtniciDnevniPromet(QWidget* owner)
    : TfrmFinancijskoIRA(owner, QStringLiteral("Obrtnici")) {
    opis_.vrsta = QStringLiteral("BLA");
    opis_.naslov = QStringLiteral("Knjiga dnevnih prometa");
    opis_.naslovDodavanje = QStringLiteral("Knjiga dnevnih prometa - Dodavanje");
    opis_.naslovIzmjena = QStringLiteral("Knjiga dnevnih prometa - Izmjena");
    opis_.nemaKnjiga = QStringLiteral("Nema niti jedne knjige BLA.");
    opis_.knjigaKonta = QStringLiteral("Odabrana knjiga nije knjiga BLA.");
    setObjectName(QStringLiteral("frmObrtniciBLA"));
    SetCaption(opis_.naslov);
    qKnjige->Parameters.ParamByName("Vrsta").SetValue(opis_.vrsta);
}

TfrmObrtniciDnevniPromet* TfrmObrtniciDnevniPromet::Pripremi(QWidget* owner, const QString& stavkaID) {
    auto f = std::make_unique<TfrmObrtniciDnevniPromet>(owner);
    f->RunCreate();
    if (!f->Otvori(stavkaID))
        return nullptr;
    return f.release();
}

void TfrmObrtniciDnevniPromet::PopuniNoviRed(const ledger::pdv::StavkaKnjige& s) {
    TfrmFinancijskoIRA::PopuniNoviRed(s);
    ledger::pdv::PostaviIznos(*qMain, QStringLiteral("UkupanIznos"), s.Dugovni);
}

void TfrmObrtniciDnevniPromet::NakonSpremanja() {
    TfrmFinancijskoIRA::NakonSpremanja();
    ado::TADOConnection& conn = *qMain->Connection();
    const KnjigaPrimitaka knjiga(conn);
    const QString stavkaID = Kljuc(qMain->FieldByName("StavkaID").AsString());
    RedKPI r;
    if (const std::optional<RedKPI> postojeci = knjiga.Postojeci(stavkaID)) {
        r = *postojeci;
    } else {
        r.StavkaID = stavkaID;
        r.KnjigaID = framework::Skalar(conn, QStringLiteral("SELECT ID::text FROM PorezneKnjige WHERE Naziv = "
                                                            "'Knjiga primitaka i izdataka' ORDER BY ID LIMIT 1"))
                         .toString();
    }
    const QString knjigaID = r.KnjigaID;
    const QString id = r.ID;
    r = RedKPI();
    r.ID = id;
    r.KnjigaID = knjigaID;
    r.StavkaID = stavkaID;
    r.PrimitakGotovina = iznosRetka(*qMain, "UkupanIznos");
    for (const char* porez : {"Porez25", "Porez13", "Porez5", "Porez10", "Porez23", "Porez22"})
        r.PrimitakPDV = r.PrimitakPDV + iznosRetka(*qMain, porez);
    const QString kpiID = knjiga.Spremi(r);
    framework::Izvrsi(conn,
                      QStringLiteral("INSERT INTO ObrtniciIRAKPI (IRAID, KPIID) VALUES (CAST(:ira AS uuid), "
                                     "CAST(:kpi AS uuid)) ON CONFLICT (KPIID) DO NOTHING"),
                      {{QStringLiteral("ira"), Kljuc(qMain->FieldByName("ID").AsString())},
                       {QStringLiteral("kpi"), Kljuc(kpiID)}});
}

} // namespace crafts
