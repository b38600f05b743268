#include "pos/izdokumenata/RacunIzDokumenata.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "funkcije/DopusteniPut.h"
#include "funkcije/Numeracija.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/Transakcija.h"
#include "shell/CommonSql.h"

#include <QUuid>
#include <optional>
#include <stdexcept>

using namespace pos::prodaja;

namespace pos::izdokumenata {

namespace {

// Columns of the table that a copy takes over: all but the key and the audit columns.
QStringList stupciZaKopiju(ado::TADOConnection& conn, const QString& tablica) {
    static const QStringList izuzeti = {"id",         "inserttime",   "insertuser",  "updatetime",
                                        "updateuser", "insertserver", "updateserver"};
    QStringList s;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT column_name FROM information_schema.columns WHERE table_schema = current_schema() AND "
        "table_name = " +
        rtl::QuotedStr(tablica.toLower()) + " AND is_generated = 'NEVER' ORDER BY ordinal_position");
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString c = q.Fields(0).AsString();
        if (!izuzeti.contains(c.toLower()))
            s << c;
    }
    return s;
}

std::optional<double> brojIzDokumenta(const ado::TField& f) {
    return f.IsNull() ? std::nullopt : std::optional<double>(f.AsFloat());
}

} // namespace

QList<DokumentZaRacun> DohvatiDokumenteZaRacun(ado::TADOConnection& conn, const UvjetiDokumenata& u) {
    QString sql =
        "SELECT f.ID, f.Datum, f.Broj, f.IznosUkupnoPotrazuje AS Ukupno, pp.Naziv1 AS Partner, "
        "(SELECT COALESCE(d.Izlazni, 0) FROM FakturiranjeDokumenti d WHERE d.ID = "
        "f.DokumentFakturiranjaID) AS Izlazni, f.Opis FROM FakturiranjeZaglavlja f "
        "LEFT JOIN FakturiranjeVeze v ON f.ID = v.NaTemeljuID OR f.ID = v.RacunID "
        "LEFT JOIN PoslovniPartneri pp ON pp.ID = f.PoslovniPartnerID WHERE f.RadnaOrganizacijaID = " +
        KljucIliNull(u.RadnaOrganizacijaID) +
        " AND f.DokumentFakturiranjaID = " + KljucIliNull(u.DokumentFakturiranjaID);
    if (!u.PoslovnaJedinicaID.isEmpty())
        sql += " AND f.PoslovnaJedinicaID = " + KljucIliNull(u.PoslovnaJedinicaID);
    if (u.OdDatuma.isValid() && u.DoDatuma.isValid() && u.OdDatuma <= u.DoDatuma)
        sql += " AND f.Datum >= " + shell::SQLDatum(u.OdDatuma, true) + " AND f.Datum < " +
               shell::SQLDatum(u.DoDatuma.addDays(1), true);
    if (!u.PoslovniPartnerID.isEmpty())
        sql += " AND f.PoslovniPartnerID = " + KljucIliNull(u.PoslovniPartnerID);
    if (u.samoOtvoreni)
        sql += " AND v.ID IS NULL";
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql + " ORDER BY f.Broj");
    q.Open();
    QList<DokumentZaRacun> l;
    for (q.First(); !q.Eof(); q.Next()) {
        DokumentZaRacun d;
        d.ID = q.FieldByName("ID").AsString();
        d.Datum = q.FieldByName("Datum").AsDateTime().date();
        d.Broj = q.FieldByName("Broj").AsInteger();
        d.Ukupno = q.FieldByName("Ukupno").AsFloat();
        d.PoslovniPartner = q.FieldByName("Partner").AsString();
        d.Izlazni = q.FieldByName("Izlazni").AsInteger() == 1;
        d.Opis = q.FieldByName("Opis").AsString();
        l.append(d);
    }
    return l;
}

