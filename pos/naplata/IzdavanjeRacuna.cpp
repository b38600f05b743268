/*
 * Turns the open sale of one position into a stored till receipt with its sales document, and then
 * fiscalizes it. UpisiZaglavljaStavke reads the position's header, chooses the receipt kind and
 * does the writing in a single transaction: number, receipt header, sales document, items, removal
 * from the working tables. Fiskaliziraj works on the outcome only after that commit, so a failure
 * there leaves the receipt issued. Izdaj runs the two in this order and passes one IshodIzdavanja
 * through both. Failures while writing come back as text in greske with the rest of the outcome
 * reset, so callers tell success by upisan.
 */
#include "pos/naplata/IzdavanjeRacuna.h"

#include "fiskal/TKWF.h"
#include "funkcije/Dokumenti.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/FiskalniRacun.h"
#include "funkcije/Numeracija.h"
#include "funkcije/PlatniTerminal.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/StatusBlagajne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/naplata/KnjizenjeRacuna.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "shell/CommonSql.h"

#include <QUuid>
#include <stdexcept>

namespace pos::naplata {

namespace {

using funkcije::DatumVrijemeLiteral;
using funkcije::KljucLiteral;
using funkcije::KljucTekst;

// A failure of the issue that is told in its own words.
class GreskaIzdavanjaRacuna : public std::runtime_error {
public:
    // Thrown for refusals that already have a message for the user. It derives from
    // std::runtime_error, so its handler must stand before the one for std::exception; otherwise
    // the message would get the general "not processed" text in front of it.
    explicit GreskaIzdavanjaRacuna(const QString& poruka)
        : std::runtime_error(poruka.toStdString()), poruka(poruka) {}
    // Keeps the message as a QString, so the handler can show it without converting it back from
    // the narrow text in what().
    QString poruka;
};

// to_regclass gives null for an unknown table instead of raising an error, so the test can be made
// without a failed statement. The name is lowercased because PostgreSQL folds unquoted identifiers
// to lower case, while the text given here is compared as folded.
bool postojiTempTablica(ado::TADOConnection& conn, const QString& tablica) {
    return !tablica.isEmpty() &&
           !conn.ExecuteScalar("SELECT to_regclass(" + rtl::QuotedStr(tablica.toLower()) + ")::text")
                .isNull();
}

// The header row of the position with what the issue needs of its till, unit and entity.
struct ZaglavljeIzdavanja {
    // Keys are held as text, and an empty string stands for a key that is not set; the choice of
    // document kind and the PotvrdiObradu value both test for that.
    QString ro, pj, blagajna, dokumentZaglavlja, kartica, partner, kontakt, mjestoTroska, fakturira;
    QString defDokument, defKredit, defNacinPlacanja, oznakaBlagajne, oznakaPJ, proizvodnja;
    QDateTime datum, izdavanje;
    // The payment split of the sale. A nonzero naDokument or kredit also decides the receipt kind,
    // and all but uplata enter the sum that the items are checked against.
    double gotovina = 0, cekovi = 0, kartice = 0, kredit = 0, ostalo = 0, odgoda = 0, naDokument = 0,
           uplata = 0;
    bool atributi = false;
};

ZaglavljeIzdavanja procitajZaglavljeIzdavanja(ado::TADOConnection& conn, const ZahtjevIzdavanja& z) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The joined columns get prefixed aliases because z.* already brings in the header's own
    // names. The LEFT JOINs let a header without a till, unit or entity still be read, so no row
    // means that the position has no header.
    q.SQL.SetText(
        "SELECT z.*, b.DefDokumentFakturiranjaID AS bDefDokument, b.DefDokumentNaKreditID AS bDefKredit, "
        "b.DefNaDokumentNacinPlacanjaID AS bNacinPlacanja, b.FiskalnaOznakaBlagajne AS bOznaka, "
        "pj.FiskalnaOznakaPJ AS pjOznaka, pj.ProizvodnjaDokumentZaduzenjaID AS pjProizvodnja, "
        "ISNULL(ro.POSUnosiStavkeAtributi, 0) AS roAtributi FROM " +
        z.tablice.Zaglavlja +
        " z LEFT JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID "
        "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "LEFT JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID "
        "WHERE z.Pozicija = CAST(:pozicija AS integer)");
    q.Parameters.ParamByName("pozicija").SetValue(z.pozicija);
    q.Open();
    if (q.Eof())
        throw GreskaIzdavanjaRacuna(QStringLiteral("Zaglavlje računa pozicije ") +
                                    QString::number(z.pozicija) + QStringLiteral(" ne postoji."));
    // Short readers for the three kinds of column: t for text, k for a key as text, n for a
    // number.
    auto t = [&](const char* f) { return q.FieldByName(f).AsString(); };
    auto k = [&](const char* f) { return KljucTekst(q.FieldByName(f).Value()); };
    auto n = [&](const char* f) { return q.FieldByName(f).AsFloat(); };
    ZaglavljeIzdavanja h;
    h.ro = k("RadnaOrganizacijaID");
    h.pj = k("PoslovnaJedinicaID");
    h.blagajna = k("PosBlagajnaBlagajnaID");
    h.dokumentZaglavlja = k("DokumentFakturiranjaID");
    h.kartica = k("KarticaID");
    h.partner = k("PoslovniPartnerID");
    h.kontakt = k("PoslovniPartnerKontaktID");
    h.mjestoTroska = k("MjestoTroskaID");
    h.fakturira = k("FakturiraID");
    h.defDokument = k("bDefDokument");
    h.defKredit = k("bDefKredit");
    h.defNacinPlacanja = k("bNacinPlacanja");
    h.oznakaBlagajne = t("bOznaka");
    h.oznakaPJ = t("pjOznaka");
    h.proizvodnja = k("pjProizvodnja");
    h.datum = q.FieldByName("Datum").AsDateTime();
    // A missing issue time stays an invalid QDateTime, so the booking can tell "not set" from a
    // real date.
    h.izdavanje = q.FieldByName("FisDatumVrijemeIzdavanja").IsNull()
                      ? QDateTime()
                      : q.FieldByName("FisDatumVrijemeIzdavanja").AsDateTime();
    h.gotovina = n("Gotovina");
    h.cekovi = n("Cekovi");
    h.kartice = n("Kartice");
    h.kredit = n("Kredit");
    h.ostalo = n("Ostalo");
    h.odgoda = n("Odgoda");
    h.naDokument = n("IznosNaDokument");
    h.uplata = n("Uplata");
    h.atributi = q.FieldByName("roAtributi").AsInteger() != 0;
    return h;
}

// The document kind's facts that decide how the receipt is written and fiscalized.
struct VrstaDokumentaIzdavanja {
    QString naziv, klasa;
    // For receipts on a document or on credit this flag alone decides whether they are fiscalized
    // at all.
    bool prateci = false;
    bool eRacun = false; // fiscalized as an e-invoice (FiskalizacijaF2)
};

// An empty or unknown ID gives the default value, with empty names and both flags off. A receipt
// on a document or on credit is then written without fiscalization, while an ordinary one is still
// fiscalized.
VrstaDokumentaIzdavanja procitajVrstuIzdavanja(ado::TADOConnection& conn, const QString& id) {
    VrstaDokumentaIzdavanja v;
    if (KljucLiteral(id).isEmpty())
        return v;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT d.Naziv, k.Naziv AS KlasaNaziv, ISNULL(d.FiskalizirajKaoPrateciDokument, 0) AS Prateci, "
        "ISNULL(d.FiskalizacijaF2, 0) AS ERacun "
        "FROM FakturiranjeDokumenti d LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
        "WHERE d.ID = " +
        KljucLiteral(id));
    q.Open();
    if (!q.Eof()) {
        v.naziv = q.FieldByName("Naziv").AsString().trimmed();
        v.klasa = q.FieldByName("KlasaNaziv").AsString().trimmed();
        v.prateci = q.FieldByName("Prateci").AsInteger() != 0;
        v.eRacun = q.FieldByName("ERacun").AsInteger() != 0;
    }
    return v;
}

} // namespace

