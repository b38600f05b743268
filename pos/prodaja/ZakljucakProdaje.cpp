/*
 * Decides whether a till receipt may be closed, stores its total, and clears its rows once it is
 * issued. The checks hand back an empty framework::Odbijanje when they pass and a text for the
 * cashier when they refuse. The optional position held by the object steers the rest: with one,
 * the SQL is narrowed to that position through uvjet(), without one it works on the whole tables.
 * The free functions supply the goods row and the settings that ProvjeraZaliha works with. The
 * total has to be stored before NakonIzdavanja, which removes the rows it is summed from.
 */
#include "pos/prodaja/ZakljucakProdaje.h"

#include "framework/Upit.h"
#include "funkcije/PrekinutiRacuni.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/Transakcija.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <exception>
#include <stdexcept>

namespace pos::prodaja {

// Stock comes from a sub-select, so goods without stock rows still return a row, with 0. With
// godina 2025, 5 pieces booked in 2025 and 3 in 2024, Stanje is 5, or 8 when the entity has
// RobnoStanjeIZaPrethodnuGodinu set.
std::optional<RobaZaStavku> RobaZaZalihe(ado::TADOConnection& veza, const QString& ro, const QString& robaID,
                                         int godina) {
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText(
        "SELECT r.Naziv, r.Oznaka, r.KataloskaOznaka, jm.Oznaka AS Mjera, ISNULL(r.Usluga, 0) AS Usluga, "
        "ISNULL(r.Proizvod, 0) AS Proizvod, ISNULL(r.Poluproizvod, 0) AS Poluproizvod, "
        "ISNULL(r.IzvedenaRoba, "
        "0) AS IzvedenaRoba, ISNULL(r.DozvoljeniOdlazakUMinus, 0) AS DozvoljeniOdlazakUMinus, "
        "(SELECT ISNULL(SUM(s.Stanje), 0) FROM FakturiranjeStanje s WHERE s.RobaID = r.ID AND "
        "s.RadnaOrganizacijaID = " +
        KljucIliNull(ro) + " AND (s.Godina = " + QString::number(godina) +
        " OR (s.Godina = " + QString::number(godina - 1) +
        " AND EXISTS (SELECT 1 FROM RadneOrganizacije o WHERE o.ID = " + KljucIliNull(ro) +
        " AND ISNULL(o.RobnoStanjeIZaPrethodnuGodinu, 0) <> 0)))) AS Stanje FROM FakturiranjeRoba r "
        "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID WHERE r.ID = " +
        KljucIliNull(robaID));
    q.Open();
    // The unit of measure is left-joined, so a missing unit does not lead here; only a missing
    // goods row does.
    if (q.Eof())
        return std::nullopt;
    RobaZaStavku r;
    // The ID is the caller's own text, not one read back, so it keeps the caller's spelling.
    r.ID = robaID;
    r.Naziv = q.FieldByName("Naziv").AsString();
    r.Oznaka = q.FieldByName("Oznaka").AsString();
    r.KataloskaOznaka = q.FieldByName("KataloskaOznaka").AsString();
    r.JedinicaMjere = q.FieldByName("Mjera").AsString();
    r.Usluga = q.FieldByName("Usluga").AsInteger() != 0;
    r.Proizvod = q.FieldByName("Proizvod").AsInteger() != 0;
    r.Poluproizvod = q.FieldByName("Poluproizvod").AsInteger() != 0;
    r.IzvedenaRoba = q.FieldByName("IzvedenaRoba").AsInteger() != 0;
    r.DozvoljeniOdlazakUMinus = q.FieldByName("DozvoljeniOdlazakUMinus").AsInteger() != 0;
    r.Stanje = q.FieldByName("Stanje").AsFloat();
    return r;
}

// Anything but 1 leaves the check on, so a null setting or a missing entity row, both read as 0,
// still has the stock tested.
bool KontrolaOdlaskaUMinus(ado::TADOConnection& conn, const QString& radnaOrganizacijaID) {
    return conn.ExecuteScalar("SELECT ISNULL(RobnoNeProvjeravajOdlazakRobeUMinus, 0) FROM RadneOrganizacije "
                              "WHERE ID = " +
                              KljucIliNull(radnaOrganizacijaID))
               .toInt() != 1;
}

// MAX without grouping gives one row even when the user has none in Postavke, and COALESCE turns
// that null into 0. With rows holding 0 and 1 the result is 1 and the warning is off.
bool NeUpozoriNaMinus(ado::TADOConnection& conn) {
    return conn.ExecuteScalar(
                   "SELECT COALESCE(MAX(p.RobnoNeUpozoriNaMinus), 0) FROM Postavke p WHERE p.UserID = " +
                   QString::number(framework::UidKorisnika(conn)))
               .toInt() == 1;
}

// Works purely by the prefix: ProvjeraZaliha puts kZakljucakMinus before a stock refusal, while
// its failed read starts with other words. Text placed ahead of the message by a caller would
// break the recognition.
bool JeOdlazakUMinus(const QString& poruka) {
    return poruka.startsWith(QString::fromUtf8(kZakljucakMinus));
}

// Only a reference to the connection is kept, so the connection must outlive this object.
ZakljucakProdaje::ZakljucakProdaje(ado::TADOConnection& conn, NaziviTempTablica tablice,
                                   std::optional<int> pozicija)
    : conn_(conn), t_(std::move(tablice)), pozicija_(pozicija) {
    // The names are joined into the SQL text as identifiers, so they are tested once here, before
    // a method can use them. The test reads t_ because the argument has already been moved from.
    if (!funkcije::JeNazivTempTablice(t_.Zaglavlja) || !funkcije::JeNazivTempTablice(t_.Stavke))
        throw std::invalid_argument("ZakljucakProdaje: not a till receipt set");
}

// Tests whether a position is present, not its value, so position 0 filters too. Position 7 gives
// " WHERE Pozicija = 7" with its leading space; callers that add a condition must know whether a
// WHERE is already there.
QString ZakljucakProdaje::uvjet() const {
    return pozicija_ ? " WHERE Pozicija = " + QString::number(*pozicija_) : QString();
}

framework::Odbijanje ZakljucakProdaje::ProvjeraGodine(const QDate& datumRacuna, const QDate& danas) {
    // Only the years count: 31.12.2025 against 01.01.2026 is refused, 01.01. against 31.12. of one
    // year passes. A receipt dated in a later year is refused as well.
    if (datumRacuna.year() == danas.year())
        return {};
    return {
        QStringLiteral(
            "Došlo je do ulaska u novu kalendarsku godinu\r\npa nije moguće zaključiti račun iz prethodne "
            "godine!\r\n\r\nPrvo poništite sve nezaključene račune i zatim\r\nzaključite blagajnu za tekući "
            "radni dan "
            "(31.12.)\r\n\r\nNakon toga možete nastaviti rad u novoj godini.\r\n\r\nPOZOR:\r\n   Ako "
            "blagajnu "
            "otvorite u "
            "novoj godini odmah iza ponoći\r\n   a isti taj dan radite i kasnije, npr. i drugu smjenu,\r\n   "
            "tada na kraju "
            "ove smjene ne zaključujete blagajnu!"),
        {}};
}

// Compares the number of stored items with the number on the screen. If the screen shows 3 and
// another till has removed one, n is 2 and the cashier must choose the position again. An emptied
// position is refused even when the screen shows 0 items.
framework::Odbijanje ZakljucakProdaje::ProvjeraPozicije(int prikazanihStavki, std::optional<int> slijed) {
    if (!pozicija_)
        return {};
    // uvjet() cannot be empty here, as a missing position has already returned, so the course
    // condition may start with AND.
    const int n = slijed ? conn_
                               .ExecuteScalar("SELECT COUNT(*) FROM " + t_.Stavke + uvjet() +
                                              " AND Slijed = " + QString::number(*slijed))
                               .toInt()
                         : funkcije::BrojStavakaNaPoziciji(conn_, t_.Stavke, *pozicija_);
    if (n >= 1 && n == prikazanihStavki)
        return {};
    return {"Podaci na poziciji " + QString::number(*pozicija_) + " su promijenjeni." + "\r\n" +
                "Ponovo izaberite poziciju.",
            {}};
}

framework::Odbijanje
ZakljucakProdaje::ProvjeraZaliha(const std::function<std::optional<RobaZaStavku>(const QString&)>& roba,
                                 const UvjetiBlagajne& u) {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // Grouping joins repeated goods: two lines of 3 and 4 are tested as 7, which matters when the
    // stock is 5 and either line alone would fit. A null quantity counts as 0.
    q.SQL.SetText("SELECT RobaID, SUM(ISNULL(IzlaznaKolicina, 0)) AS IzlaznaKolicina FROM " + t_.Stavke +
                  uvjet() + " GROUP BY RobaID");
    try {
        // Opened before the settings are looked at, so a failed read refuses the closing even
        // where stock is not checked.
        q.Open();
    } catch (const std::exception& e) {
        const QString poruka = ado::messageOf(e);
        const auto* db = dynamic_cast<const ado::EDatabaseError*>(&e);
        // A lost connection is recognised by the error category or, for errors that lack it, by
        // the Croatian or English wording in the message. Otherwise razlog stays empty and leaves
        // a blank line in the text.
        const QString razlog = (db && db->category() == ado::ErrorCategory::Connection) ||
                                       poruka.contains("Opća mrežna pogreška", Qt::CaseInsensitive) ||
                                       poruka.contains("General network error", Qt::CaseInsensitive)
                                   ? QStringLiteral("Došlo je do problema u mreži.")
                                   : QString();
        return {"Nije uspio dohvat podataka.\r\n" + razlog + "\r\n" +
                    "Zatvorite POS i ponovo pokrenite Welmo." + "\r\n\r\n" + poruka,
                {}};
    }
    // Without the check (the entity's or the user's setting) no goods row is read.
    if (!u.KontrolaOdlaskaUMinus || u.RobnoNeUpozoriNaMinus)
        return {};
    QString tekst;
    for (q.First(); !q.Eof(); q.Next()) {
        const std::optional<RobaZaStavku> r = roba(q.FieldByName("RobaID").AsString());
        if (!r)
            continue;
        // Formatted below with up to 15 significant digits and a decimal comma, without trailing
        // zeros: 2.5 shows as "2,5" and 12.0 as "12".
        const double kolicina = q.FieldByName("IzlaznaKolicina").AsFloat();
        if (ProvjeriOdlazakUMinus(*r, kolicina, u))
            tekst = "- " + r->Naziv +
                    ", stanje zaliha: " + QString::number(r->Stanje, 'g', 15).replace('.', ',') +
                    ", količina na računu: " + QString::number(kolicina, 'g', 15).replace('.', ',');
    }
    if (tekst.isEmpty())
        return {};
    return {QString::fromUtf8(kZakljucakMinus) + tekst, {}};
}

double ZakljucakProdaje::SpremiUkupanIznos(std::optional<int> slijed) {
    // Position 4 with course 2 gives " WHERE Pozicija = 4 AND Slijed = 2"; without a position it
    // becomes " WHERE Slijed = 2". This narrows the items alone: the header is still found by
    // position, so its total then holds the amount of that one course.
    const QString stavke = uvjet() + (slijed ? (uvjet().isEmpty() ? " WHERE" : " AND") +
                                                   QString(" Slijed = ") + QString::number(*slijed)
                                             : QString());
    // The parentheses let the sum stand as a value in the UPDATE. ISNULL makes a receipt without
    // items total 0 rather than null.
    const QString zbroj = "(SELECT ISNULL(SUM(IzlazniIznos), 0) FROM " + t_.Stavke + stavke + ")";
    // The header row gives the total back; without one the sum is read.
    const QVariant v =
        conn_.ExecuteScalar("UPDATE " + t_.Zaglavlja + " SET IznosUkupnoPotrazuje = " + zbroj +
                            ", FisIznosUkupno = " + zbroj + uvjet() + " RETURNING IznosUkupnoPotrazuje");
    // The sum is never null, so a null result means that no header row was updated.
    if (v.isNull() && pozicija_)
        throw ado::rowNotFoundError();
    // Without a position a missing header is tolerated. Dropping the first and last character
    // removes the parentheses, which leaves a plain SELECT to run alone.
    return v.isNull() ? conn_.ExecuteScalar(zbroj.mid(1, zbroj.size() - 2)).toDouble() : v.toDouble();
}

// Tells the row-not-found error thrown by SpremiUkupanIznos from other failures. Exceptions of
// other types fail the cast and get the general text.
QString ZakljucakProdaje::PorukaNeuspjelogUkupnogIznosa(const std::exception& e) {
    const QString greska = ado::messageOf(e);
    const auto* db = dynamic_cast<const ado::EDatabaseError*>(&e);
    if (db && db->category() == ado::ErrorCategory::RowNotFound)
        return "Došlo je do promjene podataka na tekućoj poziciji.\r\nMorate zatvoriti i ponovo otvoriti "
               "blagajnu.\r\n\r\nGreška pri ažuriranju qTempZaglavlja.IznosUkupnoPotrazuje:\r\n" +
               greska;
    return "Greška pri ažuriranju qTempZaglavlja.IznosUkupnoPotrazuje.\r\nMorate zatvoriti i ponovo otvoriti "
           "blagajnu.\r\n\r\n" +
           greska;
}

framework::Odbijanje ZakljucakProdaje::ProvjeraPrijaveDjelatnika(bool samoPrijavljenimDjelatnicima,
                                                                 const QStringList& prijavljeni) {
    if (!samoPrijavljenimDjelatnicima)
        return {};
    // Brings IDs to one spelling, so "{AB12}" and "ab12" are equal. It takes a copy because
    // remove() changes the string.
    const auto kljuc = [](QString id) { return id.remove('{').remove('}').trimmed().toLower(); };
    const QString fakturira =
        kljuc(conn_.ExecuteScalar("SELECT FakturiraID::text FROM " + t_.Zaglavlja + uvjet() + " LIMIT 1")
                  .toString());
    // The test for an empty clerk keeps a header without FakturiraID from matching an empty entry
    // in the list; such a receipt is refused.
    for (const QString& id : prijavljeni)
        if (!fakturira.isEmpty() && kljuc(id) == fakturira)
            return {};
    return {QStringLiteral("Djelatnik više nije prijavljen.\r\nPrebacite račun na aktivnog djelatnika."), {}};
}

QString ZakljucakProdaje::NakonIzdavanja(int oznakaBlagajne, const QString& DefDokumentFakturiranjaID,
                                         const QString& FakturiraID, const QString& FakturiraIME) {
    // The receipt is already issued at this point, so a failed clean-up of the position is not
    // reported and the result is empty either way.
    if (pozicija_) {
        try {
            // Both deletes share one transaction, so a header is not left behind without its
            // items.
            UTransakciji(conn_, [&] {
                conn_.Execute("DELETE FROM " + t_.Stavke + uvjet());
                return conn_.Execute("DELETE FROM " + t_.Zaglavlja + uvjet());
            });
        } catch (const std::exception&) {
            // The rows stay; the position is offered again.
        }
        return {};
    }
    // The message of the new header is held until the items have been emptied, and a failing
    // delete does not change it.
    const QString greska = InicirajNoviqTempZaglavlja(conn_, t_, oznakaBlagajne, true,
                                                      DefDokumentFakturiranjaID, FakturiraID, FakturiraIME);
    try {
        conn_.Execute("DELETE FROM " + t_.Stavke);
    } catch (const std::exception&) {
    }
    return greska;
}

QByteArray ZakljucakProdaje::OsvjezavanjeStola(int pozicija, const QString& poslovnaJedinicaNaziv,
                                               const QString& poslovnaJedinicaID) {
    QJsonObject o;
    // The table number is sent as text, so position 12 becomes "12" in quotes.
    o["stol"] = QString::number(pozicija);
    o["poslovna_jedinica"] = poslovnaJedinicaNaziv;
    // A GUID in braces has 38 characters; without them the 36 of the plain form remain, which is
    // also the upper limit here.
    o["poslovna_jedinica_id"] = QString(poslovnaJedinicaID).remove('{').remove('}').trimmed().left(36);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QString ZakljucakProdaje::PorukaNeuspjelogOsvjezavanjaStola(const QString& greska) {
    return "Greška pri slanju narudžbe u KWOrder aplikaciji\r\n\r\n" + greska;
}

// Local time at the start of the day, so 30.09.2026 itself already counts as past the deadline.
QDateTime ZakljucakProdaje::RokPotvrdeRadnogVremena() {
    return QDateTime(QDate(2026, 9, 30), QTime(0, 0));
}

// Reads the two dates of the unit, asks the service if one is missing, then reads both again and
// decides from the stored values. The texts collected on the way do not decide: a unit with its
// sending date stored may pass before the deadline even if the service gave no answer.
PrijavaPoslovnogProstora ZakljucakProdaje::ProvjeraPrijavePoslovnogProstora(
    ado::TADOConnection& conn, const QString& poslovnaJedinicaID, const QString& oib, const QDateTime& sada,
    bool welmoWebServisi, const std::function<OdgovorRadnogVremena(const ZahtjevRadnogVremena&)>& dohvati,
    bool noviZaslon) {
    const QString naslov = QStringLiteral("\r\n[Provjera prijave poslovnog prostora] \r\n");
    const QDateTime rok = RokPotvrdeRadnogVremena();
    const QString jedinica =
        " FROM FakturiranjePoslovneJedinice WHERE ID = " + KljucIliNull(poslovnaJedinicaID);
    // A null column and a missing unit both come out as empty text. The column name goes straight
    // into the SQL, so pass fixed names only.
    const auto stupac = [&](const QString& kolona) {
        return conn.ExecuteScalar("SELECT " + kolona + "::text" + jedinica).toString().trimmed();
    };
    PrijavaPoslovnogProstora r;
    QString slanje = stupac("FisDatumVrijemeSlanja");
    QString prijava = stupac("FisDatumVrijemePrijaveNovogRadnogVremena");
    if (slanje.isEmpty() || prijava.isEmpty()) {
        // Stays false when the unit has no premises mark or the answer holds no hours, which leads
        // to the "not found" text further down.
        bool pronadjeno = false;
        const QString oznaka = stupac("FiskalnaOznakaPJ");
        if (!oznaka.isEmpty()) {
            ZahtjevRadnogVremena z;
            // An OIB has 11 digits; anything after them is cut off.
            z.Oib = oib.left(11);
            z.OibOper = oib.left(11);
            z.OznPosPr = oznaka;
            z.VrstaRadnogVremena = QStringLiteral("SVE");
            z.pjID = poslovnaJedinicaID;
            const OdgovorRadnogVremena o = dohvati(z);
            // prazan is true by default, so an answer that the callback left untouched counts as
            // none.
            if (o.prazan) {
                r.greska += naslov + " Nije moguće dohvatiti podatke sa servisa.";
            } else if (!o.greske.isEmpty()) {
                // Blank error texts are skipped. If all of them are blank, greska stays empty and
                // the "not found" text is used instead.
                for (const QString& g : o.greske)
                    if (!g.trimmed().isEmpty())
                        r.greska += "\r\n" + g;
                if (!r.greska.trimmed().isEmpty() && welmoWebServisi)
                    r.obavijest = QString(r.greska).remove('\r').remove('\n');
            } else if (o.pronadjeno) {
                pronadjeno = true;
                // Written only when missing, so an earlier sending date is kept. This write is
                // what lets the second read below allow the unit.
                if (slanje.isEmpty())
                    conn.Execute(
                        "UPDATE FakturiranjePoslovneJedinice SET FisDatumVrijemeSlanja = LOCALTIMESTAMP"
                        " WHERE ID = " +
                        KljucIliNull(poslovnaJedinicaID));
                // Integer division gives whole days left: from 28.09.2026 at 12:00 there are
                // 129600 seconds, which is 1 day.
                const QString preostalo = rok.toString("dd.MM.yyyy.") + " " + "(Ostalo je još " +
                                          QString::number(sada.secsTo(rok) / 86400) +
                                          " dana za potvrdu ili unos prijave novog radnog vremena.)" + "\r\n";
                // The reminder needs all of these: hours found, confirmation still missing, and
                // the deadline not reached. Afterwards the refusal in zabrana takes its place.
                if (prijava.isEmpty() && sada < rok && noviZaslon)
                    r.porukaRadnogVremena =
                        "Potvrdite prijavljeno radno vrijeme.\r\n\r\nRadno vrijeme je potrebno "
                        "potvrditi kroz program najkasnije do " +
                        preostalo +
                        "Potvrda i unos novog radnog vremena radi se kroz module POS ili "
                        "Prodaja - Posebne obrade - Prijava radnog vremena. " +
                        "\r\n";
                else if (prijava.isEmpty() && sada < rok)
                    r.porukaRadnogVremena =
                        "U tablici desno prikazano je radno vrijeme koje je prijavljeno na Poreznoj "
                        "upravi.\r\n\r\nRadno vrijeme je potrebno provjeriti i potvrditi kroz program "
                        "najkasnije "
                        "do " +
                        rok.toString("dd.MM.yyyy.") + " " + "(Ostalo je još " +
                        QString::number(sada.secsTo(rok) / 86400) +
                        " dana za potvrdu ili unos prijave novog radnog vremena.)" + "\r\n" + "\r\n" +
                        "Potvrdu ovog radnog vremena ili unos novog radnog vremena radi ovlašteni djelatnik "
                        "kroz module POS ili Prodaja - Posebne obrade - Prijava radnog vremena. " +
                        "\r\n";
            }
        }
        // Added only when no other reason was recorded, so it does not follow a service error.
        if (r.greska.trimmed().isEmpty() && !pronadjeno)
            r.greska += naslov + "Nije pronađeno radno vrijeme.";
    }
    // Read again because the sending date may have been written above.
    slanje = stupac("FisDatumVrijemeSlanja");
    prijava = stupac("FisDatumVrijemePrijaveNovogRadnogVremena");
    r.dopusteno = !slanje.isEmpty();
    // With the sending date stored but no confirmation, 29.09.2026 at 23:59 is still allowed and
    // 30.09.2026 at 00:00 is refused.
    if (sada >= rok && (slanje.isEmpty() || prijava.isEmpty())) {
        r.zabrana = QStringLiteral(
            "Nije obavljena potvrda radnog vremena i dok se to ne napravi ne možete izdavati račune.");
        r.dopusteno = false;
    }
    return r;
}

} // namespace pos::prodaja
