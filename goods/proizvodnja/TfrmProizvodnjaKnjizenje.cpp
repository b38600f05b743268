/*
 * Runs one posting window for both sides of production, receipts and issues, on top of the
 * purchase posting form. The chosen kind of document decides the side: postaviVrstuDokumenta looks
 * it up, postaviSmjer switches the unit and goods lookups to it, and only then does the base form
 * get the kind. Item handlers branch on ulazni(): receipts run through the purchase form's
 * handlers, while issues bypass them for the stock form's when a row is saved. An issue item is
 * priced from its bill of materials while it is edited and gets its purchase cost on saving. Code
 * that writes calculated item fields sets the shared flag Go first and puts its old value back
 * afterwards.
 */
#include "goods/proizvodnja/TfrmProizvodnjaKnjizenje.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Cijene.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "goods/proizvodnja/InternaPrimkaProizvodnje.h"
#include "goods/proizvodnja/IspisDokumentaProizvodnje.h"
#include "goods/proizvodnja/KalkulacijaSastavnice.h"
#include "goods/proizvodnja/PostavkeProizvodnje.h"
#include "goods/proizvodnja/TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <cmath>
#include <stdexcept>

namespace goods::proizvodnja {

using framework::ShowMessage;
using rtl::Currency;

namespace {

// Class names as the database stores them: they are matched in SQL against
// FakturiranjeKlaseDokumenata and compared with klasa(), so a changed letter here would stop the
// side and the posting routine from being recognised.
const char* const kPrijemni = "Prijemni listovi proizvodnje";
const char* const kIzdatnice = "Izdatnice proizvodnje";

// An empty id becomes a null value, because the statements cast the parameter to uuid: NULL casts
// to NULL and matches no row, while an empty string is not a valid uuid.
QVariant guidProizvodnje(const QString& id) {
    return id.isEmpty() ? QVariant() : QVariant(id);
}

// The window starts on the issue side; the kind it is given decides the side (postaviVrstuDokumenta).
skladiste::ProfilKnjizenja profilProizvodnje() {
    // Both classes share one profile, so receipts and issues live in the same window. The default
    // unit and the unit flag are those of stock; postaviSmjer replaces them when a receipt kind is
    // chosen.
    skladiste::ProfilKnjizenja p;
    p.klase = {QString::fromUtf8(kPrijemni), QString::fromUtf8(kIzdatnice)};
    p.postavke = QStringLiteral("ProizvodnjaPostavke");
    p.zadanaJedinica = QStringLiteral("SkladisnoDefaultPoslovnaJedinicaID");
    p.zastavicaJedinice = QStringLiteral("Skladisno");
    return p;
}

// The unit lists' statement with the unit flag of one side.
void zamijeniZastavicu(ado::TADOQuery* q, bool ulazni) {
    if (!q)
        return;
    // Both flags are replaced by the wanted one, so the result does not depend on the side the
    // statement had before. Going to receipts, "AND Skladisno = 1" becomes "AND Proizvodnja = 1"
    // and the second replace changes nothing.
    QString sql = q->SQL.Text();
    const QString nova = ulazni ? QStringLiteral("AND Proizvodnja = 1") : QStringLiteral("AND Skladisno = 1");
    sql.replace(QStringLiteral("AND Skladisno = 1"), nova);
    sql.replace(QStringLiteral("AND Proizvodnja = 1"), nova);
    // An unchanged statement leaves the dataset alone, with its current row. Otherwise it is
    // closed for the new text and reopened only if it was open before.
    if (sql != q->SQL.Text()) {
        const bool otvoren = q->Active();
        q->Close();
        q->SQL.SetText(sql);
        if (otvoren)
            q->Open();
    }
}

} // namespace

TfrmProizvodnjaKnjizenje::TfrmProizvodnjaKnjizenje(QWidget* owner, const QString& modul,
                                                   const QString& vrijednostFiltera)
    : TfrmNabavaKnjizenje(owner, modul, vrijednostFiltera, profilProizvodnje()) {
    setObjectName(QStringLiteral("frmProizvodnjaKnjizenje"));
    SetCaption(modul + QStringLiteral(" - Proizvodnja knjiženje"));
    mnuGenerirajDokumentZaduzenja =
        mnuKnjizi->addAction(QStringLiteral("Generiraj dokument zaduženja temeljem sastavnica"));
    mnuGenerirajDokumentZaduzenja->setObjectName(QStringLiteral("mnuGenerirajDokumentZaduzenja"));
    mnuGenerirajDokumentZaduzenja->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    framework::On(mnuGenerirajDokumentZaduzenja, &QAction::triggered, this,
                  [this] { mnuGenerirajDokumentZaduzenjaClick(); });
}

void TfrmProizvodnjaKnjizenje::mnuGenerirajDokumentZaduzenjaClick() {
    // The dialog works from the saved header by its ID, so nothing happens with no header or while
    // the header is still being edited.
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty() || ado::InEditModes(qZaglavlja->State()))
        return;
    const QString id = qZaglavlja->FieldByName("ID").AsString();
    TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica dlg(this, *qZaglavlja->Connection(), id);
    dlg.filterDokumentUlazni = ulazni();
    dlg.formiratiDokumentProdaje = true;
    framework::ShowModal(dlg);
    // The headers are reloaded however the dialog was closed; its result is not looked at.
    osvjeziZaglavlja();
}

