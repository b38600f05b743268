/*
 * Cancels a sales document by writing a storno: a copy of its header and items with quantities,
 * amounts and payments negated, under a number of its own. Storniraj does this in one transaction,
 * for the whole source or for a part of an advance, links the two documents in
 * FakturiranjeZaglavljaReference and, where due, gives the source the status marked S. Later parts
 * read those links to learn what was already paid back. ZakljuciIFiskaliziraj is the second step:
 * it takes the storno's ID, reads the saved header back, closes it and passes it to the caller's
 * fiscalisation function.
 */
#include "sales/dokumenti/StornoDokumenta.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/StatusKnjizenja.h"
#include "framework/Upit.h"
#include "funkcije/DopusteniPut.h"
#include "funkcije/SitneFunkcije.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/KopijaRedova.h"
#include "sales/dokumenti/OpisPlacanja.h"
#include "sales/dokumenti/PravilaGotovinskogRacuna.h"
#include "shell/CommonSql.h"

#include <cmath>
#include <stdexcept>

namespace sales::dokumenti {

namespace {

// First line of the message for failures raised while the storno is being numbered and written;
// the checks made before that throw their own text without it.
const QString kNijeStorniran = QStringLiteral("Greška, dokument nije storniran.");

// Columns a new document never takes over from the one it is made from.
const QStringList kNePrenose{
    "StatusKnjizenjaID", "PoslovniProcesID", "eRacunVrstaDokumentaID", "ElectronicID", "DravikElectronicID",
    "eStatusiID",        "eRacunSentTime",   "DatumIzdavanja",         "FiskalniBroj", "Zakljucen"};

// The fiscal, e-invoice and received-invoice columns emptied on a storno.
const QStringList kPrazniFiskalni{"FisZastitniKodIzdavatelja",
                                  "FisZastitniKodJeBezPotpisa",
                                  "FisOznakaNaknadneDostave",
                                  "FisOznakaParagonRacuna",
                                  "FisJIR",
                                  "FisIznosUkupno",
                                  "FisSpecificnaNamjena",
                                  "ElectronicID",
                                  "eRacunSentTime",
                                  "eStatusiID",
                                  "eRacunEkstenzije"};

// These amounts are negated on the storno, not emptied like the fiscal columns above.
const QStringList kIznosiKnjigeUR{"URUkupniIznos",     "UROsnovica0",       "UROsnovica10",
                                  "UROsnovica22",      "UROsnovica23",      "URPretporez10MSO",
                                  "URPretporez22MSO",  "URPretporez23MSO",  "URPretporez10NMSO",
                                  "URPretporez22NMSO", "URPretporez23NMSO", "URNeoporezivo"};

// Uplata stands here beside the five payment kinds because it too is negated, but it is their sum
// and not a kind of its own, so PodijeliPlacanjeDijela leaves it out of its list and sets it
// separately.
const QStringList kPlacanje{"Gotovina", "Uplata", "Cekovi", "Kartice", "Kredit", "Ostalo"};

// Amounts pass through here before they are compared with ==; without the rounding, two sums of
// the same cents could differ in their last binary digits.
double dvije(double x) {
    return static_cast<double>(shell::ZaokruziNa(2, x));
}

// A partial storno of an advance pays back its own amount, not the whole source's: each payment
// kind the source used gives its share of the amount to the cent (the largest the rest), so that
// the kinds add up to the storno's total. The share is taken of all that the stornos of the source
// have cancelled so far, less what the earlier ones already paid back in that kind, so that the
// parts together pay back exactly the source's split. A source paid without a split is left as
// copied.
void PodijeliPlacanjeDijela(ado::TADOConnection& conn, const QString& izvorID, const QString& stornoID,
                            double iznos) {
    // The position in this list is the index into dio, vrijednost and vraceno and fixes which
    // parameter of the UPDATE below gets which kind, so a change of order must be made in both
    // places.
    static const char* const kVrste[] = {"Gotovina", "Cekovi", "Kartice", "Kredit", "Ostalo"};
    ado::TADOQuery q(nullptr, QStringLiteral("qPlacanjeIzvora"));
    q.SetConnection(&conn);
    // The storno rows hold negative payments, so the minus before each sum turns them into
    // positive amounts paid back. The subquery aggregates without GROUP BY and therefore yields
    // one row even when there is no earlier storno, which keeps the source's row in the CROSS
    // JOIN.
    q.SQL.SetText(QStringLiteral(
        "SELECT z.Gotovina, z.Cekovi, z.Kartice, z.Kredit, z.Ostalo, v.* FROM FakturiranjeZaglavlja z "
        "CROSS JOIN (SELECT -coalesce(sum(p.Gotovina), 0) AS GotovinaVraceno, -coalesce(sum(p.Cekovi), 0) "
        "AS CekoviVraceno, -coalesce(sum(p.Kartice), 0) AS KarticeVraceno, -coalesce(sum(p.Kredit), 0) AS "
        "KreditVraceno, -coalesce(sum(p.Ostalo), 0) AS OstaloVraceno FROM FakturiranjeZaglavljaReference r "
        "JOIN FakturiranjeZaglavlja p ON p.ID = r.RacunID WHERE r.TemeljniDokumentID = :id AND "
        "r.Storniranje = 1) v WHERE z.ID = :id"));
    q.Parameters.ParamByName("id").SetValue(izvorID);
    q.Open();
    // An element left null marks a kind that is NULL on the source; it takes no share and is
    // written back as NULL, while a kind stored as 0 gets a zero.
    QVariant dio[5];
    double vrijednost[5] = {};
    double vraceno[5] = {};
    double ukupno = 0;
    double ranije = 0;
    int najveci = -1;
    for (int i = 0; i < 5; ++i) {
        ado::TField& polje = q.FieldByName(QLatin1String(kVrste[i]));
        if (polje.IsNull())
            continue;
        vrijednost[i] = dvije(polje.AsFloat());
        vraceno[i] = dvije(q.FieldByName(QLatin1String(kVrste[i]) + QLatin1String("Vraceno")).AsFloat());
        ukupno = dvije(ukupno + vrijednost[i]);
        ranije = dvije(ranije + vraceno[i]);
        // The strict comparison keeps the first of two equally large kinds. Sizes are compared
        // without their sign, so a negative kind can be the largest as well.
        if (vrijednost[i] != 0 && (najveci < 0 || std::abs(vrijednost[i]) > std::abs(vrijednost[najveci])))
            najveci = i;
        dio[i] = 0.0;
    }
    q.Close();
    // Besides leaving an unsplit source alone, this guards the division by ukupno and the use of
    // najveci as an index below.
    if (ukupno == 0 || najveci < 0)
        return;
    const double cijeli = dvije(iznos);
    // Shares are worked out on the running total, not on this part alone, so cent roundings do not
    // pile up. Take a source of 60.00 cash and 40.00 card, cancelled as 33.33, 33.33 and 33.34.
    // The card's cumulative shares are 13.33, 26.66 and 40.00, so the parts pay back 13.33, 13.33
    // and 13.34 by card and 20.00 in cash each time, which ends at exactly 40.00 and 60.00.
    const double doSada = dvije(ranije + cijeli);
    double raspodijeljeno = 0;
    for (int i = 0; i < 5; ++i)
        if (!dio[i].isNull() && i != najveci) {
            // The inner rounding gives what this kind should have paid back in total by now;
            // taking off vraceno leaves the share of this part.
            const double d = dvije(dvije(vrijednost[i] * doSada / ukupno) - vraceno[i]);
            dio[i] = -d;
            raspodijeljeno = dvije(raspodijeljeno + d);
        }
    // The largest kind takes what the others left instead of a rounded share of its own, so the
    // five values add up to cijeli to the cent.
    dio[najveci] = -dvije(cijeli - raspodijeljeno);
    framework::Izvrsi(
        conn,
        "UPDATE FakturiranjeZaglavlja SET Gotovina = :g, Cekovi = :c, Kartice = :k, Kredit = :kr, "
        "Ostalo = :o, Uplata = :u WHERE ID = :id",
        {{"g", dio[0]},
         {"c", dio[1]},
         {"k", dio[2]},
         {"kr", dio[3]},
         {"o", dio[4]},
         {"u", -cijeli},
         {"id", stornoID}});
}

// Turns a null value into an empty string, so that callers can test a missing and an empty text
// alike with isEmpty().
QString tekstStorna(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

} // namespace

// The figure from DohvatiIznosPredujmova is added, so amounts already used up count with a
// negative sign: 100.00 and -30.00 leave 70.00. Storniraj uses the same sum to decide whether a
// part takes the whole rest; the two must stay alike, or a part equal to the amount returned here
// would no longer mark the source.
double StornoDokumenta::PreostaliIznosPredujma(const QString& izvorID) const {
    const double iznos =
        framework::Skalar(conn_,
                          "SELECT CAST(ISNULL(IznosUkupnoPotrazuje, 0) AS double precision) FROM "
                          "FakturiranjeZaglavlja WHERE ID = :id",
                          {{"id", izvorID}})
            .toDouble();
    return dvije(dvije(iznos) + dvije(funkcije::DohvatiIznosPredujmova(conn_, izvorID)));
}

// Judged by the stored FisJIR alone, with blanks counting as empty. Storniraj empties that column
// on the copy, so a new storno reads as not fiscalised even when its source was.
bool StornoDokumenta::Fiskaliziran(const QString& zaglavljeID) const {
    return !tekstStorna(framework::Skalar(conn_, "SELECT FisJIR FROM FakturiranjeZaglavlja WHERE ID = :id",
                                          {{"id", zaglavljeID}}))
                .trimmed()
                .isEmpty();
}

// A stornoIznosPredujma of 0 asks for a full storno, a positive one for that part of an advance.
// The steps depend on their order: lock and check the source, decide whether it will be marked,
// take the numbers, copy the header, copy the items, refresh the header, split the payments, write
// the reference and last change the source's status. The result carries the storno's ID and number
// and whether the source was marked.
RezultatStorna StornoDokumenta::Storniraj(const ZahtjevStorna& z, const QDateTime& sada) const {
    RezultatStorna r;
    // A part of an advance is cancelled by a positive amount; a negative one would add to it.
    if (z.stornoIznosPredujma < 0)
        throw std::runtime_error("Iznos za storniranje ne može biti negativan!");
    framework::UTransakciji(conn_, [&] {
        // Looked up before anything is written, so a missing S status stops a partial storno too,
        // even one that would leave the source's status as it is.
        const QString statusS = tekstStorna(
            framework::Skalar(conn_, "SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'S' LIMIT 1"));
        if (statusS.isEmpty())
            throw std::runtime_error(
                "Ažurirajte statuse knjiženja.\r\nNe postoji status knjiženja s oznakom S");

        // The source is locked: a second storno of it waits and then finds it cancelled.
        ado::TADOQuery q(nullptr, QStringLiteral("qIzvorStorna"));
        q.SetConnection(&conn_);
        q.SQL.SetText(QStringLiteral(
            "SELECT z.ID, ISNULL(z.IznosUkupnoPotrazuje, 0) AS Iznos, "
            "ISNULL((SELECT Oznaka FROM StatusiKnjizenja WHERE ID = z.StatusKnjizenjaID), '') AS Oznaka "
            "FROM FakturiranjeZaglavlja z WHERE z.ID = :id FOR UPDATE"));
        q.Parameters.ParamByName("id").SetValue(z.izvorID);
        q.Open();
        if (q.IsEmpty())
            throw std::runtime_error("Nije pronađeno zaglavlje.");
        const QString oznaka = q.FieldByName("Oznaka").AsString();
        if (!framework::StatusiKnjizenja::MozeStornirati(oznaka))
            throw std::runtime_error("Dokument s tim statusom knjiženja ne može se stornirati.");
        const double iznosIzvora = q.FieldByName("Iznos").AsFloat();
        q.Close();

        // A full storno marks the source unless it is posted; a part of an advance only when it
        // takes the whole rest (then a posted one too).
        if (z.stornoIznosPredujma == 0)
            r.izvorStorniran = oznaka != "K";
        else
            r.izvorStorniran =
                dvije(z.stornoIznosPredujma) ==
                dvije(dvije(iznosIzvora) + dvije(funkcije::DohvatiIznosPredujmova(conn_, z.izvorID)));

        // The e-invoice settings of the storno's kind.
        q.SQL.SetText(QStringLiteral(
            "SELECT CAST(ISNULL(eRacunStornoVrstaDokumentaID, eRacunVrstaDokumentaID) AS text) AS Vrsta, "
            "CAST(ISNULL(eRacunStornoPoslovniProcesID, PoslovniProcesID) AS text) AS Proces, "
            "CAST(eRacunStornoVrstaDokumentaID AS text) AS StornoVrsta, "
            "CAST(eRacunStornoPoslovniProcesID AS text) AS StornoProces "
            "FROM FakturiranjeDokumenti WHERE ID = :dok"));
        q.Parameters.ParamByName("dok").SetValue(z.dokumentID);
        q.Open();
        // The query falls back to the kind's ordinary e-invoice settings when it has none for a
        // storno. For the class Računi that is not enough: both storno columns must be filled, or
        // the storno is refused before a number is taken. Other classes go on with the fallback,
        // or with empty settings.
        const QString vrsta = q.IsEmpty() ? QString() : q.FieldByName("Vrsta").AsString();
        const QString proces = q.IsEmpty() ? QString() : q.FieldByName("Proces").AsString();
        if (z.klasaVlasnika == QStringLiteral("Računi") &&
            (vrsta.isEmpty() || proces.isEmpty() || q.IsEmpty() ||
             q.FieldByName("StornoVrsta").AsString().isEmpty() ||
             q.FieldByName("StornoProces").AsString().isEmpty()))
            throw std::runtime_error("Postavke za storniranje nisu unešene.");
        q.Close();

        // From here on failures are wrapped with the storno message; the refusals above reach the
        // caller as they were thrown.
        try {
            documents::PravilaZaglavljaProdaje pravila(conn_);
            const documents::KljucBroja kljuc{z.dokumentID, z.radnaOrganizacijaID, z.poslovnaJedinicaID,
                                              z.datum};
            // The number must be taken first, because it goes into f, from which the closing call
            // works. That call gets f by pointer, and its DatumIzdavanja and FiskalniBroj are read
            // back below for the header's values.
            r.broj = pravila.IduciBrojZakljucano(kljuc);
            fiskal::TFiskalnoZaglavlje f;
            f.PoslovnaJedinicaID = z.poslovnaJedinicaID;
            f.DokumentFakturiranjaID = z.dokumentID;
            f.Datum = z.datum;
            f.Broj = r.broj;
            fiskal::ZakljuciDokumentFiskalnimBrojem(conn_, z.radnaOrganizacijaID, &f, false, sada);

            const QStringList stupci = StupciTablice(conn_, "FakturiranjeZaglavlja");
            PravilaKopije h;
            // The rules are keyed by column names in lower case, so the names from the lists are
            // lowered here; the keys written out below follow the same form.
            for (const QString& s : kNePrenose)
                h.izuzeti.insert(s.toLower());
            for (const QString& s : kPrazniFiskalni)
                h.izrazi.insert(s.toLower(), "NULL");
            Negiraj(h, stupci, kIznosiKnjigeUR, "z");
            // kPlacanje includes Uplata, so the expression for it that follows has to come after
            // this call to have the last word. For an amount of 80.00 paid in cash with 100.00
            // tendered, the storno gets an Uplata of -80.00, not -100.00.
            Negiraj(h, stupci, kPlacanje, "z");
            // The money handed back is the negated split itself: what the buyer tendered over the
            // amount was change, so the storno leaves nothing to give back.
            if (stupci.contains(QStringLiteral("uplata")))
                h.izrazi.insert("uplata",
                                "-(ISNULL(z.Gotovina, 0) + ISNULL(z.Cekovi, 0) + ISNULL(z.Kartice, 0) + "
                                "ISNULL(z.Kredit, 0) + ISNULL(z.Ostalo, 0))");
            const bool racun = z.klasaVlasnika == QStringLiteral("Računi") ||
                               z.klasaVlasnika == QStringLiteral("Gotovinski računi");
            // The two invoice classes get the storno's own time of issue; on other classes the
            // column is emptied so that the source's time is not carried over.
            h.izrazi.insert("fisdatumvrijemeizdavanja", racun ? "CAST(:sada AS timestamp)" : "NULL");
            // The casts state each parameter's type inside the expression, which also holds when
            // the bound value is null.
            h.izrazi.insert("datum", "CAST(:datum AS timestamp)");
            h.izrazi.insert("poslovnajedinicaid", "CAST(:pj AS uuid)");
            h.izrazi.insert("dokumentfakturiranjaid", "CAST(:dok AS uuid)");
            // Partner, issuer and payment method are replaced when the request names them; left
            // empty, they keep the source's values. The partner's name is read from the register
            // together with the new ID, so the two cannot disagree.
            if (!z.poslovniPartnerID.isEmpty()) {
                h.izrazi.insert("poslovnipartnerid", "CAST(:partner AS uuid)");
                h.izrazi.insert("poslovnipartner",
                                "(SELECT Naziv1 FROM PoslovniPartneri WHERE ID = CAST(:partner AS uuid))");
            }
            // Unlike the fields around it, the due date is set in every case: an invalid date in
            // the request writes null and does not keep the source's.
            h.izrazi.insert("valuta", "CAST(:valuta AS timestamp)");
            if (!z.fakturiraID.isEmpty())
                h.izrazi.insert("fakturiraid", "CAST(:fakturira AS uuid)");
            if (!z.nacinPlacanjaID.isEmpty())
                h.izrazi.insert("nacinplacanjaid", "CAST(:nacin AS uuid)");
            h.izrazi.insert("broj", "CAST(:broj AS integer)");
            // Starts at 0 because the storno has no items yet; OsvjeziZaglavlje is called once
            // they are copied.
            h.izrazi.insert("iznosukupnopotrazuje", "0");
            // Names the source by its Broj and Godina. Each is guarded against null, since joining
            // a null with || would make the whole text null.
            h.izrazi.insert("natemelju", "'STORNO DOK. ' || ISNULL(CAST(z.Broj AS text), '') || ' / ' || "
                                         "ISNULL(CAST(z.Godina AS text), '')");
            h.izrazi.insert("poslovniprocesid", "CAST(:proces AS uuid)");
            h.izrazi.insert("eracunvrstadokumentaid", "CAST(:vrsta AS uuid)");
            h.izrazi.insert("datumizdavanja", "CAST(:izdavanje AS timestamp)");
            h.izrazi.insert("fiskalnibroj", "CAST(:fbroj AS integer)");
            h.izrazi.insert("zakljucen", "0");
            h.izrazi.insert("inserttime", "CAST(:sada AS timestamp)");
            h.izrazi.insert("updatetime", "CAST(:sada AS timestamp)");
            h.izrazi.insert("insertuser", "CAST(:korisnik AS text)");
            h.izrazi.insert("updateuser", "CAST(:korisnik AS text)");
            h.vrijednosti = {
                {"sada", sada},
                {"datum", QDateTime(z.datum, QTime(0, 0))},
                {"pj", documents::GuidParametar(z.poslovnaJedinicaID)},
                {"dok", documents::GuidParametar(z.dokumentID)},
                {"partner", documents::GuidParametar(z.poslovniPartnerID)},
                {"valuta", z.valuta.isValid() ? QVariant(QDateTime(z.valuta, QTime(0, 0))) : QVariant()},
                {"fakturira", documents::GuidParametar(z.fakturiraID)},
                {"nacin", documents::GuidParametar(z.nacinPlacanjaID)},
                {"broj", r.broj},
                {"proces", documents::GuidParametar(proces)},
                {"vrsta", documents::GuidParametar(vrsta)},
                {"izdavanje", f.DatumIzdavanja.isValid() ? QVariant(f.DatumIzdavanja) : QVariant()},
                {"fbroj", f.FiskalniBroj},
                {"korisnik", z.korisnik}};
            r.id = KopirajZaglavlje(conn_, z.izvorID, h);

            PravilaKopije s;
            s.izrazi.insert("robanaziv", "ISNULL(r.Naziv, '')");
            // The return fee is the quantity's (quantity x fee price): it goes back with the
            // goods, as on a line entered with a negative quantity.
            Negiraj(s, StupciTablice(conn_, "FakturiranjeStavke"),
                    {"UlaznaKolicina", "IzlaznaKolicina", "ProdajniIznosSPDVom", "PovratnaNaknadaIznos"},
                    "s");
            // For a part of an advance the item keeps its negated quantity, and the part's amount
            // becomes its price. An advance of 100.00 with quantity 1, cancelled by 30.00, gives
            // quantity -1, price 30.00 and amount -30.00. The minus is needed in the expression
            // because s.IzlaznaKolicina is still the source's positive quantity. Items with a zero
            // amount keep their price and amount.
            if (z.stornoIznosPredujma != 0) {
                s.izrazi.insert(
                    "izlaznacijena",
                    "CASE WHEN s.IzlazniIznos <> 0 THEN CAST(:predujam AS numeric) ELSE s.IzlaznaCijena END");
                s.izrazi.insert("izlazniiznos", "CASE WHEN s.IzlazniIznos <> 0 THEN -(s.IzlaznaKolicina * "
                                                "CAST(:predujam AS numeric)) ELSE s.IzlazniIznos END");
                s.vrijednosti.append({"predujam", z.stornoIznosPredujma});
            } else {
                s.izrazi.insert("izlazniiznos", "-s.IzlazniIznos");
            }
            s.izrazi.insert("inserttime", "CAST(:sada AS timestamp)");
            s.izrazi.insert("updatetime", "CAST(:sada AS timestamp)");
            s.izrazi.insert("insertuser", "CAST(:korisnik AS text)");
            s.izrazi.insert("updateuser", "CAST(:korisnik AS text)");
            s.vrijednosti.append({"sada", sada});
            s.vrijednosti.append({"korisnik", z.korisnik});
            // Needs the ID of the header just written, and must come before OsvjeziZaglavlje,
            // which would otherwise find no items.
            KopirajStavke(conn_, z.izvorID, r.id, s);
            pravila.OsvjeziZaglavlje(r.id, z.radnaOrganizacijaID);
            // Must run before the reference below is inserted. Once linked, this storno would be
            // counted among the earlier ones, with the payments copied from the whole source, and
            // its share would come out wrong.
            if (z.stornoIznosPredujma != 0)
                PodijeliPlacanjeDijela(conn_, z.izvorID, r.id, z.stornoIznosPredujma);

            // TemeljniDokumentID is the source and RacunID the storno. Storniranje = 1 is what
            // PodijeliPlacanjeDijela filters on when the next part of the same advance is
            // cancelled. The number, payment description and amount stored here are the source's.
            framework::Izvrsi(
                conn_,
                "INSERT INTO FakturiranjeZaglavljaReference (TemeljniDokumentID, RacunID, "
                "IdentifikatorPrethodnogDokumenta, DatumPrethodnogDokumenta, OpisPrethodnogDokumenta, "
                "IznosPrethodnogDokumenta, Storniranje) SELECT ID, CAST(:storno AS uuid), :broj, Datum, "
                ":opis, "
                ":iznos, 1 FROM FakturiranjeZaglavlja WHERE ID = :izvor",
                {{"storno", r.id},
                 {"broj", fiskal::DohvatiBrojRacunaZaIspis(conn_, z.izvorID, sada.date())},
                 {"opis", OpisiPlacanjePoDokumentima(conn_, z.izvorID, false, sada.date()).trimmed()},
                 {"iznos", fiskal::DohvatiIznosDokumenta(conn_, z.izvorID)},
                 {"izvor", z.izvorID}});

            // A closed source leaves its closed status only on the storno's path, opened for it
            // alone once the storno document naming it is written.
            if (r.izvorStorniran) {
                funkcije::OtvoriDopusteniPut(conn_, funkcije::DopusteniPut::StornoDokumenta, {z.izvorID});
                framework::Izvrsi(conn_,
                                  "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = :s WHERE ID = :id",
                                  {{"s", statusS}, {"id", z.izvorID}});
            }
        } catch (const std::exception& e) {
            // Thrown again so that the failure leaves the lambda and reaches UTransakciji. The
            // caller sees a runtime_error whatever the first type was, with the original reason
            // below the heading.
            throw std::runtime_error(
                (kNijeStorniran + "\r\n\r\n" + QString::fromUtf8(e.what())).toStdString());
        }
    });
    return r;
}

// Works from the saved header and not from the request, so it has to follow a finished Storniraj.
// Returns what the given function returns; a missing header throws before anything is closed.
bool StornoDokumenta::ZakljuciIFiskaliziraj(
    const QString& stornoID, const std::function<bool(const QString&, const QString&)>& fiskaliziraj,
    const QDateTime& sada) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qStornoZaZakljucak"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral(
        "SELECT CAST(PoslovnaJedinicaID AS text) AS PJ, ISNULL(Gotovina, 0) AS Gotovina, ISNULL(Cekovi, 0) "
        "AS Cekovi, "
        "ISNULL(Kartice, 0) AS Kartice, ISNULL(Kredit, 0) AS Kredit, ISNULL(Ostalo, 0) AS Ostalo, "
        "ISNULL(Uplata, 0) AS Uplata, ISNULL(IznosUkupnoPotrazuje, 0) AS Iznos, KarticaID, "
        "PoslovniPartnerID, "
        "PoslovniPartnerKontaktID, FisOznakaParagonRacuna, Opis, Napomena, DatumDopreme, Valuta "
        "FROM FakturiranjeZaglavlja WHERE ID = :id"));
    q.Parameters.ParamByName("id").SetValue(stornoID);
    q.Open();
    if (q.IsEmpty())
        throw std::runtime_error("Nije pronađeno zaglavlje.");
    ZakljucenjeRacuna zr;
    zr.zaglavljeID = stornoID;
    auto iznos = [&](const char* polje) { return q.FieldByName(polje).AsCurrency(); };
    zr.placanje.Iznos = iznos("Iznos");
    zr.placanje.Gotovina = iznos("Gotovina");
    zr.placanje.Cekovi = iznos("Cekovi");
    zr.placanje.Kartice = iznos("Kartice");
    zr.placanje.Kredit = iznos("Kredit");
    zr.placanje.Ostalo = iznos("Ostalo");
    zr.placanje.Uplata = iznos("Uplata");
    // A source paid without a split is paid back in cash.
    if (zr.placanje.Ukupno() == rtl::Currency()) {
        zr.placanje.Gotovina = zr.placanje.Iznos;
        zr.placanje.Uplata = zr.placanje.Iznos;
    }
    // These are taken as raw values, not as text, so a null column stays null when it is handed to
    // the closing rules.
    zr.karticaID = q.FieldByName("KarticaID").Value();
    zr.poslovniPartnerID = q.FieldByName("PoslovniPartnerID").Value();
    zr.poslovniPartnerKontaktID = q.FieldByName("PoslovniPartnerKontaktID").Value();
    zr.oznakaParagona = q.FieldByName("FisOznakaParagonRacuna").Value();
    zr.opis = q.FieldByName("Opis").Value();
    zr.napomena = q.FieldByName("Napomena").Value();
    zr.datumDopreme = q.FieldByName("DatumDopreme").Value();
    zr.valuta = q.FieldByName("Valuta").Value();
    // Read before the query is closed, as it is needed after the closing for the call to
    // fiskaliziraj.
    const QString jedinica = q.FieldByName("PJ").AsString();
    q.Close();
    // Closing comes before fiscalisation; if it throws, fiskaliziraj is not called.
    PravilaGotovinskogRacuna(conn_).Zakljuci(zr, sada);
    return fiskaliziraj(jedinica, stornoID);
}

