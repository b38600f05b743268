#include "pos/nakon/PromjenaNacinaPlacanja.h"

#include "fiskal/TKWF.h"
#include "framework/StatusKnjizenja.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/FiskalniRacun.h"
#include "funkcije/POSRacuniKonstante.h"
#include "funkcije/PonovniIspisRacuna.h"
#include "funkcije/PromjenaPlacanjaRacuna.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/StatusBlagajne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/Transakcija.h"

namespace pos::nakon {

namespace {

using funkcije::KljucLiteral;
using funkcije::KljucTekst;

struct StanjeRacuna {
    bool postoji = false;
    QDate izdan, dan; // the issue date and the till day the receipt belongs to
    double ukupno = 0, gotovina = 0, kartice = 0, cekovi = 0, ostalo = 0;
    QString zki, jir, kartica, pj, blagajna;
    QString statusDokumenta; // the posting status of the sales document the receipt is booked into
};

// The posting status of the receipt's sales document, for a query over POSBlagajnaZaglavlja z.
const char kStatusDokumenta[] =
    "(SELECT s.Oznaka FROM FakturiranjeZaglavlja f JOIN StatusiKnjizenja s ON s.ID = f.StatusKnjizenjaID "
    "WHERE f.ID = z.GeneriranFakturiranjeZaglavljaID)";

// A posted sales document keeps the payments its voucher was written from.
bool Proknjizen(const QString& oznaka) {
    return oznaka.trimmed().compare(QLatin1String("K"), Qt::CaseInsensitive) == 0;
}

QString ZabranaProknjizenog() {
    return QString::fromUtf8(kNeMozeteMijenjatiNacin) + "\r\n- " +
           framework::StatusiKnjizenja::ZabranaPromjene(QStringLiteral("K"));
}

StanjeRacuna procitaj(ado::TADOConnection& conn, const QString& id) {
    StanjeRacuna s;
    const QString l = KljucLiteral(id);
    if (l.isEmpty())
        return s;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT Datum, FisDatumVrijemeIzdavanja, ISNULL(FisIznosUkupno, 0) AS Ukupno, ISNULL(Gotovina, 0) AS "
        "Gotovina, ISNULL(Kartice, 0) AS Kartice, ISNULL(Cekovi, 0) AS Cekovi, ISNULL(Ostalo, 0) AS "
        "Ostalo, FisZastitniKodIzdavatelja, FisJIR, KarticaID, PoslovnaJedinicaID, "
        "POSBlagajnaBlagajnaID, " +
        QLatin1String(kStatusDokumenta) +
        " AS StatusDokumenta FROM POSBlagajnaZaglavlja z WHERE z.ID = " + l);
    q.Open();
    if (q.Eof())
        return s;
    s.postoji = true;
    if (!q.FieldByName("Datum").IsNull())
        s.dan = q.FieldByName("Datum").AsDateTime().date();
    if (!q.FieldByName("FisDatumVrijemeIzdavanja").IsNull())
        s.izdan = q.FieldByName("FisDatumVrijemeIzdavanja").AsDateTime().date();
    s.ukupno = q.FieldByName("Ukupno").AsFloat();
    s.gotovina = q.FieldByName("Gotovina").AsFloat();
    s.kartice = q.FieldByName("Kartice").AsFloat();
    s.cekovi = q.FieldByName("Cekovi").AsFloat();
    s.ostalo = q.FieldByName("Ostalo").AsFloat();
    s.zki = q.FieldByName("FisZastitniKodIzdavatelja").AsString().trimmed();
    s.jir = q.FieldByName("FisJIR").AsString().trimmed();
    s.kartica = KljucTekst(q.FieldByName("KarticaID").Value());
    s.pj = KljucTekst(q.FieldByName("PoslovnaJedinicaID").Value());
    s.blagajna = KljucTekst(q.FieldByName("POSBlagajnaBlagajnaID").Value());
    s.statusDokumenta = q.FieldByName("StatusDokumenta").AsString();
    return s;
}

QString slovo(NoviNacinPlacanja n) {
    switch (n) {
    case NoviNacinPlacanja::Gotovina:
        return QStringLiteral("G");
    case NoviNacinPlacanja::Kartica:
        return QStringLiteral("K");
    case NoviNacinPlacanja::Ostalo:
        break;
    }
    return QStringLiteral("O");
}

} // namespace