// Switches everything that depends on the side: the remembered direction, the unit filter, the
// unit lookup, the goods lookup and the default unit. It can be called repeatedly, also for the
// side already set.
void TfrmProizvodnjaKnjizenje::postaviSmjer(bool ulazni) {
    ulazniSmjer_ = ulazni;
    zamijeniZastavicu(qFilterPoslovneJedinice, ulazni);
    zamijeniZastavicu(dynamic_cast<ado::TADOQuery*>(lePoslovnaJedinica->LookupDataSet), ulazni);
    // The goods an item may take: products and semi-products are received, raw material and
    // semi-products issued.
    if (auto* roba = dynamic_cast<ado::TADOQuery*>(leRobaNaziv->LookupDataSet)) {
        const bool otvoren = roba->Active();
        roba->Close();
        // The placeholder is the goods flag of the side, Proizvod for receipts and Repromaterijal
        // for issues. A flag that is null counts as not set, so goods with no flag at all appear
        // on neither side.
        roba->SQL.SetText(
            QStringLiteral("SELECT r.ID, r.Naziv, r.Oznaka, r.KataloskaOznaka, r.BarCode FROM "
                           "FakturiranjeRoba r WHERE (ISNULL(r.%1, 0) = 1 OR ISNULL(r.Poluproizvod, 0) "
                           "= 1) AND EXISTS (SELECT 1 FROM RadneOrganizacije o WHERE o.ID = :ro) "
                           "ORDER BY r.Naziv")
                .arg(ulazni ? QStringLiteral("Proizvod") : QStringLiteral("Repromaterijal")));
        if (otvoren)
            roba->Open();
    }
    // Comes after the unit statements have been switched, so the default unit is looked for under
    // the flag of the new side.
    NapuniPoslovneJedinice(ulazni ? QStringLiteral("ProizvodnjaDefaultPoslovnaJedinicaID")
                                  : QStringLiteral("SkladisnoDefaultPoslovnaJedinicaID"));
}

