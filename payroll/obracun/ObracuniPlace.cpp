/*
 * Keeps the parameter records of one entity's payroll runs (PlacaObracunParametri) and answers
 * questions about the payrolls in them. A record comes from Novi or Ucitaj, is adjusted by
 * PromijeniGodinu, PromijeniMjesec and SatiMjeseca, and is written by Spremi, which does not call
 * Provjeri or PitanjeOznakeJOPPD itself, so the caller runs them first. An empty id marks a record
 * not yet in the database. The methods share the connection, the entity's key ro_ and the income
 * type's key placa_. Refusals come back as a framework::Odbijanje, empty when nothing stands in
 * the way, while the setters return false and leave the reason in greska_. The Upit methods return
 * SQL text and do not run it.
 */
#include "payroll/obracun/ObracuniPlace.h"

#include "framework/Upit.h"
#include "funkcije/DopusteniPut.h"
#include "funkcije/PlaceDatumi.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Upiti.h"
#include "payroll/parametri/Pravila.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QUuid>
#include <optional>

namespace payroll::obracun {

namespace {

// The number as the database takes it; NULL for an empty or wrong text.
QString Decimalni(const QString& tekst) {
    // The text is parsed and printed anew, so what reaches the SQL is a number and not the typed
    // text: a value read as 1.5 becomes 1.500000::numeric. Digits past the sixth decimal are
    // rounded.
    const std::optional<double> b = parametri::Broj(tekst);
    return b ? QString::number(*b, 'f', 6) + QStringLiteral("::numeric") : QStringLiteral("NULL");
}

// The flag columns hold 1 or 0 as numbers, and the queries here compare them with 1, so a boolean
// literal would not fit.
QString Bit(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// A null from the database becomes an empty text, so a comparison with "1" simply fails and needs
// no null check of its own.
QString Tekst(const QVariant& v) {
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

} // namespace

// Given both when a change of the run is refused (ZasticenOdIzmjene) and when its reopening is
// (Zakljucaj): the annual calculation must be undone before either.
QString PorukaGodisnjiObracun() {
    return QStringLiteral("Obračun je zaključan zbog godišnjeg obračuna poreza.\r\nDa bi ga otključali prvo "
                          "poništite godišnji obračun.");
}

QString PorukaBezPravaIzmjene() {
    // Named as the users window lists it, for the administrator who gives it.
    return QStringLiteral(
        "Niste ovlašteni za izmjenu niti brisanje obračuna.\r\n\r\nPravo \"Izmjena obračuna plaća\" daje "
        "administrator programa.");
}

QString PorukaObracunZakljucan() {
    return QStringLiteral("Obračun je zaključan i ne može se mijenjati niti brisati.");
}

QString PitanjePreracuna() {
    return QStringLiteral("Izmjenom parametara obračuna radite ponovni obračun plaće kod svih "
                          "djelatnika!\r\n\r\nDa li želite napraviti preračun za sve djelatnike?");
}

// The key of the income type "Plaća" is read once here. Novi, Spremi and the list queries filter
// or write by it, so runs and wage kinds of other income types stay out of them.
ObracuniPlace::ObracuniPlace(ado::TADOConnection& conn, const QString& ro) : conn_(conn), ro_(ro) {
    placa_ = funkcije::TekstIliPrazno(conn_, "SELECT ID::text FROM PlacaVrsteDohotka WHERE Naziv = 'Plaća'");
}

// Sets both dates from the record's year and month, which must already be valid. The calculation
// date is the month's last day and the payment date the day after it, or today when that is later:
// for 2/2024 they are 29.2.2024 and 1.3.2024, but with today 5.3.2024 the payment date is
// 5.3.2024.
void ObracuniPlace::PostaviDatume(ParametriObracuna& o, const QDate& danas) const {
    o.datumObracuna = QDate(o.godina, o.mjesec, 1).addMonths(1).addDays(-1);
    o.datumIsplate = std::max(o.datumObracuna.addDays(1), danas);
}

// One more than the highest number among the entity's runs of the month, 1 when there are none.
// Runs of every income type count, since the query does not filter by it: with numbers 1 and 3
// present the result is 4.
int ObracuniPlace::SljedeciBrojUMjesecu(int godina, int mjesec) {
    return conn_
        .ExecuteScalar(QStringLiteral("SELECT coalesce(max(BrojObracunaUMjesecu), 0) + 1 FROM "
                                      "PlacaObracunParametri WHERE RadnaOrganizacijaID = %1 AND "
                                      "GodinaObracuna = %2 AND MjesecObracuna = %3")
                           .arg(funkcije::GuidLiteral(ro_))
                           .arg(godina)
                           .arg(mjesec))
        .toInt();
}

// Proposes a new run without writing anything: the id stays empty, so Spremi will insert it.
// Values are carried over from the entity's latest pay run, or set to fixed starting values when
// it has none.
ParametriObracuna ObracuniPlace::Novi(const QDate& danas) {
    ParametriObracuna o;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The latest run is judged by year, month and number in the month, not by its dates. The
    // fields are read below by position, so the order of the columns must match the indexes.
    q.SQL.SetText("SELECT GodinaObracuna, MjesecObracuna, coalesce(BrojObracunaUGodini, 0), "
                  "VrijednostBoda::text, VrijednostDana::text, IznosStalnogDodatka::text, "
                  "KoeficijentUvjetaRada::text, MjesecnaSatnica::text, coalesce(ObradaKredita, 0), "
                  "coalesce(ObradaObustava, 0), coalesce(MinuliRad, 0), coalesce(IsplataAkontacije, 0) "
                  "FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = " +
                  funkcije::GuidLiteral(ro_) + " AND VrstaDohotkaID = " + funkcije::GuidLiteral(placa_) +
                  " ORDER BY GodinaObracuna DESC, MjesecObracuna DESC, BrojObracunaUMjesecu DESC LIMIT 1");
    q.Open();
    if (!q.Eof()) {
        o.godina = q.Fields(0).AsInteger();
        o.mjesec = q.Fields(1).AsInteger() + 1;
        // The month after December is January of the next year: 12/2024 gives 13, which becomes
        // 1/2025.
        if (o.mjesec > 12) {
            o.mjesec = 1;
            ++o.godina;
        }
        o.brojUGodini = q.Fields(2).AsInteger() + 1;
        o.vrijednostBoda = q.Fields(3).AsString();
        o.vrijednostDana = q.Fields(4).AsString();
        o.iznosStalnogDodatka = q.Fields(5).AsString();
        o.koeficijentUvjetaRada = q.Fields(6).AsString();
        o.mjesecnaSatnica = q.Fields(7).AsString();
        o.obradaKredita = q.Fields(8).AsInteger() == 1;
        o.obradaObustava = q.Fields(9).AsInteger() == 1;
        o.minuliRad = q.Fields(10).AsInteger() == 1;
        o.isplataAkontacije = q.Fields(11).AsInteger() == 1;
    } else {
        // The first run: two months back, January and February both giving December.
        o.godina = danas.year();
        // March gives January of the same year; in January the subtraction gives -1 and in
        // February 0, and the step below turns both into 12 of the year before.
        o.mjesec = danas.month() - 2;
        if (o.mjesec < 1) {
            o.mjesec = 12;
            --o.godina;
        }
        o.brojUGodini = 1;
        // Zero hours are a placeholder that Provjeri refuses, so the first run cannot pass the
        // check until the hours are entered or worked out by SatiMjeseca.
        o.mjesecnaSatnica = QStringLiteral("0");
        o.vrijednostBoda = QStringLiteral("1");
        o.vrijednostDana = QStringLiteral("1");
        o.iznosStalnogDodatka = QStringLiteral("0");
        o.koeficijentUvjetaRada = QStringLiteral("1");
    }
    // The proposed month follows the entity's latest pay run, or there is no pay run at all, so
    // numbering starts at 1. PromijeniMjesec asks the database instead, because the user may pick
    // a month that already has runs.
    o.brojUMjesecu = 1;
    // Must come after the year and month are settled in either branch, since both dates are worked
    // out from them.
    PostaviDatume(o, danas);

    ado::TADOQuery r;
    r.SetConnection(&conn_);
    // Defaults from the entity's own row. Without a payment identifier of its own it gets the one
    // marked '0'; the report kind and the form identifier are the ones marked '1'. The lookups sit
    // inside the entity's row, so without that row all six stay empty.
    r.SQL.SetText(
        "SELECT R.PlaceVrstaObveznikaID::text, R.VrstaObracunaID::text, R.PodnositeljIzvjescaID::text, "
        "coalesce(R.PlacaIdentifikatorIsplateID, (SELECT I.ID FROM PlacaIdentifikatoriIsplate I WHERE "
        "I.Oznaka = '0' LIMIT 1))::text, (SELECT V.ID::text FROM PlacaVrsteIzvjesca V WHERE V.Oznaka = "
        "'1' LIMIT 1), (SELECT F.ID::text FROM PlacaIdentifikatoriObrazacId F WHERE F.Identifikator = "
        "'1' LIMIT 1) FROM RadneOrganizacije R WHERE R.ID = " +
        funkcije::GuidLiteral(ro_));
    r.Open();
    if (!r.Eof()) {
        o.vrstaObveznikaID = r.Fields(0).AsString();
        o.vrstaObracunaID = r.Fields(1).AsString();
        o.podnositeljIzvjescaID = r.Fields(2).AsString();
        o.identifikatorIsplateID = r.Fields(3).AsString();
        o.vrstaIzvjescaID = r.Fields(4).AsString();
        o.identifikatorObrazacIdID = r.Fields(5).AsString();
    }
    return o;
}

// Reads a saved run. When there is none with that key, the record comes back with an empty id,
// which the caller must check: Spremi would take such a record for a new run.
ParametriObracuna ObracuniPlace::Ucitaj(const QString& id) {
    ParametriObracuna o;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT ID::text, GodinaObracuna, MjesecObracuna, BrojObracunaUMjesecu, BrojObracunaUGodini, "
        "DatumObracuna::date::text, DatumIsplate::date::text, MjesecnaSatnica::text, VrijednostBoda::text, "
        "VrijednostDana::text, IznosStalnogDodatka::text, KoeficijentUvjetaRada::text, "
        "coalesce(ObradaKredita, 0), coalesce(ObradaObustava, 0), coalesce(MinuliRad, 0), "
        "coalesce(IsplataAkontacije, 0), coalesce(PoAkontaciji, 0), coalesce(Poduzetnicka, 0), "
        "coalesce(ZakonOMinimalnojPlaci, 0), VrstaObveznikaID::text, VrstaObracunaID::text, "
        "PlacaIdentifikatorObrazacIdID::text, PlacaIdentifikatorIsplateID::text, VrstaIzvjescaID::text, "
        "PodnositeljIzvjescaID::text, OznakaObrascaJOPPD FROM PlacaObracunParametri WHERE ID = " +
        funkcije::GuidLiteral(id));
    q.Open();
    if (q.Eof())
        return o;
    // The two readers below share this counter and move it on at each call, so the assignments
    // must follow the column order of the SELECT exactly. A column added to the query needs its
    // reader at the same place, or every later field shifts by one.
    int i = 0;
    const auto t = [&] { return q.Fields(i++).AsString(); };
    const auto n = [&] { return q.Fields(i++).AsInteger(); };
    o.id = t();
    o.godina = n();
    o.mjesec = n();
    o.brojUMjesecu = n();
    o.brojUGodini = n();
    o.datumObracuna = QDate::fromString(t(), Qt::ISODate);
    o.datumIsplate = QDate::fromString(t(), Qt::ISODate);
    // The pointers stand in the order of the SELECT's columns, as do those of the two loops below.
    // The amounts stay decimal texts, so loading does not round them.
    for (QString* s : {&o.mjesecnaSatnica, &o.vrijednostBoda, &o.vrijednostDana, &o.iznosStalnogDodatka,
                       &o.koeficijentUvjetaRada})
        *s = t();
    // A flag is set by the value 1 alone; the query has already turned nulls into 0.
    for (bool* b : {&o.obradaKredita, &o.obradaObustava, &o.minuliRad, &o.isplataAkontacije, &o.poAkontaciji,
                    &o.poduzetnicka, &o.zakonOMinimalnojPlaci})
        *b = n() == 1;
    for (QString* s :
         {&o.vrstaObveznikaID, &o.vrstaObracunaID, &o.identifikatorObrazacIdID, &o.identifikatorIsplateID,
          &o.vrstaIzvjescaID, &o.podnositeljIzvjescaID, &o.oznakaObrascaJOPPD})
        *s = t();
    return o;
}

bool ObracuniPlace::PromijeniGodinu(ParametriObracuna& o, int godina, const QDate&) {
    if (godina < 1900 || godina > 9999) {
        greska_ = QStringLiteral("Neispravna godina obračuna.");
        return false;
    }
    o.godina = godina;
    if (o.mjesec >= 1 && o.mjesec <= 12 && o.datumObracuna.isValid())
        o.datumObracuna = QDate(o.godina, o.mjesec, 1).addMonths(1).addDays(-1);
    return true;
}

// Unlike a change of year, a change of month sets both dates anew, replacing any typed by hand,
// and takes the next free number. The month is stored first because the dates are worked out from
// it. A refused month leaves the record untouched.
bool ObracuniPlace::PromijeniMjesec(ParametriObracuna& o, int mjesec, const QDate& danas) {
    if (mjesec < 1 || mjesec > 12) {
        greska_ = QStringLiteral("Neispravan mjesec obračuna.");
        return false;
    }
    o.mjesec = mjesec;
    PostaviDatume(o, danas);
    o.brojUMjesecu = SljedeciBrojUMjesecu(o.godina, o.mjesec);
    return true;
}

// Monthly hours are hours a day times working days, kept as a text of two decimals: "8" and 21
// days give "168.00". A text that is no number leaves the old hours in place.
bool ObracuniPlace::SatiMjeseca(ParametriObracuna& o, const QString& satiUDanu, int radnihDana) {
    const std::optional<double> sati = parametri::Broj(satiUDanu);
    if (!sati) {
        greska_ = QStringLiteral("Broj sati u danu nije ispravno upisan.");
        return false;
    }
    o.mjesecnaSatnica = QString::number(*sati * radnihDana, 'f', 2);
    return true;
}

// Runs every check and gathers the messages, so the user sees all that is wrong at once. The
// messages alone do not mean refusal; zaustavlja tells whether the run may not be saved.
NalazObracuna ObracuniPlace::Provjeri(const ParametriObracuna& o) {
    NalazObracuna n;
    const QString obveznik = funkcije::TekstIliPrazno(
        conn_,
        "SELECT PlaceVrstaObveznikaID::text FROM RadneOrganizacije WHERE ID = " + funkcije::GuidLiteral(ro_));
    // Only a notice: it is added without setting zaustavlja, so a run may differ from the entity's
    // kind of payer. It reminds the user that the change holds for this run and not for the
    // entity.
    if (o.vrstaObveznikaID != obveznik)
        n.poruke << QStringLiteral("Ako želite trajno promijeniti vrstu obveznika tada to napravite u "
                                   "Administriranje -> Poslovni subjekti.");
    // Takes the condition of failure, not of success. The field is overwritten by each failed
    // check that names one, so with several failures polje is that of the last; a check with
    // nullptr leaves the earlier field.
    const auto ne = [&n](bool uvjet, const char* poruka, const char* polje) {
        if (!uvjet)
            return;
        n.poruke << QString::fromUtf8(poruka);
        n.zaustavlja = true;
        if (polje)
            n.polje = QString::fromLatin1(polje);
    };
    const std::optional<double> satnica = parametri::Broj(o.mjesecnaSatnica);
    // The hours must be above zero, while the values below need only be numbers: a fixed
    // supplement of "0" passes, an empty text does not.
    ne(!satnica || *satnica <= 0, "Niste upisali mjesečnu satnicu.", "MjesecnaSatnica");
    ne(!parametri::Broj(o.vrijednostBoda), "Niste upisali vrijednost boda.", "VrijednostBoda");
    ne(!parametri::Broj(o.vrijednostDana), "Niste upisali vrijednost dana.", "VrijednostDana");
    ne(!parametri::Broj(o.iznosStalnogDodatka), "Niste upisali iznos stalnog dodatka.",
       "IznosStalnogDodatka");
    ne(!parametri::Broj(o.koeficijentUvjetaRada), "Niste upisali koeficijent uvjeta rada.",
       "KoeficijentUvjetaRada");
    ne(o.identifikatorObrazacIdID.isEmpty(), "Niste upisali identifikator za obrazac ID.",
       "PlacaIdentifikatorObrazacIdID");
    ne(o.identifikatorIsplateID.isEmpty(), "Niste izabrali identifikator isplate plaće.",
       "PlacaIdentifikatorIsplateID");
    ne(o.vrstaIzvjescaID.isEmpty(), "Niste izabrali vrstu izvješća.", nullptr);
    ne(o.podnositeljIzvjescaID.isEmpty(), "Niste izabrali podnositelja izvješća.", "PodnositeljIzvjescaID");
    // From 1.4.2014 on, the calculation date must lie in the run's own month: for 5/2024 the date
    // 31.5.2024 passes and 30.4.2024 is refused. Earlier dates need only be valid.
    ne(!o.datumObracuna.isValid() ||
           (o.datumObracuna >= QDate(2014, 4, 1) &&
            (o.datumObracuna.year() != o.godina || o.datumObracuna.month() != o.mjesec)),
       "Neispravan Datum obračuna.", "DatumObracuna");
    ne(!o.datumIsplate.isValid() || o.datumIsplate.year() < 1900, "Niste upisali datum isplate.",
       "DatumIsplate");
    return n;
}

// An empty mark is filled in from the payment date and needs no question, so the text returned is
// empty. For a mark already there, the question and the proposed mark in nova come from
// PromjenaOznakeJOPPD, and the record is not changed here. The payment date must be set before the
// call.
QString ObracuniPlace::PitanjeOznakeJOPPD(ParametriObracuna& o, QString& nova) {
    if (o.oznakaObrascaJOPPD.trimmed().isEmpty()) {
        o.oznakaObrascaJOPPD = funkcije::DajOznakuIzvjescaIzDatuma(o.datumIsplate);
        nova = o.oznakaObrascaJOPPD;
        return {};
    }
    return parametri::PromjenaOznakeJOPPD(o.oznakaObrascaJOPPD, o.datumIsplate, nova);
}

// Inserts the run when its id is empty, else updates it. The new key is made here and stays in the
// record after a successful insert, so a second save updates the same row.
framework::Odbijanje ObracuniPlace::Spremi(ParametriObracuna& o) {
    const bool novi = o.id.isEmpty();
    if (novi)
        o.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // One list serves both the INSERT and the UPDATE, so a column added here is written by both.
    // The values are joined into the SQL as they stand, so each must already be a literal.
    // PlacaObracunata is left out on purpose of the split: saving parameters does not close or
    // reopen a run, which is the work of Zakljucaj.
    const QList<QPair<QString, QString>> stupci = {
        {"RadnaOrganizacijaID", funkcije::GuidLiteral(ro_)},
        {"VrstaDohotkaID", funkcije::GuidLiteral(placa_)},
        {"GodinaObracuna", QString::number(o.godina)},
        {"MjesecObracuna", QString::number(o.mjesec)},
        {"BrojObracunaUMjesecu", QString::number(o.brojUMjesecu)},
        {"BrojObracunaUGodini", QString::number(o.brojUGodini)},
        {"DatumObracuna", funkcije::DatumLiteral(o.datumObracuna)},
        {"DatumIsplate", funkcije::DatumLiteral(o.datumIsplate)},
        {"MjesecnaSatnica", Decimalni(o.mjesecnaSatnica)},
        {"VrijednostBoda", Decimalni(o.vrijednostBoda)},
        {"VrijednostDana", Decimalni(o.vrijednostDana)},
        {"IznosStalnogDodatka", Decimalni(o.iznosStalnogDodatka)},
        {"KoeficijentUvjetaRada", Decimalni(o.koeficijentUvjetaRada)},
        {"ObradaKredita", Bit(o.obradaKredita)},
        {"ObradaObustava", Bit(o.obradaObustava)},
        {"MinuliRad", Bit(o.minuliRad)},
        {"IsplataAkontacije", Bit(o.isplataAkontacije)},
        {"PoAkontaciji", Bit(o.poAkontaciji)},
        {"Poduzetnicka", Bit(o.poduzetnicka)},
        {"ZakonOMinimalnojPlaci", Bit(o.zakonOMinimalnojPlaci)},
        {"VrstaObveznikaID", funkcije::GuidLiteral(o.vrstaObveznikaID)},
        {"VrstaObracunaID", funkcije::GuidLiteral(o.vrstaObracunaID)},
        {"PlacaIdentifikatorObrazacIdID", funkcije::GuidLiteral(o.identifikatorObrazacIdID)},
        {"PlacaIdentifikatorIsplateID", funkcije::GuidLiteral(o.identifikatorIsplateID)},
        {"VrstaIzvjescaID", funkcije::GuidLiteral(o.vrstaIzvjescaID)},
        {"PodnositeljIzvjescaID", funkcije::GuidLiteral(o.podnositeljIzvjescaID)},
        {"OznakaObrascaJOPPD",
         o.oznakaObrascaJOPPD.isEmpty() ? QStringLiteral("NULL") : rtl::QuotedStr(o.oznakaObrascaJOPPD)},
    };
    QStringList imena;
    QStringList vrijednosti;
    QStringList postavi;
    for (const auto& s : stupci) {
        imena << s.first;
        vrijednosti << s.second;
        postavi << s.first + " = " + s.second;
    }
    try {
        if (novi)
            conn_.Execute("INSERT INTO PlacaObracunParametri (ID, " + imena.join(", ") + ") VALUES (" +
                          funkcije::GuidLiteral(o.id) + ", " + vrijednosti.join(", ") + ")");
        else
            conn_.Execute("UPDATE PlacaObracunParametri SET " + postavi.join(", ") +
                          " WHERE ID = " + funkcije::GuidLiteral(o.id));
        return {};
    } catch (const ado::EDatabaseError& e) {
        // The row was not made, so the key is taken back; otherwise the next attempt would run an
        // UPDATE that finds no row.
        if (novi)
            o.id.clear();
        // 23514 is PostgreSQL's code for a violated check constraint, reported here as an advance
        // run that is also marked as paid after an advance. Other errors pass on the database's
        // own text.
        if (e.sqlState() == QLatin1String("23514"))
            return {QStringLiteral("Obračun ne može biti akontacija i po akontaciji."), {}};
        return {e.message(), {}};
    }
}

// The aggregate returns a row even when the user has none in Prava, and coalesce makes it 0, so a
// missing entry means no right. With several rows one holding 1 is enough.
bool ObracuniPlace::PravoIzmjeneObracuna() {
    return Tekst(conn_.ExecuteScalar(
               "SELECT coalesce(max(P.PlaceIzmjenaObracuna), 0) FROM Prava P WHERE P.UserID = " +
               QString::number(framework::UidKorisnika(conn_)))) == QLatin1String("1");
}

// Asks for the user's right first, so without it even an open run is refused. An empty result
// means the run may be changed or deleted.
framework::Odbijanje ObracuniPlace::ZasticenOdIzmjene(const QString& id) {
    if (!PravoIzmjeneObracuna())
        return {PorukaBezPravaIzmjene(), {}};
    // The state is two digits, closed and then annual calculation: "10" is closed, "11" closed for
    // the annual calculation. The first digit decides, so "01" does not block; "11" is told apart
    // because its message names another way out.
    const QString stanje = funkcije::TekstIliPrazno(
        conn_, "SELECT coalesce(PlacaObracunata, 0)::text || coalesce(GodisnjiObracunPlace, "
               "0)::text FROM PlacaObracunParametri WHERE ID = " +
                   funkcije::GuidLiteral(id));
    if (!stanje.startsWith(QLatin1Char('1')))
        return {};
    if (stanje == QLatin1String("11"))
        return {PorukaGodisnjiObracun(), {}};
    return {PorukaObracunZakljucan(), {}};
}

bool ObracuniPlace::ImaDjelatnika(const QString& id) {
    return conn_
               .ExecuteScalar("SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = " +
                              funkcije::GuidLiteral(id))
               .toInt() > 0;
}

// Does not look at the run's closed state or the user's right, which ZasticenOdIzmjene answers
// before. A deletion the database refuses comes back with its reason.
framework::Odbijanje ObracuniPlace::Obrisi(const QString& id) {
    try {
        conn_.Execute("DELETE FROM PlacaObracunParametri WHERE ID = " + funkcije::GuidLiteral(id));
        return {};
    } catch (const ado::EDatabaseError& e) {
        return {QStringLiteral("Ne može se obrisati.\r\n\r\n") + e.message(), {}};
    }
}

// Closes the run or, with false, reopens it. Reopening is refused while the annual calculation
// stands; closing has no such condition.
framework::Odbijanje ObracuniPlace::Zakljucaj(const QString& id, bool zakljucan) {
    if (!zakljucan && funkcije::TekstIliPrazno(
                          conn_, "SELECT coalesce(GodisnjiObracunPlace, 0)::text FROM PlacaObracunParametri "
                                 "WHERE ID = " +
                                     funkcije::GuidLiteral(id)) == QLatin1String("1"))
        return {PorukaGodisnjiObracun(), {}};
    // A run whose JOPPD was filed is reopened for its correction only on the correction's path,
    // which the database opens with the right to change closed runs.
    try {
        // The permitted path is opened in the same transaction as the UPDATE and before it, so a
        // failure of either step rolls both back.
        conn_.BeginTrans();
        if (!zakljucan)
            funkcije::OtvoriDopusteniPut(conn_, funkcije::DopusteniPut::IspravakObracunaPlace, {id});
        conn_.Execute("UPDATE PlacaObracunParametri SET PlacaObracunata = " + Bit(zakljucan) +
                      " WHERE ID = " + funkcije::GuidLiteral(id));
        conn_.CommitTrans();
    } catch (const ado::EDatabaseError& e) {
        // BeginTrans stands inside the try as well, so the error may come before a transaction
        // exists; then there is nothing to roll back.
        if (conn_.InTransaction())
            conn_.RollbackTrans();
        return {e.message(), {}};
    }
    return {};
}

bool ObracuniPlace::PreracunZaSveDjelatnike(const QString& id) {
    return funkcije::TekstIliPrazno(conn_, "SELECT coalesce(PreracunZaSveDjelatnike, 0)::text FROM "
                                           "PlacaObracunParametri WHERE ID = " +
                                               funkcije::GuidLiteral(id)) == QLatin1String("1");
}

// Names the employees whose personal relief is not confirmed on the run's calculation date. The
// empty list returns early because IN () with nothing in it is not valid SQL.
framework::Odbijanje ObracuniPlace::ProvjeriPotvrduOdbitka(const QString& obracunID,
                                                           const QStringList& djelatnici) {
    if (djelatnici.isEmpty())
        return {};
    QStringList kljucevi;
    for (const QString& d : djelatnici)
        kljucevi << funkcije::GuidLiteral(d);
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // Of the relief rows in force on the calculation date the one with the latest start counts; an
    // open end counts as still in force. No such row gives 0 like an unconfirmed one, so an
    // employee without any relief entered is listed too.
    q.SQL.SetText(
        "SELECT trim(coalesce(D.Ime, '') || ' ' || coalesce(D.Prezime, '')) FROM KadrovskaDjelatnici D "
        "JOIN PlacaObracunParametri R ON R.ID = " +
        funkcije::GuidLiteral(obracunID) + " WHERE D.ID IN (" + kljucevi.join(QStringLiteral(", ")) +
        ") AND coalesce((SELECT O.PotvrdaPodatakaDjelatniciOslobodjenja FROM KadrovskaDjelatniciOslobodjenja "
        "O WHERE O.DjelatnikID = D.ID AND O.OdDatuma::date <= R.DatumObracuna::date AND (O.DoDatuma IS NULL "
        "OR O.DoDatuma::date >= R.DatumObracuna::date) ORDER BY O.OdDatuma DESC LIMIT 1), 0) = 0 ORDER BY "
        "D.Prezime, D.Ime");
    q.Open();
    QStringList imena;
    for (; !q.Eof(); q.Next())
        imena << q.Fields(0).AsString();
    if (imena.isEmpty())
        return {};
    return {(QStringLiteral("\r\nUPOZORENJE: \r\n") +
             QStringLiteral("Za djelatnike nije napravljena potvrda unosa ") +
             QStringLiteral("osobnog odbitka - molimo vas da u matičnim podacima kroz izmjenu ") +
             QStringLiteral("potvrdite faktore osobnog odbitka. ") + QStringLiteral("\r\n") +
             QStringLiteral("\r\n") + imena.join(QStringLiteral("\r\n")))
                .trimmed(),
            {}};
}

// Judged by the payment date, not the calculation date: a December 2023 run paid on 5.1.2024 is
// checked, one paid on 31.12.2023 is not.
framework::Odbijanje ObracuniPlace::ProvjeriStopeOpcine(const QString& obracunID,
                                                        const QString& djelatnikID) {
    // The employee is reported unless a residence in force on the payment day belongs to a
    // municipality with both rates and both limits other than 0. One missing value is enough, and
    // so is having no residence on that day. The rates function takes its municipality from the
    // residence row before it in FROM.
    const QString bezStopa = funkcije::TekstIliPrazno(
        conn_,
        "SELECT trim(coalesce(D.Prezime, '') || ' ' || coalesce(D.Ime, '')) FROM KadrovskaDjelatnici D, "
        "PlacaObracunParametri R WHERE D.ID = " +
            funkcije::GuidLiteral(djelatnikID) + " AND R.ID = " + funkcije::GuidLiteral(obracunID) +
            " AND R.DatumIsplate::date >= DATE '2024-01-01' AND NOT EXISTS (SELECT 1 FROM "
            "KadrovskaDjelatniciPrebivalista P, PlacaStopeOpcineNaDan(P.OpcinaID, R.DatumIsplate::date) "
            "S WHERE P.DjelatnikID = D.ID AND P.OdDatuma::date <= R.DatumIsplate::date AND (P.DoDatuma "
            "IS NULL OR P.DoDatuma::date >= R.DatumIsplate::date) AND coalesce(S.PrvaPoreznaStopa, 0) <> "
            "0 "
            "AND coalesce(S.PrvaPoreznaGranica, 0) <> 0 AND coalesce(S.DrugaPoreznaStopa, 0) <> 0 AND "
            "coalesce(S.DrugaPoreznaGranica, 0) <> 0)");
    if (bezStopa.isEmpty())
        return {};
    return {QStringLiteral("Za općinu djelatnika ") + bezStopa +
                QStringLiteral(" u matičnim podacima - Općine nisu unešene porezne stope ili "
                               "granice - morate to popuniti i ponoviti unos, jer od 1.1.2024 "
                               "porezne stope propisuju Općine/Gradovi"),
            {}};
}

bool ObracuniPlace::KoristiPredlozak() {
    return funkcije::TekstIliPrazno(conn_, "SELECT coalesce(PlaceKoristenjePredloska, 0)::text FROM "
                                           "RadneOrganizacije WHERE ID = " +
                                               funkcije::GuidLiteral(ro_)) == QLatin1String("1");
}

// True when the entity's points mean the gross or the payout: the two flags are added, so either
// of them makes the sum differ from 0.
bool ObracuniPlace::BodoviZaPreracun() {
    return funkcije::TekstIliPrazno(
               conn_, "SELECT (coalesce(PlaceBodoviSuBruto, 0) + coalesce(PlaceBodoviSuZaIsplatu, "
                      "0))::text FROM RadneOrganizacije WHERE ID = " +
                          funkcije::GuidLiteral(ro_)) != QLatin1String("0");
}

// The payroll's own points come first; nullif turns 0 into null so that it falls through to the
// employee's work place at the same entity with the latest start, and then to 0. Points of 0 and a
// work place with 1250.5 give "1250.50".
QString ObracuniPlace::BodoviPlace(const QString& zaglavljeID) {
    return funkcije::TekstIliPrazno(
        conn_,
        "SELECT coalesce(nullif(H.BrojBodova, 0), (SELECT M.BrojBodova FROM KadrovskaDjelatniciRadnaMjesta M "
        "WHERE M.DjelatnikID = H.DjelatnikID AND M.RadnaOrganizacijaID = H.RadnaOrganizacijaID ORDER BY "
        "M.OdDatuma DESC LIMIT 1), 0)::numeric(19, 2)::text FROM PlacaZaglavlja H WHERE H.ID = " +
            funkcije::GuidLiteral(zaglavljeID));
}

// Counts the payroll when its entity uses points as gross or payout and the total gross differs
// from the points. Nulls count as 0, so a payroll with neither gross nor points is not seen as
// different.
bool ObracuniPlace::BrutoRazlicitOdBodova(const QString& zaglavljeID) {
    return funkcije::TekstIliPrazno(conn_, "SELECT count(*) FROM PlacaZaglavlja H JOIN RadneOrganizacije R "
                                           "ON R.ID = H.RadnaOrganizacijaID "
                                           "WHERE H.ID = " +
                                               funkcije::GuidLiteral(zaglavljeID) +
                                               " AND (R.PlaceBodoviSuBruto = 1 OR R.PlaceBodoviSuZaIsplatu = "
                                               "1) AND coalesce(H.BrutoUkupno, "
                                               "0) <> coalesce(H.BrojBodova, 0)") != QLatin1String("0");
}

// The same list as VrsteZarada, but as a query for the caller to run, with the key named ID. A
// change of filter or order belongs in both.
QString ObracuniPlace::UpitVrstaZarada() const {
    return "SELECT ID::text AS ID, Naziv FROM PlacaVrsteZarada WHERE VrstaDohotkaID = " +
           funkcije::GuidLiteral(placa_) + " ORDER BY Naziv";
}

QList<QPair<QString, QString>> ObracuniPlace::VrsteZarada() {
    QList<QPair<QString, QString>> r;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT ID::text, Naziv FROM PlacaVrsteZarada WHERE VrstaDohotkaID = " +
                  funkcije::GuidLiteral(placa_) + " ORDER BY Naziv");
    for (q.Open(); !q.Eof(); q.Next())
        r.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    return r;
}

// Either bound may be left open by an invalid date, and both are inclusive. The payment date is
// cut to its day, so a run stored with a time on the last day is still listed.
QString ObracuniPlace::UpitObracuna(const QDate& odDatuma, const QDate& doDatuma) const {
    return "SELECT ID::text AS ID, GodinaObracuna, MjesecObracuna, BrojObracunaUMjesecu, "
           "to_char(DatumObracuna, 'DD.MM.YYYY') AS DanObracuna, to_char(DatumIsplate, 'DD.MM.YYYY') AS "
           "DanIsplate, CASE WHEN PlacaObracunata = 1 THEN 'Da' ELSE 'Ne' END AS Zakljucan "
           "FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = " +
           funkcije::GuidLiteral(ro_) + " AND VrstaDohotkaID = " + funkcije::GuidLiteral(placa_) +
           (odDatuma.isValid()
                ? " AND DatumIsplate::date >= " + rtl::QuotedStr(odDatuma.toString(Qt::ISODate)) + "::date"
                : QString()) +
           (doDatuma.isValid()
                ? " AND DatumIsplate::date <= " + rtl::QuotedStr(doDatuma.toString(Qt::ISODate)) + "::date"
                : QString()) +
           " ORDER BY DatumIsplate DESC, GodinaObracuna DESC, MjesecObracuna DESC";
}

// One row per payroll of the run. Contributions are summed in subqueries, since joining their rows
// would repeat the payroll: IzPlace 1 is taken from the pay, 0 or null is charged on it. Neto is
// NetoUkupno less tax, surtax and crisis tax, nulls as 0: 1000 less 120 and 12 gives 868. The left
// joins keep payrolls with no municipality, cost centre or status.
QString ObracuniPlace::UpitPregleda(const QString& run) const {
    return "SELECT Z.ID::text AS ID, D.Prezime || ' ' || D.Ime AS Djelatnik, Z.BrutoUkupno, "
           "(SELECT sum(P.IznosDoprinosa) FROM PlacaDoprinosiPrometna P WHERE P.ZaglavljeID = Z.ID AND "
           "P.IzPlace = 1) AS DoprinosiIz, "
           "Z.NetoUkupno, Z.IskoristenoOslobodjenjeIznos, Z.PoreznaOsnovicaIznos, Z.PorezIznos, "
           "Z.PrirezIznos, "
           "Z.NetoUkupno - coalesce(Z.PorezIznos, 0) - coalesce(Z.PrirezIznos, 0) - "
           "coalesce(Z.KrizniPorezIznos, 0) AS Neto, "
           "Z.IznosObustava, Z.IznosIsplataNaRuke, "
           "(SELECT sum(P.IznosDoprinosa) FROM PlacaDoprinosiPrometna P WHERE P.ZaglavljeID = Z.ID AND "
           "coalesce(P.IzPlace, 0) = 0)::text AS DoprinosiNa, "
           "Z.MinuliBruto, Z.SatiUkupno, Z.IznosNaknada, Z.PZ_FaktorOsobni, Z.KoeficijentOslobodjenja, "
           "(SELECT sum(P.Postotak) FROM PlacaDoprinosiPrometna P WHERE P.ZaglavljeID = Z.ID AND P.IzPlace = "
           "1) AS DoprinosiIzPostotak, "
           "Z.IskoristenePremijeIznos, OP.Naziv AS Opcina, Z.PrirezPostotak, Z.IznosUmanjenjaPorezaZaHRVI, "
           "Z.IznosUmanjenjaPorezaZaPPDS, CASE WHEN Z.RadNaPolaRadnogVremena = 1 THEN 'Da' ELSE 'Ne' END AS "
           "PolaRadnogVremena, IP.Sifra AS IdentifikatorIPSifra, IP.Naziv AS IdentifikatorIPNaziv, MT.Oznaka "
           "AS MjestoTroskaOznaka, MT.Naziv AS MjestoTroskaNaziv, ST.Naziv AS StatusDjelatnika "
           "FROM PlacaZaglavlja Z JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID "
           "LEFT JOIN Opcine OP ON OP.ID = Z.OpcinaID LEFT JOIN PlacaIdentifikatorObrazacIp IP ON IP.ID = "
           "Z.PlacaIdentifikatorObrazacIPID LEFT JOIN MjestaTroska MT ON MT.ID = "
           "Z.DjelatnikMjestoTroskaID "
           "LEFT JOIN KadrovskaStatusiDjelatnika ST ON ST.ID = Z.StatusDjelatnikaID WHERE Z.ObracunID = " +
           funkcije::GuidLiteral(run) + " ORDER BY D.Prezime, D.Ime";
}

// The columns are to be read by position: the dates have no names of their own and Oznaka occurs
// twice, first the insurance month mark, then the payment method. The keys stand last. Lines
// without either mark stay in the list through the left joins.
QString ObracuniPlace::UpitStavki(const QString& zaglavljeID) const {
    return "SELECT S.ID::text, S.RedniBroj, V.Naziv, S.BrutoOsnovica, S.BrutoPlaca, S.NetoPlaca, "
           "to_char(S.OdDatuma, 'DD.MM.YYYY'), to_char(S.DoDatuma, 'DD.MM.YYYY'), M.Oznaka, N.Oznaka, "
           "S.StimulacijaPostotak, S.Koeficijent, S.BrojSati, S.BrojDana, S.IsplataNaRukeIznos, "
           "S.VrstaZaradeID::text, S.OznakaMjesecaUOsiguranjuID::text, S.NacinIsplateID::text FROM "
           "PlacaStavke S "
           "JOIN PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID LEFT JOIN PlacaOznakeMjesecaUOsiguranju M ON "
           "M.ID = "
           "S.OznakaMjesecaUOsiguranjuID LEFT JOIN PlacaNaciniIsplate N ON N.ID = S.NacinIsplateID WHERE "
           "S.ZaglavljeID = " +
           funkcije::GuidLiteral(zaglavljeID) + " ORDER BY S.RedniBroj";
}

} // namespace payroll::obracun