QList<GotovaStavka> StavkeDokumentaZaRacun(ado::TADOConnection& conn, const QString& ZaglavljeID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT s.*, CASE WHEN n.PorezUCijeni = 1 THEN s.IzlaznaCijena WHEN COALESCE(s.IzlaznaKolicina, 0) = "
        "0 THEN 0 ELSE COALESCE(s.IzlazniIznos / s.IzlaznaKolicina, 0) END AS CijenaZaRacun FROM "
        "FakturiranjeStavke s LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID WHERE s.ZaglavljeID = " +
        KljucIliNull(ZaglavljeID) + " ORDER BY s.RedniBroj");
    q.Open();
    QList<GotovaStavka> l;
    for (q.First(); !q.Eof(); q.Next()) {
        GotovaStavka s;
        s.RobaID = q.FieldByName("RobaID").AsString();
        s.NamjenaID = q.FieldByName("NamjenaID").AsString();
        s.Napomena = q.FieldByName("Napomena").AsString();
        s.IzlaznaKolicina = q.FieldByName("IzlaznaKolicina").AsFloat();
        s.IzlaznaCijena = q.FieldByName("CijenaZaRacun").AsFloat();
        s.IzlazniIznos = q.FieldByName("IzlazniIznos").AsFloat();
        s.PorezNaDodanuVrijednostID = q.FieldByName("PorezNaDodanuVrijednostID").AsString();
        s.PorezNaDodanuVrijednostPosto = brojIzDokumenta(q.FieldByName("PorezNaDodanuVrijednostPosto"));
        s.PorezNaPotrosnjuID = q.FieldByName("PorezNaPotrosnjuID").AsString();
        s.PorezNaPotrosnjuPosto = brojIzDokumenta(q.FieldByName("PorezNaPotrosnjuPosto"));
        s.IzlaznaCijenaCjenik = brojIzDokumenta(q.FieldByName("IzlaznaCijenaCjenik"));
        s.IzlaznaOsnovnaCijena = brojIzDokumenta(q.FieldByName("IzlaznaOsnovnaCijena"));
        s.IzlaznaCijenaCjenikSPDVom = brojIzDokumenta(q.FieldByName("IzlaznaCijenaCjenikSPDVom"));
        s.IzlaznaOsnovnaCijenaSPDVom = brojIzDokumenta(q.FieldByName("IzlaznaOsnovnaCijenaSPDVom"));
        l.append(s);
    }
    return l;
}

RacunIzDokumenata::RacunIzDokumenata(ado::TADOConnection& conn, NaziviTempTablica tablice,
                                     UvjetiBlagajne uvjeti, int pozicija)
    : conn_(conn), t_(std::move(tablice)), uvjeti_(std::move(uvjeti)), pozicija_(pozicija) {}

QStringList RacunIzDokumenata::Prenesi(const QList<DokumentZaRacun>& oznaceni) {
    return UTransakciji(conn_, [&] {
        // The documents taken over become invoiced (no opening of a closed one) and their
        // stornos copy them whole, lines included: each storno opens this run's path for itself
        // as it is made.
        QStringList storna;
        // Every marked document held until the commit, all of them before anything is numbered
        // and in one order (by key), whatever order they were marked in: a workstation taking
        // over documents that overlap this run's waits for the whole run, and never holds one of
        // them while it waits for a counter this run holds (which ended in a deadlock).
        QStringList kljucevi;
        for (const DokumentZaRacun& d : oznaceni)
            kljucevi << KljucIliNull(d.ID);
        if (!kljucevi.isEmpty())
            conn_.Execute("SELECT ID FROM FakturiranjeZaglavlja WHERE ID IN (" + kljucevi.join(", ") +
                          ") ORDER BY ID FOR UPDATE");
        UpisStavke upis(conn_, t_, uvjeti_, pozicija_ > 0 ? std::optional<int>(pozicija_) : std::nullopt);
        for (const DokumentZaRacun& d : oznaceni) {
            // Its links as they stand now, under its lock: another workstation may have taken it
            // over since the list was read, and its storno is then made already.
            const bool bezVeze =
                conn_
                    .ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeVeze WHERE NaTemeljuID = " +
                                   KljucIliNull(d.ID) + " OR RacunID = " + KljucIliNull(d.ID))
                    .toInt() == 0;
            for (const GotovaStavka& s : StavkeDokumentaZaRacun(conn_, d.ID))
                upis.UpisiGotovuStavku(s);
            // The storno first, then the document and its storno invoiced: the database moves a
            // closed document on to invoiced only with the document made from it.
            if (d.Izlazni && bezVeze)
                storna << GenerirajDokStorno(d.ID);
            conn_.Execute(
                "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja WHERE "
                "Oznaka = 'F' LIMIT 1) WHERE ID = " +
                KljucIliNull(d.ID) +
                (d.Izlazni && bezVeze
                     ? " OR ID IN (SELECT RacunID FROM FakturiranjeVeze WHERE NaTemeljuID = " +
                           KljucIliNull(d.ID) + ")"
                     : QString()));
        }
        return storna;
    });
}