// Returns an empty name when no setting is given or the user has nothing chosen in it; the caller
// then keeps the kind it was asked for.
QString TfrmProizvodnjaKnjizenje::VrstaIzPostavki(ado::TADOConnection& conn, const QString& zadanaPostavka) {
    if (zadanaPostavka.isEmpty())
        return {};
    // "ProizvodnjaPostavke.DefaultIzlazniDokument": the user's kind in the column of that name with "ID",
    // as the user's production settings hold it.
    const QVariant id = PostavkaProizvodnje(zadanaPostavka.section('.', 1, 1) + QStringLiteral("ID"));
    // The part after the dot plus "ID" is the column: "ProizvodnjaPostavke.DefaultIzlazniDokument"
    // reads DefaultIzlazniDokumentID. The setting's name therefore has to contain the dot.
    if (id.isNull())
        return {};
    return framework::Skalar(
               conn, QStringLiteral("SELECT Naziv FROM FakturiranjeDokumenti WHERE ID = CAST(:id AS uuid)"),
               {{"id", id.toString()}})
        .toString();
}

// Settles the kind in three steps, the later ones winning: the name passed in, the user's setting,
// and, for a condition beginning with "Klasa = ", the kind remembered from an earlier call. For
// example, an opener whose setting gives kind A has A remembered; when the window then asks for
// its first kind B by class, A is opened. The condition itself is not passed on.
void TfrmProizvodnjaKnjizenje::postaviVrstuDokumenta(const QString& uvjet, const QString& naziv,
                                                     const QString& zadanaPostavka) {
    auto& conn = *qFilter->Connection();
    QString trazeni = naziv;
    const QString izPostavki = VrstaIzPostavki(conn, zadanaPostavka);
    if (!izPostavki.isEmpty())
        trazeni = izPostavki;
    // The window's own first choice (the first kind of the list, when it is shown) gives way to the
    // kind its opener asked for before.
    if (uvjet.startsWith(QLatin1String("Klasa = ")) && !zatrazenaVrsta_.isEmpty())
        trazeni = zatrazenaVrsta_;
    else
        zatrazenaVrsta_ = trazeni;
    // The side of the kind named; a name that is no kind of the two classes opens the issue side.
    const bool ulazni =
        framework::Skalar(
            conn,
            QStringLiteral("SELECT ISNULL(d.Ulazni, 0) FROM FakturiranjeDokumenti d JOIN "
                           "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE d.Naziv = :n "
                           "AND k.Naziv IN (:p, :i) ORDER BY d.Naziv LIMIT 1"),
            {{"n", trazeni}, {"p", QString::fromUtf8(kPrijemni)}, {"i", QString::fromUtf8(kIzdatnice)}})
            .toInt() == 1;
    postaviSmjer(ulazni);
    // The setting is passed on empty because it is already resolved in the name; the condition is
    // rebuilt from the side found.
    TfrmNabavaKnjizenje::postaviVrstuDokumenta(
        ulazni ? QStringLiteral("Ulazni = 1") : QStringLiteral("Izlazni = 1"), trazeni, {});
}

// Only an exact match of the whole title is translated; other titles come back unchanged.
QString TfrmProizvodnjaKnjizenje::NaslovDijaloga(const QString& naslov) const {
    // The purchase form's dialogs as production's own.
    static const std::pair<const char*, const char*> naslovi[] = {
        {"Nabava - Knjiženje - Troškovi", "Proizvodnja - Knjiženje - Troškovi"},
        {"Nabava - Knjiženje - URA", "Proizvodnja - Knjiženje - URA"},
        {"Nabava - Knjiženje - Dodatno", "Proizvodnja - Knjiženje - Dodatno"},
        {"Nabava - Knjiženje - Stavke - Dodatno", "Proizvodnja - Knjiženje - Stavke - Dodatno"},
    };
    for (const auto& [nabava, proizvodnja] : naslovi)
        if (naslov == QString::fromUtf8(nabava))
            return QString::fromUtf8(proizvodnja);
    return naslov;
}