PromjenaNacinaPlacanja::PromjenaNacinaPlacanja(ado::TADOConnection& conn, fiskal::TKWF& kwf)
    : ispis([&conn](const QString& id) { funkcije::PonovoIspisiPOSRacun(conn, id, true); }), conn_(conn),
      kwf_(kwf) {}

IshodPromjene PromjenaNacinaPlacanja::PromijeniDanasnjiNacinPlacanja(const ZahtjevPromjeneNacina& z) {
    IshodPromjene ishod;
    const StanjeRacuna r = procitaj(conn_, z.RacunID);
    QString linije;
    if (!r.postoji)
        linije += QStringLiteral("\r\n- Ne postoje računi pod zadanim uvjetima.");
    else {
        if (r.izdan != QDate::currentDate())
            linije += "\r\n" + QString::fromUtf8(kSamoTekuciDatum);
        if (funkcije::POSRacunStorniran(conn_, z.RacunID))
            linije += "\r\n" + QString::fromUtf8(kStorniranRacun);
        if (r.ukupno < 0)
            linije += "\r\n" + QString::fromUtf8(kRacunJeStorno);
        if (r.ukupno == 0)
            linije += "\r\n" + QString::fromUtf8(kNemaIznosaZaUplatu);
        if (r.zki.isEmpty())
            linije += "\r\n" + QString::fromUtf8(kNemaZKI);
        // The tax administration changes only a receipt it knows; one kept for later fiscalization
        // is sent with the payment method it then has.
        else if (r.jir.isEmpty())
            linije += QStringLiteral("\r\n- Izabrani račun još nije fiskaliziran (nema JIR), pa se promjena "
                                     "načina plaćanja ne može prijaviti Poreznoj upravi.");
    }
    if (KljucLiteral(z.PoslovnaJedinicaID).isEmpty())
        linije += QStringLiteral("\r\n- Morate izabrati poslovnu jedinicu.");
    if (KljucLiteral(z.BlagajnaID).isEmpty())
        linije += QStringLiteral("\r\n- Morate izabrati POS blagajnu.");
    if (KljucLiteral(z.DokumentID).isEmpty())
        linije += QStringLiteral("\r\n- Morate izabrati dokument.");
    if (!linije.isEmpty()) {
        ishod.poruka = QString::fromUtf8(kNeMozeteMijenjatiNacin) + linije;
        return ishod;
    }
    // The day's sales document posted into the ledger (a posting run over today while the till
    // sells): its voucher holds the receipt's money as it was paid.
    if (Proknjizen(r.statusDokumenta)) {
        ishod.poruka = ZabranaProknjizenog();
        return ishod;
    }
    const QString nastavak = QStringLiteral(
        "Ne možete nastaviti sa promjenom podataka fiskaliziranog računa!\r\n\r\nPOS blagajna za "
        "izabranu poslovnu jedinicu\r\n");
    if (!funkcije::POSBlagajnaOtvorena(conn_, z.PoslovnaJedinicaID, z.BlagajnaID, z.DefaultPOSDatum)) {
        ishod.poruka = nastavak + "nije otvorena na datum " + z.DefaultPOSDatum.toString("dd.MM.yyyy.");
        return ishod;
    }
    // A receipt issued after midnight belongs to the till day before: once that day is closed,
    // its closing and its sales document hold the receipt's money as it was paid.
    const QString zakljucenDan = nastavak + "zaključena je na datum računa " + r.dan.toString("dd.MM.yyyy.");
    if (funkcije::POSBlagajnaZakljucena(conn_, r.pj, r.blagajna, r.dan)) {
        ishod.poruka = zakljucenDan;
        return ishod;
    }
    if (z.nacin == NoviNacinPlacanja::Kartica && KljucLiteral(z.KarticaID).isEmpty()) {
        ishod.poruka = QStringLiteral("Niste izabrali karticu za promjenu načina plaćanja.");
        return ishod;
    }
    if ((z.nacin == NoviNacinPlacanja::Gotovina && r.gotovina != 0) ||
        (z.nacin == NoviNacinPlacanja::Kartica && r.kartice != 0 &&
         KljucLiteral(r.kartica) == KljucLiteral(z.KarticaID))) {
        ishod.poruka = QString::fromUtf8(kIstiNacin);
        return ishod;
    }
    if (int(r.gotovina > 0) + int(r.kartice > 0) + int(r.ostalo > 0) >= 2) {
        ishod.poruka = QString::fromUtf8(kViseNacina);
        return ishod;
    }
    // The method before the change: the last of other, cheques, cards and cash that is above 0.
    QString prethodni;
    if (r.ostalo > 0)
        prethodni = "O";
    if (r.cekovi > 0)
        prethodni = "T";
    if (r.kartice > 0)
        prethodni = "K";
    if (r.gotovina > 0)
        prethodni = "G";
    if (prethodni.isEmpty()) {
        ishod.poruka = QString::fromUtf8(kNemaNacina);
        return ishod;
    }
    // A cheque receipt would carry its amount twice (cheques are not rewritten): refused.
    if (prethodni == "T") {
        ishod.poruka = QString::fromUtf8(kCekNeMijenja);
        return ishod;
    }
    const QString novi = slovo(z.nacin);

    // The tax administration first; nothing is written unless it approves.
    if (!funkcije::UcitajFiskalniCertifikatPJ(conn_, r.pj, kwf_))
        return ishod;
    if (!funkcije::FiskalizirajPromjenuPodatakaRacuna(conn_, kwf_, QStringLiteral("POSBlagajna"), z.RacunID,
                                                      {prethodni, novi, QString()}, false, false))
        return ishod;

    const QString id = KljucLiteral(z.RacunID);
    try {
        const QString odbijeno = prodaja::UTransakciji(conn_, [&]() -> QString {
            // The receipt's till day under the lock its closing takes, read again: a closing that
            // ran while the request was on its way holds the receipt's money as it was paid, and
            // one that starts now waits for this change.
            if (funkcije::ZakljucajDanPOSBlagajne(conn_, r.pj, r.blagajna, r.dan, false))
                return zakljucenDan;
            // A posting run of the document's entity writes its vouchers from the documents'
            // amounts under this lock: the change waits for a run that is posting now, and a run
            // that starts meanwhile reads the amounts as this change leaves them.
            conn_.ExecuteScalar(
                "SELECT pg_advisory_xact_lock(hashtextextended('fakturiranjefinancijsko|' || "
                "f.RadnaOrganizacijaID::text, 0)) FROM POSBlagajnaZaglavlja z JOIN FakturiranjeZaglavlja f "
                "ON f.ID = z.GeneriranFakturiranjeZaglavljaID WHERE z.ID = " +
                id);
            conn_.Execute("SELECT ID FROM POSBlagajnaZaglavlja WHERE ID = " + id + " FOR UPDATE");
            conn_.Execute("SELECT f.ID FROM POSBlagajnaZaglavlja z JOIN FakturiranjeZaglavlja f ON f.ID = "
                          "z.GeneriranFakturiranjeZaglavljaID WHERE z.ID = " +
                          id + " FOR UPDATE OF f");
            // The sales document's status as it stands at the write, read after its lock by a
            // statement of its own: a posting run may have posted it while the request was on its
            // way, and a locking read that waited for that run would not see the new status.
            if (Proknjizen(conn_
                               .ExecuteScalar("SELECT " + QLatin1String(kStatusDokumenta) +
                                              " FROM POSBlagajnaZaglavlja z WHERE z.ID = " + id)
                               .toString()))
                return ZabranaProknjizenog();
            // The receipt and its sales document change, and the change is recorded with what
            // was reported, by the database's one routine: the receipt's whole paid amount as it
            // stands under its row lock (another workstation may have changed its method while
            // the request was on its way) goes to the new method.
            funkcije::PromijeniNacinPlacanjaRacuna(conn_, z.RacunID, prethodni, novi,
                                                   z.nacin == NoviNacinPlacanja::Kartica ? z.KarticaID
                                                                                         : QString());
            return QString();
        });
        if (!odbijeno.isEmpty()) {
            ishod.poruka = odbijeno;
            return ishod;
        }
    } catch (const std::exception& e) {
        // The database's routine refused the change (the right, the receipt): its own message is
        // the answer; any other failure is a write that failed.
        ishod.poruka =
            funkcije::OdbilaRutinaPlacanja(e)
                ? funkcije::TekstGreske(e)
                : "Neuspjeli UPDATE POSBlagajnaZaglavlja. [Promjena podataka fiskaliziranom računu]\r\n\r\n" +
                      funkcije::TekstGreske(e);
        return ishod;
    }
    ishod.promijenjeno = true;
    ishod.poruka = QString::fromUtf8(kPromjenaNapravljena);
    // The change is made; a failed reprint is told with it and undoes nothing.
    try {
        if (ispis)
            ispis(z.RacunID);
    } catch (const std::exception& e) {
        ishod.poruka += "\r\n\r\n" + funkcije::TekstGreske(e);
    }
    return ishod;
}

} // namespace pos::nakon
