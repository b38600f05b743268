/*
 * Builds the data of the room board from the database: a day becomes a window of whole weeks, one
 * SQL statement returns the rooms with their stays, and a single pass over the ordered rows turns
 * them into a room list and a bar list linked by index. The same window condition serves the board
 * and the check for guests missing at eVisitor, so both judge a stay by one rule. Small helpers
 * choose a bar's colour and pack its locating data into a text that is split again later. Nothing
 * here writes to the database.
 */
#include "reception/Planer.h"

#include "reception/Rezervacije.h"

#include "framework/TDBColorBox.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QStringList>

namespace reception {

namespace {

// Midnight is shown as a bare date: 2 May 2024 at 00:00 gives "02.05.2024.", at 14:30 it gives
// "02.05.2024. 14:30:00". An invalid moment gives an empty text, so it can be joined into a
// description untested.
QString datumTekst(const QDateTime& d) {
    if (!d.isValid())
        return {};
    return d.time() == QTime(0, 0) ? d.date().toString(QStringLiteral("dd.MM.yyyy."))
                                   : d.toString(QStringLiteral("dd.MM.yyyy. HH:mm:ss"));
}

// The condition of a row whose stay meets the window (both bounds inclusive).
const QString kUProzoru =
    QStringLiteral("(k.SmjestajOdDatuma::date BETWEEN :pocetak AND :kraj OR k.SmjestajDoDatuma::date BETWEEN "
                   ":pocetak AND :kraj"
                   " OR (:pocetak BETWEEN k.SmjestajOdDatuma::date AND k.SmjestajDoDatuma::date"
                   "     AND :kraj BETWEEN k.SmjestajOdDatuma::date AND k.SmjestajDoDatuma::date))");

} // namespace

// dayOfWeek runs from 1 (Monday) to 7 (Sunday), so a Wednesday moves 1 - 3 = -2 days to its
// Monday. The window has 7 + 7 + 28 = 42 days whichever weekday is given.
ProzorPlanera ProzorOkoDana(const QDate& dan) {
    const QDate ponedjeljak = dan.addDays(1 - dan.dayOfWeek());
    const QDate nedjelja = ponedjeljak.addDays(6);
    return {ponedjeljak.addDays(-BrDanaPrijeTjedna), nedjelja.addDays(BrDanaPosljeTjedna)};
}

// The order must match ProcitajLociranje, which reads by position: room 0, guest 1, reservation 2,
// key 3. The closing semicolon yields an empty fifth part that is ignored there.
QString StavkaPlanera::PodaciZaLociranje() const {
    return Soba + QLatin1Char(';') + OrganizacijskaJedinica + QLatin1Char(';') + Rezervacija +
           QLatin1Char(';') + ID + QLatin1Char(';');
}

// The first match wins: grey when every duty is done, then the reservation's own colour if its
// text can be read, then a light amber while the stay covers the present moment and light blue
// otherwise. A finished stay is therefore grey even when it has a colour of its own.
QColor StavkaPlanera::Boja() const {
    if (napravljeneSuSveObaveze)
        return QColor(0x80, 0x80, 0x80);
    // The separate test for blank text keeps an empty colour from counting as a chosen one,
    // whatever the conversion returns for it.
    if (const auto b = framework::BojaIzTeksta(boja.trimmed()); b && !boja.trimmed().isEmpty())
        return *b;
    return stanjeSobe ? QColor(0xFF, 0xE0, 0x9E) : QColor(0xA6, 0xCA, 0xF0);
}

// Positions past the end read as empty, so a short or empty hint gives empty fields and no access
// out of range.
Lociranje ProcitajLociranje(const QString& hint) {
    const QStringList d = hint.split(QLatin1Char(';'));
    const auto polje = [&d](int i) { return i < d.size() ? d[i].trimmed() : QString(); };
    return {polje(0), polje(1), polje(2), polje(3)};
}

// The filters choose rooms, not bars: a room passes when one of its rows meets all the conditions,
// and then its other stays in the window come along. With today's arrivals switched on, a room
// whose guest arrives today also shows the stay booked for next week.
PodaciPlanera UcitajPlaner(ado::TADOConnection& conn, const ProzorPlanera& prozor,
                           const FilterPlanera& filter, const QDate& danas) {
    QStringList uvjeti{QStringLiteral("p.SmjestajnaJedinica = 1")};
    if (!filter.statusID.trimmed().isEmpty())
        uvjeti << QStringLiteral("p.PoslovniPartneriStatusiID = CAST(:status AS uuid)");
    // Both switches together mean arrivals or departures, hence the OR; two separate conditions
    // joined by AND would leave only stays that begin and end today.
    if (filter.danasnjiDolasci && filter.danasnjiOdlasci)
        uvjeti << QStringLiteral("(k.SmjestajOdDatuma = :danas OR k.SmjestajDoDatuma = :danas)");
    else if (filter.danasnjiDolasci)
        uvjeti << QStringLiteral("k.SmjestajOdDatuma = :danas");
    else if (filter.danasnjiOdlasci)
        uvjeti << QStringLiteral("k.SmjestajDoDatuma = :danas");
    if (filter.samoPromet)
        uvjeti << QStringLiteral("k.PoslovniPartnerID IS NOT NULL AND k.SmjestajOdDatuma IS NOT NULL AND "
                                 "k.SmjestajDoDatuma IS NOT NULL AND ") +
                      kUProzoru;
    // The rooms with a row that passes the filters, and every stay of theirs that meets the
    // window, in one statement; a room without stays in the window comes with one empty row.
    const QString sql =
        QStringLiteral(
            "WITH sobe AS (SELECT k.PoslovniPartnerID AS ID, coalesce(p.Naziv1, '') AS Soba,"
            " coalesce(s.Oznaka, '') AS OznakaStatusa"
            " FROM PoslovniPartneriKontakti k LEFT JOIN PoslovniPartneri p ON p.ID = k.PoslovniPartnerID"
            " LEFT JOIN PoslovniPartneriStatusi s ON s.ID = p.PoslovniPartneriStatusiID WHERE ") +
        uvjeti.join(QStringLiteral(" AND ")) +
        QStringLiteral(
            " GROUP BY k.PoslovniPartnerID, p.Naziv1, s.Oznaka)"
            " SELECT CAST(so.ID AS text) AS SobaID, so.Soba, so.OznakaStatusa,"
            " CAST(k.ID AS text) AS PoslovniPartneriKontaktiID, k.OrganizacijskaJedinica, k.RecepcijaOpis,"
            " k.SmjestajOdDatuma, k.SmjestajDoDatuma, k.Rezervacija, k.BrojOsoba, coalesce(k.Prijavljen, 0) "
            "AS Prijavljen,"
            " k.BoravakOdDatuma, coalesce(k.Odjavljen, 0) AS Odjavljen, CAST(k.eVisitorID AS text) AS "
            "eVisitorID,"
            " k.eVisitorDatumVrijemePrijave, k.InsertUser, k.InsertTime, k.UpdateUser, k.RezervacijeBoja,"
            " CAST(k.RacunSmjestajStavkaID AS text) AS RacunSmjestajStavkaID, z.Broj AS BrojRacuna,"
            " d.Oznaka AS OznakaDokumenta,"
            " CASE WHEN coalesce(k.Prijavljen, 0) = 1 AND k.RacunSmjestajStavkaID IS NOT NULL"
            "  AND k.RacunPristojbaStavkaID IS NOT NULL AND k.eVisitorID IS NOT NULL THEN 1 ELSE 0 END"
            "  AS NapravljeneSuSveObaveze,"
            " CASE WHEN localtimestamp BETWEEN k.SmjestajOdDatuma AND k.SmjestajDoDatuma THEN 1 ELSE 0 END "
            "AS StanjeSobe"
            " FROM sobe so"
            " LEFT JOIN PoslovniPartneriKontakti k ON k.PoslovniPartnerID = so.ID"
            "  AND coalesce(k.PostotakZaCjenuSmjestaja, 0) > 0 AND k.SmjestajOdDatuma IS NOT NULL AND ") +
        kUProzoru +
        QStringLiteral(" LEFT JOIN FakturiranjeStavke fs ON fs.ID = k.RacunSmjestajStavkaID"
                       " LEFT JOIN FakturiranjeZaglavlja z ON z.ID = fs.ZaglavljeID"
                       " LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
                       " ORDER BY so.Soba, so.ID, k.SmjestajOdDatuma, k.InsertTime, k.ID");
    // In the statement above, the window and the share of the price are tested in the join's ON
    // part. In WHERE they would drop the rooms that have no fitting stay. A row with a share of 0,
    // which DaljnjaPrijava gives to further guests, gets no bar.
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName(QStringLiteral("pocetak")).SetValue(prozor.pocetak);
    q.Parameters.ParamByName(QStringLiteral("kraj")).SetValue(prozor.kraj);
    // The parameter is in the text only if its condition was added, so the binding repeats the
    // test that added it; the same goes for :danas.
    if (!filter.statusID.trimmed().isEmpty())
        q.Parameters.ParamByName(QStringLiteral("status")).SetValue(filter.statusID.trimmed());
    if (filter.danasnjiDolasci || filter.danasnjiOdlasci)
        q.Parameters.ParamByName(QStringLiteral("danas")).SetValue(danas.startOfDay());
    q.Open();

    PodaciPlanera p;
    QString zadnja;
    // The fields are looked up once; their values follow the cursor.
    const auto f = [&q](const char* ime) -> const ado::TField& { return q.FieldByName(QLatin1String(ime)); };
    const ado::TField &fSobaID = f("SobaID"), &fSoba = f("Soba"), &fStatus = f("OznakaStatusa"),
                      &fID = f("PoslovniPartneriKontaktiID"), &fGost = f("OrganizacijskaJedinica"),
                      &fOpis = f("RecepcijaOpis"), &fOd = f("SmjestajOdDatuma"), &fDo = f("SmjestajDoDatuma"),
                      &fRezervacija = f("Rezervacija"), &fOsobe = f("BrojOsoba"),
                      &fPrijavljen = f("Prijavljen"), &fBoravakOd = f("BoravakOdDatuma"),
                      &fOdjavljen = f("Odjavljen"), &fEVisitor = f("eVisitorID"),
                      &fEVisitorPrijava = f("eVisitorDatumVrijemePrijave"), &fUnio = f("InsertUser"),
                      &fUneseno = f("InsertTime"), &fMijenjao = f("UpdateUser"),
                      &fBoja = f("RezervacijeBoja"), &fRacun = f("RacunSmjestajStavkaID"),
                      &fBrojRacuna = f("BrojRacuna"), &fOznakaDokumenta = f("OznakaDokumenta"),
                      &fObaveze = f("NapravljeneSuSveObaveze"), &fStanje = f("StanjeSobe");
    // The row's texts go into the bar's simple HTML escaped.
    const auto h = [](const ado::TField& polje) { return polje.AsString().toHtmlEscaped(); };
    // Rows of one room are adjacent because the statement sorts by room name and then by key.
    // Without that order a room would be listed more than once.
    for (q.First(); !q.Eof(); q.Next()) {
        const QString sobaID = fSobaID.AsString();
        // The key decides, not the name, so two rooms with the same name stay apart. The test for
        // an empty list lets the first row open a room whatever its key reads as.
        if (p.sobe.isEmpty() || sobaID != zadnja) {
            p.sobe.append({sobaID, fSoba.AsString(), fStatus.AsString()});
            zadnja = sobaID;
        }
        // The empty row of a room without stays: the room is already listed and there is no bar to
        // make.
        if (fID.IsNull())
            continue;
        StavkaPlanera st;
        st.ID = fID.AsString();
        st.Soba = p.sobe.last().Soba;
        st.OrganizacijskaJedinica = fGost.AsString();
        st.Rezervacija = fRezervacija.AsString();
        st.od = fOd.AsDate();
        st.do_ = fDo.AsDate();
        // Index of the bar's room in p.sobe, 0 for the first; it holds only while that list keeps
        // its order.
        st.pozicija = static_cast<int>(p.sobe.size()) - 1;
        st.boja = fBoja.AsString();
        st.stanjeSobe = fStanje.AsInteger() == 1;
        st.napravljeneSuSveObaveze = fObaveze.AsInteger() == 1;
        st.naslov = st.OrganizacijskaJedinica;
        QString opis = h(fOpis) + QStringLiteral("<br><br>Rezervacija: ") + st.Rezervacija.toHtmlEscaped() +
                       QStringLiteral(" Broj osoba: ") + fOsobe.AsString() + QLatin1Char(' ') + h(fUnio) +
                       QLatin1Char(' ') + datumTekst(fUneseno.AsDateTime()) + QLatin1Char(' ');
        if (fPrijavljen.AsInteger() == 1)
            opis += QStringLiteral("<br>Prijava: DA - ") + h(fMijenjao) + QLatin1Char(' ') +
                    datumTekst(fBoravakOd.AsDateTime());
        if (!fEVisitor.IsNull())
            opis += QStringLiteral("<br>eVisitor: ") + datumTekst(fEVisitorPrijava.AsDateTime());
        if (fOdjavljen.AsInteger() == 1)
            opis += QStringLiteral("<br>Odjava: DA ");
        if (!fRacun.IsNull())
            opis += QStringLiteral("<br>") + h(fOznakaDokumenta) + QStringLiteral(" br. ") +
                    fBrojRacuna.AsString();
        st.opis = opis;
        p.stavke.append(st);
    }
    return p;
}

// Unlike the board, this does not ask for a share of the price above 0, so further guests of a
// room, who have no bar, are listed too.
QString ProvjeraGostiKojiSuPrijavljeniANisuPrijavljeniNaEVisitor(ado::TADOConnection& conn,
                                                                 const QDate& period_pocetak,
                                                                 const QDate& period_kraj) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT k.ImeIPrezime, p.Naziv1 FROM PoslovniPartneriKontakti k"
                                 " LEFT JOIN PoslovniPartneri p ON p.ID = k.PoslovniPartnerID"
                                 " WHERE coalesce(k.Prijavljen, 0) = 1 AND k.eVisitorID IS NULL"
                                 " AND k.SmjestajOdDatuma IS NOT NULL AND ") +
                  kUProzoru + QStringLiteral(" ORDER BY p.Naziv1, k.ImeIPrezime"));
    q.Parameters.ParamByName(QStringLiteral("pocetak")).SetValue(period_pocetak);
    q.Parameters.ParamByName(QStringLiteral("kraj")).SetValue(period_kraj);
    q.Open();
    QStringList redovi;
    for (q.First(); !q.Eof(); q.Next())
        redovi << q.FieldByName(QStringLiteral("ImeIPrezime")).AsString() + QStringLiteral(" | ") +
                      q.FieldByName(QStringLiteral("Naziv1")).AsString();
    return redovi.join(kCRLF).trimmed();
}