void TfrmProizvodnjaKnjizenje::PrilagodiFormuVrstiDokumenta() {
    // The base form adjusts itself first, so that the visibility set below for the side has the
    // last word.
    TfrmNabavaKnjizenje::PrilagodiFormuVrstiDokumenta();
    const bool ul = ulazni();
    // An issue note shows quantity and cost price only.
    for (QWidget* w : {static_cast<QWidget*>(pnlZadnjaCijena), static_cast<QWidget*>(pnlNovaCijena),
                       static_cast<QWidget*>(pnlUDrugojValuti), static_cast<QWidget*>(btZavisniTroskovi),
                       static_cast<QWidget*>(btKnjigaURA)})
        if (w)
            w->setVisible(ul);
    mnuGenerirajInternuPrimku->setEnabled(izlazni());
    if (ado::TField* f = qStavke->FindField(QStringLiteral("RobaNaziv")))
        f->SetDisplayLabel(QStringLiteral("Naziv robe/repromaterijala"));
}

// Fills the item after its goods change. The issue side sets all values here and returns; the
// receipt side lets the purchase form do its work and only steps in when that leaves the input
// price at zero.
void TfrmProizvodnjaKnjizenje::promjenaRobe() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    auto& conn = *qStavke->Connection();
    if (!ulazni()) {
        // An issue item: the goods' VAT, quantity 1 and the bill-of-materials cost as its issue price.
        const bool staroGo = Go;
        // Values are written with the chain of recalculations off, since each of them is set
        // directly here.
        Go = false;
        if (!roba.isEmpty()) {
            // The VAT rate is the newest one starting on or before the document's date. With rates
            // starting in 2012 and 2014, a document from 2013 takes the 2012 rate. If no rate had
            // started yet, the percentage is null.
            ado::TADOQuery r(nullptr, QStringLiteral("qRoba"));
            r.SetConnection(&conn);
            r.SQL.SetText(QStringLiteral(
                "SELECT r.PorezNaDodanuVrijednostID, (SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s "
                "WHERE s.ZaglavljeID = r.PorezNaDodanuVrijednostID AND s.OdDatuma <= :datum ORDER BY "
                "s.OdDatuma "
                "DESC LIMIT 1) AS Porez FROM FakturiranjeRoba r WHERE r.ID = CAST(:id AS uuid)"));
            r.Parameters.ParamByName("datum").SetValue(qZaglavlja->FieldByName("Datum").AsDateTime());
            r.Parameters.ParamByName("id").SetValue(guidProizvodnje(roba));
            r.Open();
            if (!r.IsEmpty()) {
                qStavke->FieldByName("PorezNaDodanuVrijednostID")
                    .SetValue(r.FieldByName("PorezNaDodanuVrijednostID").Value());
                qStavke->FieldByName("PorezNaDodanuVrijednostPosto").SetValue(r.FieldByName("Porez").Value());
            }
            if (qStavke->FieldByName("IzlaznaKolicina").AsFloat() != 1)
                qStavke->FieldByName("IzlaznaKolicina").SetAsFloat(1);
        }
        // Stays zero when the goods are cleared or the bill cannot be calculated; in the second
        // case the user sees the reason and the item gets a price of 0, not the previous goods'
        // price.
        Currency cijena;
        try {
            cijena = roba.isEmpty() ? Currency() : cijenaPoSastavnici(roba);
        } catch (const std::runtime_error& e) {
            ShowMessage(QString::fromUtf8(e.what()));
        }
        // Written only when different, so an equal price does not touch the field.
        if (qStavke->FieldByName("IzlaznaCijena").AsCurrency() != cijena)
            qStavke->FieldByName("IzlaznaCijena").SetAsCurrency(cijena);
        Go = staroGo;
        return;
    }
    TfrmNabavaKnjizenje::promjenaRobe();
    if (roba.isEmpty() || qStavke->FieldByName("UlaznaCijena").AsCurrency() != Currency())
        return;
    // Without a last price a produced item costs what its bill of materials costs, at the goods' margin.
    Currency cijena;
    try {
        cijena = cijenaPoSastavnici(roba);
    } catch (const std::runtime_error& e) {
        ShowMessage(QString::fromUtf8(e.what()));
    }
    // Zero means no usable cost, so the item keeps what the purchase form gave it, margin
    // included.
    if (cijena == Currency())
        return;
    const QVariant marza = framework::Skalar(
        conn, QStringLiteral("SELECT VeleprodajnaMarza FROM FakturiranjeRoba WHERE ID = CAST(:id AS uuid)"),
        {{"id", guidProizvodnje(roba)}});
    // The price first, then the margin on the cost it gives (each through the chain).
    const bool staroGo = Go;
    // Here the chain must run, unlike on the issue side: the price has to be worked through before
    // the margin, which would otherwise be applied to a cost of zero.
    Go = true;
    qStavke->FieldByName("UlaznaCijena").SetAsCurrency(cijena);
    if (!marza.isNull() && !StatusReadOnly)
        qStavke->FieldByName("RUCPosto").SetValue(marza);
    Go = staroGo;
}