IzdavanjeRacuna::IzdavanjeRacuna(ado::TADOConnection& conn) : conn_(conn) {}

// The observer is optional. "upisan" is reported inside the transaction, where an exception from
// the observer rolls the whole receipt back; "potvrđen" is reported after the commit and outside
// the try blocks, when the receipt can no longer be undone.
void IzdavanjeRacuna::javi(const QString& korak, const QString& id) const {
    if (promatrac)
        promatrac(korak, id);
}

// Everything that can be read or refused without a lock is done before BeginTrans, which keeps the
// time under the day and counter locks short. Inside the transaction any exception rolls back all
// the writes, and the outer handlers turn it into the text of the outcome.
IshodIzdavanja IzdavanjeRacuna::UpisiZaglavljaStavke(const ZahtjevIzdavanja& z) {
    IshodIzdavanja ishod;
    const QString poz = QString::number(z.pozicija);
    // Limits the count to the part of the table being issued. Position 12 with sequence 3 gives "
    // WHERE Pozicija = 12 AND Slijed = 3"; without a sequence all items of the position count. The
    // statement that moves the items repeats the same condition with parameters, and the two must
    // stay alike.
    const QString uvjetStavki =
        " WHERE Pozicija = " + poz + (z.slijed ? " AND Slijed = " + QString::number(*z.slijed) : QString());
    try {
        const ZaglavljeIzdavanja h = procitajZaglavljeIzdavanja(conn_, z);
        // The receipt kind, its document kind, and whether and how it is fiscalized.
        VrstaDokumentaIzdavanja vrsta;
        // The amount on a document is tested before credit, so a sale with 50 on a document and 20
        // on credit is a receipt on a document and takes the header's document kind. The credit
        // kind comes from the till's settings instead.
        if (h.naDokument != 0) {
            ishod.vrsta = VrstaRacuna::NaDokument;
            ishod.DokumentID = h.dokumentZaglavlja;
            vrsta = procitajVrstuIzdavanja(conn_, ishod.DokumentID);
            // One flag sets both values: such a receipt is fiscalized only as an accompanying
            // document, which also means that it needs a second number below.
            ishod.fiskalizira = ishod.prateci = vrsta.prateci;
        } else if (h.kredit != 0) {
            ishod.vrsta = VrstaRacuna::Kredit;
            ishod.DokumentID = h.defKredit;
            vrsta = procitajVrstuIzdavanja(conn_, ishod.DokumentID);
            ishod.fiskalizira = ishod.prateci = vrsta.prateci;
        } else {
            // A till without its own receipt kind issues under the kind of the header.
            ishod.DokumentID = h.defDokument.isEmpty() ? h.dokumentZaglavlja : h.defDokument;
            vrsta = procitajVrstuIzdavanja(conn_, ishod.DokumentID);
            // An ordinary receipt is fiscalized whatever its document kind says, and prateci keeps
            // its default.
            ishod.fiskalizira = true;
        }
        ishod.PoslovnaJedinicaID = h.pj;
        ishod.Datum = h.datum;
        const QString statusZ = funkcije::DajIDStatusaKnjizenja(conn_, QStringLiteral("Z"));
        // The serial number and attribute tables are optional. Naming a missing table would make
        // the whole item statement fail, so their parts are added only after this test.
        const bool serijski = postojiTempTablica(conn_, z.tablice.StavkeSerijskiBrojevi);
        const bool atributi = h.atributi && postojiTempTablica(conn_, z.tablice.StavkeAtributi);
        // Card kind: the one the terminal named, else the header's.
        QString kartica = h.kartica;
        if (z.epayPosTerminal && !KljucLiteral(z.PaymentPosID).isEmpty()) {
            const QString emva =
                conn_
                    .ExecuteScalar("SELECT EMVANaziv FROM POSBlagajnaZaglavljaPaymentPOS WHERE ID = " +
                                   KljucLiteral(z.PaymentPosID))
                    .toString()
                    .trimmed();
            // For a terminal payment the header's card kind is not used as a fallback: if the
            // stored transaction has no card name, the receipt gets no card kind.
            kartica = emva.isEmpty() ? QString() : funkcije::DohvatiIliDodajKarticu(conn_, emva, true);
        }
        const int stavki =
            conn_.ExecuteScalar("SELECT COUNT(*) FROM " + z.tablice.Stavke + uvjetStavki).toInt();
        // An empty sale is refused here, before a transaction is opened or a receipt number is
        // asked for.
        if (stavki == 0)
            throw GreskaIzdavanjaRacuna(QString::fromUtf8(kRacunNijeKorektan));

        // The key is made in the program rather than by the database, because the header, the
        // sales document, the card transaction, the items and the observer all need it.
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString idL = KljucLiteral(id);
        conn_.BeginTrans();
        try {
            // The day must be open, under the lock its closing takes: a closing that runs now
            // either ends before this check or waits for this receipt.
            if (funkcije::ZakljucajDanPOSBlagajne(conn_, h.pj, h.blagajna, h.datum.date(), false))
                throw GreskaIzdavanjaRacuna(QString::fromUtf8(kDanBlagajneZakljucen));
            // Numbers under their counters' locks, held to the end of this transaction.
            ishod.Broj =
                funkcije::BrojIzdanogRacunaBlagajne(conn_, h.ro, ishod.DokumentID, h.pj, h.blagajna, h.datum);
            if (ishod.Broj < 1)
                throw GreskaIzdavanjaRacuna(QString::fromUtf8(kNemaBrojaRacuna));
            // This holds SQL text, not a value: either the word NULL or the digits of the number,
            // placed unquoted into the INSERT below.
            QString brojPrateceg = QStringLiteral("NULL"), oznakaPrateceg;
            if (ishod.prateci) {
                const int b =
                    funkcije::DajSljedeciBrojPratecegDokumenta(conn_, h.ro, h.pj, h.blagajna, h.datum);
                if (b <= 0)
                    throw GreskaIzdavanjaRacuna(QString::fromUtf8(kNemaBrojaPratecegDokumenta));
                brojPrateceg = QString::number(b);
                // Number, unit mark and till mark: number 17 in unit "PP1" at till "2" gives
                // "17-PP1-2". The receipt row stores only the 17, and the full mark goes to the
                // sales document.
                oznakaPrateceg = QString::number(b) + "-" + h.oznakaPJ + "-" + h.oznakaBlagajne;
            }
            // An offer is stored with 0 as its amount on a document. The working header keeps the
            // real amount, which is what the later sum check compares with the items.
            const bool ponuda =
                ishod.vrsta == VrstaRacuna::NaDokument && vrsta.naziv == QLatin1String("Ponude");
            // The header is copied inside the database from the working table, with only the
            // decided values put in from here. 'NEDODIJELJEN' marks a receipt that is to be
            // fiscalized but has no protective code yet, and Fiskaliziraj treats it like an empty
            // code; NULL means that no fiscalization is intended. PotvrdiObradu is 1 when the unit
            // has no production document, and NULL when it has one.
            conn_.Execute(
                "INSERT INTO POSBlagajnaZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "PosBlagajnaBlagajnaID, "
                "DokumentFakturiranjaID, Datum, Broj, BrojNarudzbe, BrojPratecegDokumenta, "
                "PoslovniPartnerID, "
                "PoslovniPartnerKontaktID, MjestoTroskaID, StorniranoZaglavljeID, FakturiraID, "
                "PosBlagajnaSmjenaID, "
                "StatusKnjizenjaID, Opis, Napomena, Popust1, Popust2, Gotovina, Cekovi, Kartice, Kredit, "
                "Ostalo, "
                "Odgoda, GeneriranFakturiranjeZaglavljaID, KarticaID, Uplata, IznosUkupnoPotrazuje, "
                "IznosNaDokument, "
                "FisIznosUkupno, FisDatumVrijemeIzdavanja, FisOznakaNaknadneDostave, FisOznakaParagonRacuna, "
                "FisZastitniKodIzdavatelja, Opis1, Opis2, Opis3, Opis4, Opis5, Opis6, PotvrdiZapis, "
                "PotvrdiObradu, "
                "Pozicija, FitoPotrebnaPrijavaProdaje) SELECT " +
                idL + ", z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, z.PosBlagajnaBlagajnaID, " +
                prodaja::KljucIliNull(ishod.DokumentID) + ", z.Datum, " + QString::number(ishod.Broj) + ", " +
                QString::number(z.brojNarudzbe) + ", " + brojPrateceg +
                ", z.PoslovniPartnerID, z.PoslovniPartnerKontaktID, z.MjestoTroskaID, "
                "z.StorniranoZaglavljeID, "
                "z.FakturiraID, z.PosBlagajnaSmjenaID, " +
                prodaja::KljucIliNull(statusZ) +
                ", z.Opis, z.Napomena, z.Popust1, z.Popust2, z.Gotovina, z.Cekovi, z.Kartice, z.Kredit, "
                "z.Ostalo, "
                "z.Odgoda, NULL, " +
                prodaja::KljucIliNull(kartica) + ", z.Uplata, z.IznosUkupnoPotrazuje, " +
                (ponuda ? QStringLiteral("0") : QStringLiteral("z.IznosNaDokument")) +
                ", z.FisIznosUkupno, z.FisDatumVrijemeIzdavanja, CASE WHEN z.FisOznakaNaknadneDostave = 1 "
                "THEN 1 "
                "ELSE 0 END, z.FisOznakaParagonRacuna, " +
                (ishod.fiskalizira ? QStringLiteral("'NEDODIJELJEN'") : QStringLiteral("NULL")) +
                ", z.Opis1, z.Opis2, z.Opis3, z.Opis4, z.Opis5, z.Opis6, 1, " +
                (h.proizvodnja.isEmpty() ? QStringLiteral("1") : QStringLiteral("NULL")) + ", z.Pozicija, " +
                (z.fitoPotrebnaPrijavaProdaje ? QStringLiteral("1") : QStringLiteral("NULL")) + " FROM " +
                z.tablice.Zaglavlja + " z WHERE z.Pozicija = " + poz);

            // The sales document, and the receipt pointing to it.
            RacunZaKnjizenje r;
            r.RadnaOrganizacijaID = h.ro;
            r.PoslovnaJedinicaID = h.pj;
            r.DokumentID = ishod.DokumentID;
            r.POSZaglavljeID = id;
            r.Datum = h.datum;
            // Receipts on a document and on credit are marked as separate for the booking;
            // ordinary ones are not.
            r.zaseban = ishod.vrsta != VrstaRacuna::Obicni;
            r.OznakaPratecegDokumenta = oznakaPrateceg;
            r.StatusKnjizenjaID = statusZ;
            r.MjestoTroskaID = h.mjestoTroska;
            r.PoslovniPartnerID = h.partner;
            r.PoslovniPartnerKontaktID = h.kontakt;
            r.klasaRacuni = ishod.vrsta == VrstaRacuna::NaDokument && vrsta.klasa == QStringLiteral("Računi");
            r.NacinPlacanjaID = h.defNacinPlacanja;
            r.FakturiraID = h.fakturira;
            r.FisDatumVrijemeIzdavanja = h.izdavanje;
            r.Gotovina = h.gotovina;
            r.Cekovi = h.cekovi;
            r.Kartice = h.kartice;
            r.Kredit = h.kredit;
            r.Odgoda = h.odgoda;
            r.Ostalo = h.ostalo;
            r.Uplata = h.uplata;
            // The booking works on the same connection, so its writes belong to this transaction
            // and disappear with the receipt if a later step fails.
            KnjizenjeRacuna knjizenje(conn_);
            ishod.FakturiranjeZaglavljeID = knjizenje.KnjiziZaglavlje(r);
            // The receipt and the sales document refer to each other. The receipt was inserted
            // with NULL here because the document's key did not exist yet; the document was given
            // the receipt's key when it was booked.
            conn_.Execute("UPDATE POSBlagajnaZaglavlja SET GeneriranFakturiranjeZaglavljaID = " +
                          KljucLiteral(ishod.FakturiranjeZaglavljeID) + " WHERE ID = " + idL);
            // The card transaction pays this receipt only when it was approved for the receipt's
            // card amount and pays no other receipt yet; else nothing is written.
            if (!KljucLiteral(z.PaymentPosID).isEmpty() && z.epayPosTerminal && h.kartice != 0 &&
                conn_.Execute("UPDATE POSBlagajnaZaglavljaPaymentPOS SET POSBlagajnaZaglavljaID = " + idL +
                              " WHERE ID = " + KljucLiteral(z.PaymentPosID) +
                              " AND POSBlagajnaZaglavljaID = '00000000-0000-0000-0000-000000000000'"
                              " AND StatusTransakcije = 1 AND coalesce(Status, '') NOT IN ('REVERSED', "
                              "'REVERSAL', 'NEISPRAVAN ODGOVOR') AND abs(abs(IznosTransakcije) - abs(" +
                              shell::BrojZaSQL(QString::number(h.kartice, 'f', 4).replace('.', ',')) +
                              ")) < 0.005") != 1)
                throw GreskaIzdavanjaRacuna(QString::fromUtf8(kKarticnaTransakcijaNeOdgovara));

            // The items in line order with their serial numbers and attributes, in one statement
            // that also takes them off the position: a line a waiter's device writes onto the
            // table meanwhile is either on this receipt or stays for the next one, never lost.
            const bool tempAtributi = postojiTempTablica(conn_, z.tablice.StavkeAtributi);
            // (The position, the sequence and the receipt's key as values: one text for every
            // receipt of the till, which the connection keeps prepared.)
            QString upit =
                "WITH d AS (DELETE FROM " + z.tablice.Stavke +
                " WHERE Pozicija = CAST(:pozicija AS integer)" +
                (z.slijed ? QStringLiteral(" AND Slijed = CAST(:slijed AS integer)") : QString()) +
                " RETURNING *), s AS (SELECT gen_random_uuid() AS NoviID, row_number() OVER (ORDER BY "
                "RedniBroj, InsertTime) AS Rb, d.* FROM d), i AS (INSERT INTO POSBlagajnaStavke (ID, "
                "ZaglavljeID, RedniBroj, NamjenaID, RobaID, "
                "RobaNaziv, Opis, "
                "Napomena, IzlaznaKolicina, IzlaznaCijena, IzlazniIznos, IzlazniRabatPosto, "
                "IzlazniRabatCijena, "
                "IzlazniRabatIznos, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, "
                "PorezNaPotrosnjuID, "
                "PorezNaPotrosnjuPosto, PovratnaNaknadaCijena, PovratnaNaknadaIznos, IzlaznaCijenaCjenik, "
                "IzlaznaOsnovnaCijena, IzlaznaCijenaCjenikSPDVom, IzlaznaOsnovnaCijenaSPDVom, "
                "GeneriranFakturiranjeStavkeID, PopustPostoNaStavku, Popust1PostoNaRacun, "
                "Popust2PostoNaRacun) "
                "SELECT s.NoviID, CAST(:id AS uuid), s.Rb, s.NamjenaID, s.RobaID, r.Naziv, s.Opis, "
                "s.Napomena, s.IzlaznaKolicina, "
                "s.IzlaznaCijena, "
                "s.IzlazniIznos, s.IzlazniRabatPosto, s.IzlazniRabatCijena, s.IzlazniRabatIznos, "
                "s.PorezNaDodanuVrijednostID, s.PorezNaDodanuVrijednostPosto, s.PorezNaPotrosnjuID, "
                "s.PorezNaPotrosnjuPosto, s.PovratnaNaknadaCijena, s.PovratnaNaknadaIznos, "
                "s.IzlaznaCijenaCjenik, "
                "s.IzlaznaOsnovnaCijena, s.IzlaznaCijenaCjenikSPDVom, s.IzlaznaOsnovnaCijenaSPDVom, "
                "s.GeneriranFakturiranjeStavkeID, s.PopustPostoNaStavku, s.Popust1PostoNaRacun, "
                "s.Popust2PostoNaRacun FROM s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID)";
            // In s each taken line has its old ID and its NoviID, so the serial numbers are found
            // by the old key and written under the new one. Lines are also renumbered: 2, 5 and 7
            // become 1, 2 and 3.
            if (serijski)
                upit += ", sb AS (INSERT INTO POSBlagajnaStavkeSerijskiBrojevi (StavkaID, SerijskiBroj, "
                        "Kolicina, Opis) "
                        "SELECT s.NoviID, x.SerijskiBroj, x.Kolicina, x.Opis FROM s JOIN " +
                        z.tablice.StavkeSerijskiBrojevi + " x ON x.StavkaID = s.ID)";
            // Attributes are copied only when the entity uses them, and those with a zero or
            // missing quantity are left out.
            if (atributi)
                upit +=
                    ", a AS (INSERT INTO POSBlagajnaStavkeAtributi (StavkaID, AtributID, AtributStavkaID, "
                    "Kolicina, Opis) SELECT s.NoviID, x.AtributID, x.AtributStavkaID, x.Kolicina, x.Opis "
                    "FROM s "
                    "JOIN " +
                    z.tablice.StavkeAtributi + " x ON x.StavkaID = s.ID WHERE ISNULL(x.Kolicina, 0) <> 0)";
            // The copy above and this delete can share a statement because PostgreSQL runs all
            // parts of a WITH on the same snapshot: the copy still reads the rows that this part
            // removes.
            if (serijski)
                upit += ", dsb AS (DELETE FROM " + z.tablice.StavkeSerijskiBrojevi +
                        " x USING d WHERE x.StavkaID = d.ID)";
            // This depends on the table alone, not on the entity's setting, so attributes that
            // were not copied are removed too and none stay behind for lines that are gone.
            if (tempAtributi)
                upit += ", da AS (DELETE FROM " + z.tablice.StavkeAtributi +
                        " x USING d WHERE x.StavkaID = d.ID)";
            // The items written must still add up to the payment taken: a line added after the
            // payment dialog's checks (a waiter's order while the card is on the terminal) would be
            // on the receipt without being paid.
            ado::TADOQuery prijenos;
            prijenos.SetConnection(&conn_);
            // Both sums are rounded to two decimals before they are compared. Items of 10.00 and
            // 5.50 against 10.00 in cash and 5.50 by card give 15.50 on each side and Slaze = 1; a
            // further line of 2.00 makes the items 17.50 and Slaze = 0. The items are summed from
            // the rows just deleted, so exactly the lines moved are checked. A missing header
            // makes its side NULL, which also gives 0.
            prijenos.SQL.SetText(upit +
                                 " SELECT CASE WHEN (SELECT round(ISNULL(sum(ISNULL(IzlazniIznos, 0)), "
                                 "0)::numeric, 2) "
                                 "FROM d) = (SELECT round((ISNULL(Gotovina, 0) + ISNULL(Cekovi, 0) + "
                                 "ISNULL(Kartice, 0) + ISNULL(Kredit, 0) + ISNULL(Ostalo, 0) + "
                                 "ISNULL(Odgoda, 0) + ISNULL(IznosNaDokument, 0))::numeric, 2) FROM " +
                                 z.tablice.Zaglavlja +
                                 " WHERE Pozicija = CAST(:pozicija AS integer)) THEN 1 ELSE 0 END AS Slaze");
            prijenos.Parameters.ParamByName("pozicija").SetValue(z.pozicija);
            // The :slijed placeholder is in the text only when a sequence was given, so it may be
            // set only then.
            if (z.slijed)
                prijenos.Parameters.ParamByName("slijed").SetValue(*z.slijed);
            prijenos.Parameters.ParamByName("id").SetValue(id);
            // Opening the query does the whole move. PostgreSQL carries out the inserting and
            // deleting parts of a WITH completely even though the final SELECT reads only from d.
            prijenos.Open();
            const bool zbrojSeSlaze = prijenos.FieldByName("Slaze").AsInteger() == 1;
            prijenos.Close();
            // The lines have already been moved at this point; the exception rolls that back, and
            // they are on the position again.
            if (!zbrojSeSlaze)
                throw GreskaIzdavanjaRacuna(QString::fromUtf8(kStavkePromijenjene));

            QString upozorenja;
            // Runs after the move, when the receipt's items are in place, and needs the document
            // key from KnjiziZaglavlje. Its warnings do not stop the issue, so a stored receipt
            // can come back with upisan set and greske not empty.
            knjizenje.KnjiziStavke(r, ishod.FakturiranjeZaglavljeID, upozorenja);
            ishod.greske += upozorenja;

            // The position's header goes with its last items.
            conn_.Execute("DELETE FROM " + z.tablice.Zaglavlja + " WHERE Pozicija = " + poz +
                          " AND NOT EXISTS (SELECT 1 FROM " + z.tablice.Stavke + " WHERE Pozicija = " + poz +
                          ")");

            javi(QStringLiteral("upisan"), id);
            conn_.CommitTrans();
        } catch (...) {
            // The failure may come from the commit itself, with no transaction open any more, so
            // the state is checked before rolling back.
            if (conn_.InTransaction())
                conn_.RollbackTrans();
            throw;
        }
        // These fields are filled only after the commit, so a ZaglavljeID in the outcome belongs
        // to a receipt that is really stored.
        ishod.ZaglavljeID = id;
        ishod.NazivDokumenta = vrsta.naziv;
        // All four conditions are needed: a receipt on a document, of the class "Računi", whose
        // kind is marked for e-invoicing, and with a sales document to send.
        ishod.eRacun = ishod.vrsta == VrstaRacuna::NaDokument && vrsta.klasa == QStringLiteral("Računi") &&
                       vrsta.eRacun && !KljucLiteral(ishod.FakturiranjeZaglavljeID).isEmpty();
        ishod.upisan = true;
    } catch (const GreskaIzdavanjaRacuna& e) {
        // The outcome is replaced as a whole because it may already hold a number and a document
        // key that the rollback has made void.
        ishod = IshodIzdavanja{};
        ishod.greske = e.poruka;
        return ishod;
    } catch (const std::exception& e) {
        // Other exceptions, such as database errors, get the general sentence in front, since
        // their own text does not say what happened to the receipt.
        ishod = IshodIzdavanja{};
        ishod.greske = QString::fromUtf8(kRacunNijeObraden) + funkcije::TekstGreske(e) + "\r\n\r\n";
        return ishod;
    }
    javi(QStringLiteral("potvrđen"), ishod.ZaglavljeID);
    return ishod;
}