// The caller must bind :k, the name of the document class. It is compared with LIKE, so a pattern
// with % can cover several classes.
QString StornoDokumenta::SqlVrsta() {
    return QStringLiteral("SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN "
                          "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv LIKE :k ORDER BY "
                          "d.Naziv");
}

// The term comes from the sale conditions valid on the given date, with both end days included and
// an empty DoDatuma meaning no end. The date limits stand in the join and not in WHERE, so a
// partner without valid conditions still gives a row, with a term of 0.
int StornoDokumenta::RokPlacanjaKupca(const QString& poslovniPartnerID, const QDate& datum) const {
    return framework::Skalar(conn_,
                             "SELECT ISNULL(u.RokPlacanja, 0) FROM PoslovniPartneri p LEFT JOIN "
                             "PoslovniPartneriUvjetiProdaje u ON u.PoslovniPartnerID = p.ID AND "
                             "u.OdDatuma <= :d AND (u.DoDatuma >= :d OR u.DoDatuma IS NULL) WHERE p.ID "
                             "= :p LIMIT 1",
                             {{"d", QDateTime(datum, QTime(0, 0))}, {"p", poslovniPartnerID}})
        .toInt();
}

// For a document made by Storniraj this is the text naming its source; a null column is returned
// as an empty string.
QString StornoDokumenta::NaTemelju(const QString& zaglavljeID) const {
    return framework::Skalar(conn_, "SELECT ISNULL(NaTemelju, '') FROM FakturiranjeZaglavlja WHERE ID = :id",
                             {{"id", zaglavljeID}})
        .toString();
}

} // namespace sales::dokumenti