// Calculates the cost as of the header's date, so the same goods can cost differently on another
// document. A failed calculation is thrown as runtime_error with its message; both callers catch
// it, show it and go on with zero.
Currency TfrmProizvodnjaKnjizenje::cijenaPoSastavnici(const QString& roba) const {
    const KalkulacijaSastavnice kalk(*qStavke->Connection());
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
    const QString pj = qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString();
    // The header's unit first; an issue note stands in a stock unit, the bills in production units.
    const Kalkulacija k = kalk.Izracunaj(roba, datum, pj);
    if (!k.greska.isEmpty())
        throw std::runtime_error(k.greska.toStdString());
    return k.ukupno;
}

void TfrmProizvodnjaKnjizenje::qStavkeBeforePost(ado::TDataSet& d) {
    if (ulazni()) {
        TfrmNabavaKnjizenje::qStavkeBeforePost(d);
        return;
    }
    // An issue item: the stock line's checks, then its cost price from the newest input document of
    // the unit with one (also a later one), whatever brought the goods in: raw material is bought on
    // purchase receipts, semi-products come from production receipts. Its amount to the cent; the
    // purchase-price processing after the save puts the cost of the slices it took in its place.
    skladiste::TfrmSkladisnoKnjizenje::qStavkeBeforePost(d);
    const QString roba = d.FieldByName("RobaID").AsString();
    const QString pj = qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString();
    // Without goods or a unit there is no cost to look up, and the cost fields stay as they are.
    if (roba.isEmpty() || pj.isEmpty())
        return;
    const double cijena = funkcije::DajZadnjuNabavnuCijenuUlaza(
        *qStavke->Connection(), roba, pj, qZaglavlja->FieldByName("Datum").AsDateTime());
    const Currency c = Currency::fromDouble(cijena).roundedTo(4);
    // Both raw values carry the scale, so their product carries it twice and is divided twice.
    // Taking a scale of 10000, 2.5 pieces at 3.1234 give 25000 * 31234 = 780850000, which becomes
    // 7.8085 and is stored as 7.81. The cast comes first so that the product is formed in floating
    // point, not in integers.
    const long double iznos = static_cast<long double>(d.FieldByName("IzlaznaKolicina").AsCurrency().raw()) *
                              c.raw() / Currency::kScale / Currency::kScale;
    const bool staroGo = Go;
    // The cost goes into its own fields beside IzlaznaCijena, which keeps the price from the bill
    // of materials; with the chain off, writing them recalculates nothing else.
    Go = false;
    d.FieldByName("IzlaznaNabavnaCijena").SetAsCurrency(c);
    d.FieldByName("IzlaznaNabavnaCijenaIznos")
        .SetAsCurrency(goods::nabava::LanacNabavneCijene::ZaokruziNa(2, iznos));
    Go = staroGo;
}

void TfrmProizvodnjaKnjizenje::qStavkeAfterPost(ado::TDataSet& d) {
    if (ulazni()) {
        TfrmNabavaKnjizenje::qStavkeAfterPost(d);
        return;
    }
    // An issued item has no selling price: it writes nothing into the sales price list.
    skladiste::TfrmSkladisnoKnjizenje::qStavkeAfterPost(d);
}

