/*
 * Gathers the filters for the report and keeps its range of document numbers in step with them.
 * The constructor builds the filter groups and ties three of them to PodesiMaxBroj, for which
 * UvjetMaxBroja words the SQL condition. Izvrsi runs the checks, then passes the result of
 * Parametri to IspisiSintetiku. The supplier is a group of this class, so the condition, the
 * parameters and the checks each handle it explicitly.
 */
#include "goods/izvjestaji/TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni.h"

#include "reports/UpitIzvjestaja.h"

#include <QComboBox>
#include <QRadioButton>

namespace goods::izvjestaji {

using reports::KljucSql;

TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni::TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni(
    QWidget* owner, ado::TADOConnection& conn)
    : TfrmRobniIzvjestaj(owner, conn, QString(), QStringLiteral("Sintetika dokumenata po nabavnoj cijeni")) {
    FModul = QStringLiteral("Skladišno poslovanje");
    // The query yields ID, Oznaka and Naziv, with NULL for the code, as the supplier query below
    // does. The inner join drops a document kind whose KlasaID matches no class.
    DodajDokumente(
        tsOsnovno, QStringLiteral("Dokumenti:"),
        QStringLiteral("SELECT FakturiranjeDokumenti.ID, NULL AS Oznaka, FakturiranjeDokumenti.Naziv FROM "
                       "FakturiranjeDokumenti INNER JOIN FakturiranjeKlaseDokumenata ON "
                       "FakturiranjeKlaseDokumenata.ID = FakturiranjeDokumenti.KlasaID ORDER BY "
                       "FakturiranjeDokumenti.Naziv"),
        true, QStringLiteral("Nije izabran dokument."),
        {QStringLiteral("rbSviDokumenti"), QStringLiteral("rbJedanDokument"), QStringLiteral("leDokumenti"),
         QStringLiteral("lbDokumenti"), QStringLiteral("qDokumenti")});
    DodajPartnera(tsOsnovno, QStringLiteral("Nije izabran poslovni partner."));
    DodajPoslovnuJedinicu(tsOsnovno);
    DodajKlasifikatore(tsOsnovno);
    DodajRazdobljeRobe();
    DodajBrojeve(tsOsnovno);
    // Must be assigned before the loop below, which dereferences it to connect its combo box;
    // UvjetMaxBroja and Parametri rely on it too.
    grpDobavljac = DodajGrupu(
        tsOsnovno, QStringLiteral("Dobavljač:"), QStringLiteral("Svi"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1"),
        QStringLiteral("Nije izabran dobavljač."),
        {QStringLiteral("rbDobavljacSvi"), QStringLiteral("rbDobavljacJedan"), QStringLiteral("leDobavljac"),
         QStringLiteral("lbDobavljac"), QStringLiteral("qDobavljaci")});
    // Every filter of the highest number recomputes the range when it changes.
    for (GrupaFiltera* g : {grpPoslovnaJedinica, grpPoslovniPartner, grpDobavljac})
        connect(g->le, &QComboBox::currentIndexChanged, this, [this] {
            // While Skip is set, a change of the selection leaves the number range as it is.
            if (!Skip)
                PodesiMaxBroj();
        });
    QWidget* podjela = Stranica(QStringLiteral("Podjela"));
    DodajVrste(podjela);
    DodajStatuse(podjela, QStringLiteral("Uključi prikaz za ove statuse dokumenata:"),
                 {0, 1, 2, 3, 4, 5, 8, 7, 6});
}

// Returns a fragment that starts with AND, so it can only follow an existing WHERE in a query that
// has FakturiranjeZaglavlja. With a from date in 2026 and nothing chosen it is just " AND
// FakturiranjeZaglavlja.Godina = 2026"; each choice appends one more condition.
QString TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni::UvjetMaxBroja() const {
    // The kind's year of the from date; the unit, partner and supplier when chosen.
    QString u = QStringLiteral(" AND FakturiranjeZaglavlja.Godina = %1").arg(OdDatuma().year());
    if (!Izabrani(*grpPoslovnaJedinica).isEmpty())
        u += QStringLiteral(" AND FakturiranjeZaglavlja.PoslovnaJedinicaID = ") +
             KljucSql(Izabrani(*grpPoslovnaJedinica));
    if (!Izabrani(*grpPoslovniPartner).isEmpty())
        u += QStringLiteral(" AND FakturiranjeZaglavlja.PoslovniPartnerID = ") +
             KljucSql(Izabrani(*grpPoslovniPartner));
    // The supplier belongs to the goods, not to the document header, so it is looked up through
    // the lines. One line with the supplier's goods is enough, and EXISTS keeps a document with
    // several such lines from being repeated, as a join would.
    if (!Izabrani(*grpDobavljac).isEmpty())
        u += QStringLiteral(
                 " AND EXISTS (SELECT 1 FROM FakturiranjeStavke INNER JOIN FakturiranjeRoba ON "
                 "FakturiranjeRoba.ID = FakturiranjeStavke.RobaID WHERE FakturiranjeStavke.ZaglavljeID = "
                 "FakturiranjeZaglavlja.ID AND FakturiranjeRoba.DobavljacID = ") +
             KljucSql(Izabrani(*grpDobavljac)) + QStringLiteral(")");
    return u;
}

ParametriSintetike TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni::Parametri() const {
    ParametriSintetike p;
    // Assigns only the FiltriRobe part of p; the supplier fields are added separately below.
    static_cast<FiltriRobe&>(p) = Filtri();
    p.dobavljacID = Izabrani(*grpDobavljac);
    // An empty ID means that no single supplier is chosen, and the name is then left empty as
    // well, so the two agree.
    p.dobavljacNaziv = p.dobavljacID.isEmpty() ? QString() : NazivIzabranog(*grpDobavljac);
    return p;
}

void TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni::Izvrsi() {
    ProvjeriDatume(QStringLiteral("Neispravno upisan datum."));
    ProvjeriValutuRazdoblja();
    ProvjeriGrupu(*grpPoslovniPartner);
    ProvjeriGrupu(*grpPoslovnaJedinica);
    ProvjeriKlasifikatore(QStringLiteral("Nije izabran klasifikator."));
    ProvjeriGrupu(*grpDokumenti);
    ProvjeriBrojeve();
    ProvjeriGrupu(*grpDobavljac);
    // Parametri reads the filters only now, after the last check, so the report gets the current
    // choice.
    IspisiSintetiku(veza(), this, Parametri());
}

} // namespace goods::izvjestaji
