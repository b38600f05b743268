/*
 * Copies a document with its items inside one transaction, mostly by preparing column rules that
 * the row copier turns into SQL. The order is fixed by what each step needs: the due date and
 * number come first, the fiscal step uses the number, the header stores what that step filled in,
 * the items need the new header's ID, and the total is refreshed from the items. A separate query
 * lists the document kinds a module can offer.
 */
#include "sales/dokumenti/KopiranjeDokumenta.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "sales/dokumenti/KopijaRedova.h"

#include <stdexcept>

namespace sales::dokumenti {

namespace {

// The first day on the euro side: the comparisons with it use < for kuna dates and >= for euro
// dates.
const QDate kPrelazakNaEuro(2023, 1, 1);

// Item amounts converted at the changeover, by the decimals of their column.
const QStringList kNaCetiri{"IzlaznaCijena",
                            "IzlazniRabatCijena",
                            "IzlazniRabatIznos",
                            "UlaznaCijena",
                            "UlazniIznos",
                            "UlazniRabatCijena",
                            "UlazniRabatIznos",
                            "UlaznaNabavnaCijena",
                            "UlaznaNabavnaCijenaIznos",
                            "IzlaznaNabavnaCijena",
                            "IzlaznaNabavnaCijenaIznos",
                            "UlaznaCijenaBezPDVa",
                            "UlazniIznosBezPDVa",
                            "UlaznaPDVCijena",
                            "UlazniPDVIznos",
                            "UlaznaCijenaSPDVom",
                            "UlazniIznosSPDVom",
                            "RUCCijena",
                            "RUCIznos",
                            "ProdajnaCijenaBezPDVa",
                            "ProdajniIznosBezPDVa",
                            "TTransportCijena",
                            "TTransportIznos",
                            "TCarinaCijena",
                            "TCarinaIznos",
                            "TOsiguranjeCijena",
                            "TOsiguranjeIznos",
                            "TSpedicijaCijena",
                            "TSpedicijaIznos",
                            "TTrosarinaCijena",
                            "TTrosarinaIznos",
                            "TUslugeCijena",
                            "TUslugeIznos",
                            "TInterniCijena",
                            "TInterniIznos",
                            "TOstaliCijena",
                            "TOstaliIznos",
                            "StaraNabavnaCijena",
                            "StaraRUCCijena",
                            "StaraProdajnaCijenaBezPDVa"};
// A column belongs in one of the two lists only, since the second conversion would replace the
// expression, and so the rounding, of the first.
const QStringList kNaDvije{"IzlazniIznos",
                           "ProdajnaCijenaSPDVom",
                           "ProdajniIznosSPDVom",
                           "PovratnaNaknadaCijena",
                           "PovratnaNaknadaIznos",
                           "IzlaznaCijenaCjenik",
                           "IzlaznaOsnovnaCijena",
                           "IzlaznaCijenaCjenikSPDVom",
                           "IzlaznaOsnovnaCijenaSPDVom",
                           "StaraPovratnaNaknadaCijena",
                           "StaraProdajnaCijenaSPDVom"};

} // namespace

// Keeps the source's payment term in days. A document of 10.3. due on 25.3. has 15 days, so a copy
// dated 1.4. is due on 16.4. Without a source due date, the entity's own term is counted from the
// new date.
QDate KopiranjeDokumenta::NovaValuta(const QDate& izvorDatum, const QDate& izvorValuta,
                                     const QDate& noviDatum, const QString& rokSubjekta) {
    if (!izvorValuta.isValid())
        return noviDatum.addDays(documents::PravilaZaglavljaProdaje::RokPlacanjaDana(rokSubjekta));
    return noviDatum.addDays(izvorDatum.daysTo(izvorValuta));
}

// The caller's single time stamp serves the fiscal step and the audit columns of header and items,
// so they all agree.
QString KopiranjeDokumenta::Kopiraj(const ZahtjevKopije& z, const QDateTime& sada) const {
    QString id;
    framework::UTransakciji(conn_, [&] {
        const QVariant izvorDatumV = framework::Skalar(
            conn_, "SELECT Datum FROM FakturiranjeZaglavlja WHERE ID = :id", {{"id", z.izvorID}});
        // Checked before the numbering, so a missing source never gets as far as asking for a
        // number.
        if (izvorDatumV.isNull())
            throw std::runtime_error("Nije pronađeno zaglavlje.");
        const QDate izvorDatum = izvorDatumV.toDateTime().date();
        const QVariant izvorValuta = framework::Skalar(
            conn_, "SELECT Valuta FROM FakturiranjeZaglavlja WHERE ID = :id", {{"id", z.izvorID}});
        // A null due date is passed on as an invalid QDate, which NovaValuta takes as "none".
        const QDate valuta =
            NovaValuta(izvorDatum, izvorValuta.isNull() ? QDate() : izvorValuta.toDateTime().date(), z.datum,
                       z.rokPlacanjaSubjekta);
        // The number follows the kind, entity, unit and date of the copy, not those of the source.
        const int broj = documents::PravilaZaglavljaProdaje(conn_).BrojNovogZaglavlja(
            {z.dokumentID, z.radnaOrganizacijaID, z.poslovnaJedinicaID, z.datum}, z.broj, z.predlozeniBroj);
        // Only failures of the fiscal step and of the header copy get the "not copied" heading;
        // errors from the items or the total leave with their own text.
        try {
            fiskal::TFiskalnoZaglavlje f;
            f.PoslovnaJedinicaID = z.poslovnaJedinicaID;
            f.DokumentFakturiranjaID = z.dokumentID;
            f.Datum = z.datum;
            f.Broj = broj;
            // Must run before the header's values are listed: the issue date and fiscal number are
            // read back from f and written with the new row.
            fiskal::ZakljuciDokumentFiskalnimBrojem(conn_, z.radnaOrganizacijaID, &f, false, sada);

            PravilaKopije h;
            // These do not take the source's value. DatumIzdavanja, FiskalniBroj and Zakljucen get
            // expressions further down, which override the exclusion; the rest fall to the table's
            // defaults.
            for (const char* s : {"StatusKnjizenjaID", "ElectronicID", "DravikElectronicID", "eStatusiID",
                                  "eRacunSentTime", "DatumIzdavanja", "FiskalniBroj", "Zakljucen"})
                h.izuzeti.insert(QString(s).toLower());
            // Written as an explicit NULL, so a default on the column does not come into play.
            for (const char* s :
                 {"FisZastitniKodIzdavatelja", "FisZastitniKodJeBezPotpisa", "FisOznakaNaknadneDostave",
                  "FisOznakaParagonRacuna", "FisJIR", "FisDatumVrijemeSlanja", "FisIznosUkupno",
                  "FisSpecificnaNamjena", "eRacunEkstenzije"})
                h.izrazi.insert(QString(s).toLower(), "NULL");
            // The class is matched by its exact text; a copy in any other class gets no fiscal
            // issue time.
            const bool racun =
                z.klasa == QStringLiteral("Računi") || z.klasa == QStringLiteral("Gotovinski računi");
            h.izrazi.insert("fisdatumvrijemeizdavanja", racun ? "CAST(:sada AS timestamp)" : "NULL");
            // The casts fix each parameter's type inside the SELECT list, also when its value is
            // null.
            h.izrazi.insert("broj", "CAST(:broj AS integer)");
            h.izrazi.insert("datum", "CAST(:datum AS timestamp)");
            h.izrazi.insert("poslovnajedinicaid", "CAST(:pj AS uuid)");
            h.izrazi.insert("dokumentfakturiranjaid", "CAST(:dok AS uuid)");
            // ID and name are replaced together, the name read from the partner register, so they
            // cannot disagree. With no partner chosen both come from the source, and the bound
            // :partner value is skipped because the statement does not mention it.
            if (!z.poslovniPartnerID.isEmpty()) {
                h.izrazi.insert("poslovnipartnerid", "CAST(:partner AS uuid)");
                h.izrazi.insert("poslovnipartner",
                                "(SELECT Naziv1 FROM PoslovniPartneri WHERE ID = CAST(:partner AS uuid))");
            }
            h.izrazi.insert("valuta", "CAST(:valuta AS timestamp)");
            h.izrazi.insert("iznosukupnopotrazuje", "0");
            h.izrazi.insert("datumizdavanja", "CAST(:izdavanje AS timestamp)");
            h.izrazi.insert("fiskalnibroj", "CAST(:fbroj AS integer)");
            h.izrazi.insert("zakljucen", "0");
            // Audit columns are normally left to their defaults; giving them expressions makes the
            // copy carry the requesting user and time.
            h.izrazi.insert("inserttime", "CAST(:sada AS timestamp)");
            h.izrazi.insert("updatetime", "CAST(:sada AS timestamp)");
            h.izrazi.insert("insertuser", "CAST(:korisnik AS text)");
            h.izrazi.insert("updateuser", "CAST(:korisnik AS text)");
            // An issue date the fiscal step left invalid is stored as null.
            h.vrijednosti = {
                {"sada", sada},
                {"broj", broj},
                {"datum", QDateTime(z.datum, QTime(0, 0))},
                {"pj", documents::GuidParametar(z.poslovnaJedinicaID)},
                {"dok", documents::GuidParametar(z.dokumentID)},
                {"partner", documents::GuidParametar(z.poslovniPartnerID)},
                {"valuta", QDateTime(valuta, QTime(0, 0))},
                {"izdavanje", f.DatumIzdavanja.isValid() ? QVariant(f.DatumIzdavanja) : QVariant()},
                {"fbroj", f.FiskalniBroj},
                {"korisnik", z.korisnik}};
            id = KopirajZaglavlje(conn_, z.izvorID, h);
        } catch (const std::exception& e) {
            throw std::runtime_error(
                ("Greška, dokument nije kopiran.\r\n" + QString::fromUtf8(e.what())).toStdString());
        }

        PravilaKopije s;
        // The name is taken afresh from the goods register, so a renamed article shows its present
        // name; an item without goods gets an empty one.
        s.izrazi.insert("robanaziv", "ISNULL(r.Naziv, '')");
        s.izrazi.insert("inserttime", "CAST(:sada AS timestamp)");
        s.izrazi.insert("updatetime", "CAST(:sada AS timestamp)");
        s.izrazi.insert("insertuser", "CAST(:korisnik AS text)");
        s.izrazi.insert("updateuser", "CAST(:korisnik AS text)");
        s.vrijednosti = {{"sada", sada}, {"korisnik", z.korisnik}};
        // Crossing the changeover: amounts at the rate of the last day of the side left.
        const bool uEuro = izvorDatum < kPrelazakNaEuro && z.datum >= kPrelazakNaEuro;
        const bool uKune = izvorDatum >= kPrelazakNaEuro && z.datum < kPrelazakNaEuro;
        // At most one direction can hold. When both dates lie on the same side, no amount is
        // touched: 30.12.2022 to 2.1.2023 converts, 2.1.2023 to 5.1.2023 does not.
        if (uEuro || uKune) {
            const QDateTime dan(uEuro ? QDate(2022, 12, 31) : kPrelazakNaEuro, QTime(0, 0));
            // Trimmed because it is compared exactly and then written into the SQL text; only "/"
            // and "*" get that far.
            const QString oper = funkcije::OperatorPretvaranjaIskaza(conn_, true, dan).trimmed();
            const double tecaj = funkcije::TecajValuteIskaza(conn_, true, dan);
            const QStringList stupci = StupciTablice(conn_, "FakturiranjeStavke");
            auto pretvori = [&](const QStringList& koje, int decimale) {
                for (const QString& k : koje) {
                    const QString c = k.toLower();
                    if (!stupci.contains(c))
                        continue;
                    // Without a usable rate or operator, a non-zero amount becomes 0 rather than
                    // staying in the wrong currency. With "/" and 7.5345, 100 becomes 13.2723 at
                    // four decimals and 13.27 at two. The numeric cast is needed because
                    // PostgreSQL rounds to a number of decimals only for that type.
                    const QString izraz = (tecaj == 0 || (oper != "/" && oper != "*"))
                                              ? QStringLiteral("0")
                                              : "round(CAST(s." + c + " AS numeric) " + oper +
                                                    " CAST(:tecaj AS numeric), " + QString::number(decimale) +
                                                    ")";
                    // Zero and null pass through as they are, so an unset amount is not turned
                    // into 0.
                    s.izrazi.insert(c, "CASE WHEN ISNULL(s." + c + ", 0) = 0 THEN s." + c + " ELSE " + izraz +
                                           " END");
                }
            };
            pretvori(kNaCetiri, 4);
            pretvori(kNaDvije, 2);
            // One value serves every converted column; if the expressions fell back to 0, the
            // statement has no :tecaj and the value is ignored.
            s.vrijednosti.append({"tecaj", tecaj});
        }
        KopirajStavke(conn_, z.izvorID, id, s);
        // The header total follows the copied (and possibly converted) items.
        documents::PravilaZaglavljaProdaje(conn_).OsvjeziZaglavlje(id, z.radnaOrganizacijaID);
    });
    return id;
}

// The module name only selects a fixed condition and never enters the SQL. A name not listed here
// gives all kinds, including those without a class; any condition on k drops these, because their
// joined columns are null.
QString KopiranjeDokumenta::SqlVrsta(const QString& modul) {
    QString uvjet;
    if (modul == QStringLiteral("Skladišno poslovanje"))
        uvjet = QStringLiteral("k.Skladisno = 1");
    else if (modul == QStringLiteral("Prodaja") || modul == QStringLiteral("Recepcija"))
        uvjet = QStringLiteral("k.Prodaja = 1");
    else if (modul == QStringLiteral("Nabava"))
        uvjet = QStringLiteral("(k.Nabava = 1 OR k.Skladisno = 1)");
    else if (modul == QStringLiteral("Proizvodnja"))
        uvjet = QStringLiteral("k.Proizvodnja = 1");
    return QStringLiteral(
               "SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d LEFT JOIN FakturiranjeKlaseDokumenata "
               "k ON k.ID = d.KlasaID") +
           (uvjet.isEmpty() ? QString() : QStringLiteral(" WHERE ") + uvjet) +
           QStringLiteral(" ORDER BY d.Naziv");
}

} // namespace sales::dokumenti