// Posts the current document to the general ledger, only in status Z or R and only for a user who
// may add there.
void TfrmProizvodnjaKnjizenje::mnuKnjiziUFinancijskoClick() {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    const QString status = qZaglavlja->FieldByName("StatusKnjizenja").AsString();
    if (status != QLatin1String("Z") && status != QLatin1String("R"))
        return;
    if (!framework::ProvjeriPravoModula(QStringLiteral("Financijsko knjigovodstvo"),
                                        QStringLiteral("Dodavanje"), true))
        return;
    funkcije::ZahtjevKnjizenja z;
    z.ZaglavljeID = qZaglavlja->FieldByName("ID").AsString();
    z.DokumentID = qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString();
    z.PrikaziPoruke = true;
    // The period is the document's own day, the same date at both ends.
    z.OdDatuma = z.DoDatuma = qZaglavlja->FieldByName("Datum").AsDate();
    auto& rutine = funkcije::RutineKnjizenja::instance();
    bool osvjezi = false;
    const QString prijemni = QString::fromLatin1(funkcije::kKnjiziPrijemneListove);
    // Routines are found by name at run time, so each is checked before it is run and a missing
    // one ends in a message. A result of at least 1 counts as posted.
    if (!rutine.Postoji(prijemni)) {
        ShowMessage(funkcije::PorukaNedostupnogKnjizenja(prijemni));
    } else if (rutine.Pokreni(prijemni, z) >= 1) {
        ShowMessage(QStringLiteral("Zapisnik o proizvodnji - Prijemni list je proknjižen."));
        osvjezi = true;
    } else {
        ShowMessage(QStringLiteral("Zapisnik o proizvodnji - prijemni list nije proknjižen."));
    }
    // An issue note goes through this second routine as well, so its user gets two messages.
    // Success in either one is enough to reload the headers, once, at the end.
    if (klasa() == QString::fromUtf8(kIzdatnice)) {
        const QString izdatnice = QString::fromLatin1(funkcije::kKnjiziIzdatniceProizvodnje);
        if (!rutine.Postoji(izdatnice)) {
            ShowMessage(funkcije::PorukaNedostupnogKnjizenja(izdatnice));
        } else if (rutine.Pokreni(izdatnice, z) >= 1) {
            ShowMessage(QStringLiteral("Dokument je proknjižen."));
            osvjezi = true;
        } else {
            ShowMessage(QStringLiteral("Dokument nije proknjižen."));
        }
    }
    if (osvjezi)
        osvjeziZaglavlja();
}

// Gives the shared internal receipt dialog production's unit query, generator and error message.
// The generator captures nothing from the form and works only from its arguments.
goods::skladiste::NacinInternePrimke TfrmProizvodnjaKnjizenje::NacinInternePrimkeForme() const {
    return {UpitJedinicaInternePrimke(),
            [](ado::TADOConnection& conn, const QString& izvorID,
               const goods::skladiste::NoviDokumentIzSkladisnog& z) {
                return InternaPrimkaProizvodnje(conn, izvorID).Generiraj(z);
            },
            QStringLiteral("Greška, dokument nije generiran.")};
}

void TfrmProizvodnjaKnjizenje::btnPregledClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Proizvodnja"), QStringLiteral("Pregled"), true))
        return;
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    auto& conn = *qZaglavlja->Connection();
    const QString naziv = qFilter->FieldByName("Naziv").AsString();
    // The report is written in sequence: begin, HTML head, document body, closing tags, end. The
    // closing tags are written here, after the document's own output.
    framework::izvjestaj::RepBegin(1, false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Proizvodnja - ") + naziv);
    IspisiDokumentProizvodnje(conn, qZaglavlja->FieldByName("ID").AsString(), naziv, 1, ulazni(), izlazni(),
                              false);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace goods::proizvodnja