// Adds its messages to the outcome instead of throwing for standard exceptions, and leaves upisan
// alone, because the receipt is already committed. A receipt that was not stored, or whose kind is
// not fiscalized, is passed over.
void IzdavanjeRacuna::Fiskaliziraj(IshodIzdavanja& ishod, fiskal::TKWF& kwf, bool kasnije) {
    if (!ishod.upisan || !ishod.fiskalizira)
        return;
    if (!funkcije::UcitajFiskalniCertifikatPJ(conn_, ishod.PoslovnaJedinicaID, kwf))
        return;
    // Without the unit's certificate the request cannot be signed: it is not sent, and the
    // receipt, its protective code stored, waits for the subsequent fiscalization (the
    // payment dialog says so once, in its mode line), with no error box for every receipt.
    const bool odgodi =
        kasnije || !funkcije::FiskalniCertifikatPJDostupan(conn_, ishod.PoslovnaJedinicaID, kwf);
    const QString id = ishod.ZaglavljeID;
    try {
        ishod.imaJIR =
            funkcije::FiskalizirajRacun(conn_, kwf, QStringLiteral("POSBlagajna"), id, odgodi, odgodi);
        // Only an accompanying document has its fiscal data copied to the sales document, and only
        // once imaJIR says the receipt was confirmed.
        if (ishod.imaJIR && ishod.prateci)
            funkcije::PrepisiFiskalnePodatkeURacun(conn_, id, ishod.FakturiranjeZaglavljeID);
    } catch (const std::exception& e) {
        // The receipt stays issued; the subsequent fiscalization takes it.
        ishod.greske += funkcije::TekstGreske(e) + "\r\n";
    }
    // The code is read back from the receipt rather than taken from the call above, so the check
    // also holds after an exception: a receipt whose code was stored before the sending failed
    // gets no second message.
    const QString zki =
        conn_
            .ExecuteScalar("SELECT FisZastitniKodIzdavatelja FROM POSBlagajnaZaglavlja WHERE ID = " +
                           KljucLiteral(id))
            .toString()
            .trimmed();
    // Both an empty code and the marker written at insertion mean that none was formed.
    if (zki.isEmpty() || zki == QLatin1String("NEDODIJELJEN"))
        ishod.greske += QString::fromUtf8(kNijeFormiranZKI);
}

// The second step can be called without a test here: after a failed write it sees upisan unset and
// returns at once, leaving the message in greske as it is.
IshodIzdavanja IzdavanjeRacuna::Izdaj(const ZahtjevIzdavanja& z, fiskal::TKWF& kwf, bool kasnije) {
    IshodIzdavanja ishod = UpisiZaglavljaStavke(z);
    Fiskaliziraj(ishod, kwf, kasnije);
    return ishod;
}

} // namespace pos::naplata