// The query starts from the register of rooms, not from the stays as the board does; that is how a
// room without a single row is found.
QString SobeIzvanPlanera(ado::TADOConnection& conn) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT coalesce(p.Naziv1, '') AS Soba, EXISTS (SELECT 1 FROM "
                       "PoslovniPartneriKontakti k WHERE k.PoslovniPartnerID = p.ID) AS Ima"
                       " FROM PoslovniPartneri p WHERE p.SmjestajnaJedinica = 1 ORDER BY p.Naziv1"));
    q.Open();
    QStringList bez;
    // Counted apart from bez, since an empty bez alone cannot tell a register without rooms from
    // one where every room has a row.
    int sobe = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        ++sobe;
        if (!q.FieldByName(QStringLiteral("Ima")).AsBoolean())
            bez << q.FieldByName(QStringLiteral("Soba")).AsString();
    }
    if (sobe == 0)
        return QStringLiteral("Nema nijedne smještajne jedinice: sobu upišite u \"Poslovni partneri\" i na "
                              "stranici \"Statusi\" označite \"Smještajna jedinica:\".");
    if (bez.isEmpty())
        return {};
    // At most 12 names are written out and the rest are counted: 15 rooms give 12 names and " i
    // još 3", exactly 12 get no addition. The number in brackets stays the full 15.
    constexpr int kNajvise = 12;
    QString popis = bez.mid(0, kNajvise).join(QStringLiteral(", "));
    if (bez.size() > kNajvise)
        popis += QStringLiteral(" i još %1").arg(bez.size() - kNajvise);
    // The names go in last, so a percent marker inside a room's name is not replaced by a later
    // value.
    return QStringLiteral("Soba se prikazuje na planeru od svoje prve rezervacije. Bez rezervacije (%1): %2. "
                          "Prvu rezervaciju sobe upišite u \"Recepcija uvid\" gumbom \"Nova rezervacija\".")
        .arg(bez.size())
        .arg(popis);
}

} // namespace reception