QString RacunIzDokumenata::GenerirajDokStorno(const QString& ZaglavljeID) {
    return UTransakciji(conn_, [&] {
        ado::TADOQuery izvor;
        izvor.SetConnection(&conn_);
        izvor.SQL.SetText(
            "SELECT f.RadnaOrganizacijaID, f.DokumentFakturiranjaID, f.PoslovnaJedinicaID, k.Naziv AS "
            "Klasa FROM FakturiranjeZaglavlja f LEFT JOIN FakturiranjeDokumenti d ON d.ID = "
            "f.DokumentFakturiranjaID LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE "
            "f.ID = " +
            KljucIliNull(ZaglavljeID));
        izvor.Open();
        const QString ro = izvor.FieldByName("RadnaOrganizacijaID").AsString();
        const QDate danas = QDate::currentDate();
        const int broj = funkcije::DajSljedeciBrojDokumenta(
            conn_, ro, izvor.FieldByName("DokumentFakturiranjaID").AsString(), QStringLiteral("Fakturiranje"),
            izvor.FieldByName("PoslovnaJedinicaID").AsString(), QDateTime(danas, QTime(0, 0)), {});
        // A storno the counter gave no number (a counter that did not answer in time, a document
        // without its unit) is not written: the whole transfer is undone.
        if (broj <= 0)
            throw std::runtime_error("Nije uspio dohvat broja storno dokumenta.");
        const QString klasa = izvor.FieldByName("Klasa").AsString();
        const bool racun =
            klasa == QStringLiteral("Računi") || klasa == QString::fromUtf8("Gotovinski računi");
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The storno is invoiced as its source: its lines go in on this run's path, opened for it.
        funkcije::OtvoriDopusteniPut(conn_, funkcije::DopusteniPut::RacunIzDokumenata, {id});
        // The storno is a document of its own: its issue time and fiscal number come from the
        // numbering rule of an open document, never from its source (two documents under one
        // fiscal number).
        fiskal::TFiskalnoZaglavlje fz;
        fz.PoslovnaJedinicaID = izvor.FieldByName("PoslovnaJedinicaID").AsString();
        fz.DokumentFakturiranjaID = izvor.FieldByName("DokumentFakturiranjaID").AsString();
        fz.Datum = danas;
        fz.Broj = broj;
        const QStringList zaglavlje = stupciZaKopiju(conn_, QStringLiteral("FakturiranjeZaglavlja"));
        fiskal::SpremiSFiskalnimBrojem(conn_, ro, &fz, false, [&](const fiskal::TFiskalnoZaglavlje& z) {
            // Every column copied, then the storno's own values over it.
            QStringList vrijednosti;
            for (const QString& c : zaglavlje) {
                const QString l = c.toLower();
                if (l == "datum")
                    vrijednosti << shell::SQLDatum(danas, true) + "::timestamp";
                else if (l == "broj")
                    vrijednosti << QString::number(broj);
                else if (l == "iznosukupnopotrazuje")
                    vrijednosti << "0";
                else if (l == "fisdatumvrijemeizdavanja" && racun)
                    vrijednosti << "localtimestamp";
                else if (l == "datumizdavanja")
                    vrijednosti << (z.DatumIzdavanja.isValid()
                                        ? rtl::QuotedStr(z.DatumIzdavanja.toString(Qt::ISODateWithMs)) +
                                              "::timestamp"
                                        : QStringLiteral("NULL"));
                else if (l == "fiskalnibroj")
                    vrijednosti << (z.FiskalniBroj.isNull() ? QStringLiteral("NULL")
                                                            : QString::number(z.FiskalniBroj.toInt()));
                else if (l == "zakljucen")
                    vrijednosti << (z.Zakljucen ? "1" : "0");
                else if (QStringList{"fiszastitnikodizdavatelja", "fiszastitnikodjebezpotpisa",
                                     "fisoznakanaknadnedostave", "fisoznakaparagonracuna", "fisjir",
                                     "fisiznosukupno", "fisspecificnanamjena"}
                             .contains(l))
                    vrijednosti << "NULL";
                else
                    vrijednosti << "f." + c;
            }
            conn_.Execute("INSERT INTO FakturiranjeZaglavlja (ID, " + zaglavlje.join(", ") + ") SELECT '" +
                          id + "', " + vrijednosti.join(", ") +
                          " FROM FakturiranjeZaglavlja f WHERE f.ID = " + KljucIliNull(ZaglavljeID));
        });
        conn_.Execute("INSERT INTO FakturiranjeVeze (ID, NaTemeljuID, RacunID) VALUES (gen_random_uuid(), " +
                      KljucIliNull(ZaglavljeID) + ", '" + id + "')");
        const QStringList stavke = stupciZaKopiju(conn_, QStringLiteral("FakturiranjeStavke"));
        QStringList sv;
        for (const QString& c : stavke) {
            const QString l = c.toLower();
            if (l == "zaglavljeid")
                sv << "'" + id + "'";
            else if (l == "robanaziv")
                sv << "COALESCE(r.Naziv, '')";
            else if (l == "izlaznakolicina" || l == "izlazniiznos")
                sv << "s." + c + " * -1";
            else
                sv << "s." + c;
        }
        conn_.Execute("INSERT INTO FakturiranjeStavke (ID, " + stavke.join(", ") +
                      ") SELECT gen_random_uuid(), " + sv.join(", ") +
                      " FROM FakturiranjeStavke s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE "
                      "s.ZaglavljeID = " +
                      KljucIliNull(ZaglavljeID) + " ORDER BY s.RedniBroj");
        return QString::number(broj);
    });
}

} // namespace pos::izdokumenata
