/*
 * Serves requests of an ordering and payment client against the till database: it checks whether
 * an order's date may still be booked, stores card transactions and records tips. Each of these
 * requests takes the shared lock, opens its own connection and finds the current pair of order
 * tables before doing its work. The date and card routines answer with a one-member JSON object
 * and turn exceptions into its error text, while the tip routine returns a bool and lets
 * exceptions out. Work that may show a dialog is handed to the main thread while the caller waits.
 */
#include "fiskalmodul/NarudzbeBackend.h"

#include "fiskal/TKWF.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/PromjenaPlacanjaRacuna.h"
#include "platform/ado/TADOQuery.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QErrorMessage>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QThread>
#include <QVariantMap>
#include <cmath>

namespace fiskalmodul {

namespace {

// Quotes a table name for use inside SQL, doubling inner quotes, so a"b becomes "a""b". Names
// cannot be bound as parameters, and quoting also keeps their letter case.
QString ident(const QString& ime) {
    return "\"" + QString(ime).replace("\"", "\"\"") + "\"";
}

QString json(const char* clan, const QString& vrijednost) {
    return QString::fromUtf8(QJsonDocument(QJsonObject{{clan, vrijednost}}).toJson(QJsonDocument::Compact));
}

// Returns the first row only, keyed by lower-case column name, so callers must look up "datum" and
// not "Datum". Without a row the map is empty and each lookup gives an invalid QVariant.
QVariantMap red(ado::TADOConnection& veza, const QString& sql, const Parametri& p) {
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText(sql);
    for (const auto& [ime, v] : p)
        q.Parameters.ParamByName(ime).SetValue(v);
    q.Open();
    QVariantMap m;
    if (!q.IsEmpty())
        for (int i = 0; i < q.FieldCount(); ++i) {
            ado::TField& f = q.Fields(i);
            // Amount columns are handed over as doubles; a null amount keeps its own value so that
            // it is not mistaken for 0.
            const bool iznos = f.DataType() == ado::ftBCD || f.DataType() == ado::ftCurrency;
            m.insert(f.FieldName().toLower(), iznos && !f.IsNull() ? QVariant(f.AsFloat()) : f.Value());
        }
    return m;
}

// Runs a call on the main thread (the receipt builder shows its dialog there).
template <class F> auto naGlavnoj(F f) {
    QCoreApplication* app = QCoreApplication::instance();
    // On the main thread the call must run directly: a blocking queued call to one's own thread
    // would deadlock.
    if (!app || QThread::currentThread() == app->thread())
        return f();
    // The result is created first and filled in by the call, so f must return a
    // default-constructible value and cannot return void.
    decltype(f()) rezultat{};
    // Capturing by reference holds only because the connection type blocks until the call has
    // finished; the locals would be gone under a plain queued call.
    QMetaObject::invokeMethod(
        app, [&] { rezultat = f(); }, Qt::BlockingQueuedConnection);
    return rezultat;
}

// The columns of a table of the current schema, in lower case.
} // namespace

// State of one request. The connection is owned here and ends with the routine that declared it.
struct NarudzbeBackend::Zahtjev {
    std::unique_ptr<ado::TADOConnection> veza;
    QString ro;
};

NarudzbeBackend& NarudzbeBackend::instance() {
    static NarudzbeBackend b;
    return b;
}

NarudzbeBackend::NarudzbeBackend() = default;

// An empty result means the date may be booked, otherwise the text is the refusal. With zadnjiSat
// 6, yesterday's date passes at 05:59 and is refused at 06:00; with 0 or less it is refused all
// day. Two days or more are refused at any hour.
QString NarudzbeBackend::ProvjeriDatumKnjizenjaPOS(const QDate& datum, const QDateTime& sada, int zadnjiSat) {
    const qint64 d = std::abs(datum.daysTo(sada.date()));
    const int h = std::max(0, zadnjiSat);
    if (d == 0 || (d == 1 && sada.time().hour() < h))
        return {};
    if (d == 1)
        return "Nakon " + QString::number(h) +
               " sati ovoga dana nije dozvoljeno knjiženje s prethodnim datumom." + "\r\n\r\n" +
               QString::fromUtf8(
                   "Zaključite blagajnu za prethodni datum i zatim je otvorite s današnjim datumom.");
    return QString::fromUtf8("Knjiženje s datumom ") + datum.toString("d.M.yyyy.") +
           QString::fromUtf8(
               " nije dozvoljeno.\r\n\r\nZaključite blagajnu za navedeni datum i zatim je otvorite s "
               "današnjim datumom.");
}

// Fills both the request and the shared table names, so the caller must hold lock_ for as long as
// it uses those names. An exception on the way comes back as false.
bool NarudzbeBackend::OtvoriVezuZaNarudzbe(Zahtjev& z) {
    try {
        z.veza = std::make_unique<ado::TADOConnection>();
        // The parameter source, when set, takes precedence over the fixed parameters and is asked
        // anew for every request.
        z.veza->Open(IzvorParametara ? IzvorParametara() : ParametriVeze);
        z.ro = RadnaOrganizacijaID ? RadnaOrganizacijaID() : QString();
        ado::TADOQuery q;
        q.SetConnection(z.veza.get());
        // An underscore in LIKE matches any character, so each is escaped to stand for itself. The
        // ordering decides which table is kept below when several match.
        q.SQL.SetText("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()"
                      " AND lower(table_name) LIKE '\\_pos\\_pozicije\\_%' ORDER BY table_name");
        q.Open();
        // Cleared first, so that a name found by an earlier request cannot pass for a current one.
        tablicaZaglavlja_.clear();
        for (q.First(); !q.Eof(); q.Next()) {
            const QString ime = q.Fields(0).AsString();
            if (ime.contains("_zaglavlja_", Qt::CaseInsensitive))
                tablicaZaglavlja_ = ime; // the last one wins
        }
        if (tablicaZaglavlja_.trimmed().isEmpty())
            return false;
        // The items table is taken to share the rest of its name with the header table:
        // _pos_pozicije_zaglavlja_1 gives _pos_pozicije_stavke_1.
        const auto izvedi = [&](const char* s) {
            return QString(tablicaZaglavlja_).replace("_zaglavlja_", s, Qt::CaseInsensitive);
        };
        tablicaStavki_ = izvedi("_stavke_");
        // These queries return no rows; they only make a missing table or ID column show up here,
        // before a caller relies on the names.
        z.veza->Execute("SELECT ID FROM " + ident(tablicaZaglavlja_) + " WHERE 1=0");
        z.veza->Execute("SELECT ID FROM " + ident(tablicaStavki_) + " WHERE 1=0");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString NarudzbeBackend::ProvjeriDatumPozicijeZaNarudzbe(int p) {
    std::lock_guard lock(lock_);
    try {
        Zahtjev z;
        if (!OtvoriVezuZaNarudzbe(z))
            return json("error", QString::fromUtf8(
                                     "Došlo je do greške komunikacije između KW Order aplikacije i WELMO-a"));
        // Both sides are compared as text, so the column type of Pozicija does not matter. Of
        // several rows the one with the lowest Broj counts.
        const QVariantMap h =
            red(*z.veza,
                "SELECT Datum FROM " + ident(tablicaZaglavlja_) +
                    " WHERE CAST(Pozicija AS text) = CAST(:P AS text) ORDER BY Broj LIMIT 1",
                {{"P", p}});
        // A setting that does not convert to a number gives 0, which leaves no hours for booking
        // on yesterday's date.
        const int sat =
            JednaVrijednost(*z.veza,
                            "SELECT POSZadnjiSatZaIzdavanjeRacunaSljedecegDana FROM PostavkeOpce LIMIT 1")
                .toInt();
        const QString odbijeno =
            ProvjeriDatumKnjizenjaPOS(h.value("datum").toDate(), QDateTime::currentDateTime(), sat);
        return odbijeno.isEmpty() ? json("status", "ok") : json("error", odbijeno);
    } catch (const std::exception& e) {
        return json("error", QString::fromUtf8(e.what()));
    }
}

// Turns an amount in cents into decimal text: "5" is padded to "005" and gives "0.05", "12345"
// gives "123.45". Empty input stays empty, which the caller stores as null.
QString NarudzbeBackend::IznosTransakcije(const QString& stotinke) {
    QString t = stotinke.trimmed();
    if (t.isEmpty())
        return {};
    while (t.size() < 3)
        t.prepend('0');
    // The comma marks the decimal place while points in the input are dropped: "12.50" becomes
    // "12.,50", then "12,50", then "12.50". Putting the point in at once would lose it to that
    // removal.
    t.insert(t.size() - 2, ',');
    // The program's notation: no thousands separator, the first comma is the decimal point.
    t.remove('.');
    const qsizetype zarez = t.indexOf(',');
    t[zarez] = '.';
    return t;
}

// Stores one card transaction under a new key and answers with that key as "id".
QString NarudzbeBackend::UpisiKarticnuTransakcijuPOS(const QByteArray* tijelo) {
    std::lock_guard lock(lock_);
    const QString kljuc = NoviKljuc();
    if (!tijelo || tijelo->isNull())
        return json("error", QString::fromUtf8("Nedostaje 7pos zahtjev."));
    try {
        const QJsonObject o = QJsonDocument::fromJson(*tijelo).object();
        // Malformed or empty JSON also ends here, because parsing then yields an object without
        // members.
        if (!o.value("additionalData").isObject())
            return json("error", QString::fromUtf8("Nedostaje additionalData u 7pos zahtjevu."));
        const QJsonObject a = o.value("additionalData").toObject();
        const auto tekst = [](const QJsonObject& j, const char* clan) {
            const QJsonValue v = j.value(QLatin1String(clan));
            if (v.isString())
                return v.toString().trimmed();
            // Seventeen digits keep long whole numbers out of exponent notation: 1234567 stays
            // "1234567", where the default six digits would give "1.23457e+06".
            if (v.isDouble())
                return QString::number(v.toDouble(), 'g', 17);
            return QString();
        };
        // Empty text cannot be cast to a number in SQL, whereas null can, so a missing number is
        // stored as null.
        const auto brojIliNull = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
        Zahtjev z;
        if (!OtvoriVezuZaNarudzbe(z))
            return json("error", QString::fromUtf8(
                                     "Došlo je do greške komunikacije između KW Order aplikacije i WELMO-a"));
        // Declared after the request, so it is destroyed before the connection it works on.
        Transakcija t(*z.veza);
        // The receipt number of the payment application is the next one in the table.
        Izvrsi(*z.veza, "LOCK TABLE POSBlagajnaZaglavljaPaymentPOS IN SHARE ROW EXCLUSIVE MODE");
        // The number is computed inside the insert, under a table lock held until the transaction
        // ends, so two writers cannot get the same one. An aggregate without grouping yields one
        // row even from an empty table: the first number is 1, and after 41 comes 42.
        Izvrsi(
            *z.veza,
            "INSERT INTO POSBlagajnaZaglavljaPaymentPOS (ID, Identifikator, NazivTerminala,"
            " DatumVrijemeTransakcije, IznosTransakcije, StatusTransakcije, TipTransakcije, TipAutorizacije,"
            " PAN, TID, BrojPotvrde, BrojSerije, PovratniKodAutorizacije, EMVAIdentifikator, EMVANaziv,"
            " EMVABrojTransakcije, EMVCVM, EMVTRezultatVertifikacije, TrgovacMID, Guid7Pay, BrojRacuna7Pay,"
            " POSBlagajnaZaglavljaID) SELECT :ID, :Identifikator, :NazivTerminala, :Datum,"
            " CAST(:Iznos AS numeric), CAST(:Status AS integer), CAST(:Tip AS integer),"
            " CAST(:Autorizacija AS integer), :PAN, :TID, :BrojPotvrde, :BrojSerije, :KodAutorizacije,"
            " :EMVAIdentifikator, :EMVANaziv, :EMVABroj, :EMVCVM, :EMVTRezultat, :MID, :Guid,"
            " coalesce(max(BrojRacuna7Pay), 0) + 1, '00000000-0000-0000-0000-000000000000'"
            " FROM POSBlagajnaZaglavljaPaymentPOS",
            {{"ID", kljuc},
             {"Identifikator", tekst(o, "transactionType")},
             {"NazivTerminala", tekst(o, "senderAppID")},
             {"Datum", tekst(o, "timestamp").replace(',', '.')},
             {"Iznos", brojIliNull(IznosTransakcije(tekst(o, "transactionAmount")))},
             {"Status", brojIliNull(tekst(a, "responseCode"))},
             {"Tip", brojIliNull(tekst(o, "transactionType"))},
             {"Autorizacija", brojIliNull(tekst(a, "pinAuthentication"))},
             {"PAN", tekst(a, "cardNumber")},
             {"TID", tekst(a, "terminalID")},
             {"BrojPotvrde", tekst(a, "traceNumber")},
             {"BrojSerije", tekst(o, "sequenceNumber")},
             {"KodAutorizacije", tekst(a, "authorizationCode")},
             {"EMVAIdentifikator", tekst(o, "senderAppID")},
             {"EMVANaziv", tekst(a, "cardType")},
             {"EMVABroj", tekst(a, "transactionCryptogram")},
             {"EMVCVM", tekst(a, "pinAuthentication")},
             {"EMVTRezultat", tekst(a, "aid")},
             {"MID", tekst(a, "merchantID")},
             {"Guid", tekst(a, "guid")}});
        // The key is reported only after the commit, so the client never receives an id that was
        // not stored.
        t.Potvrdi();
        return json("id", kljuc);
    } catch (const std::exception& e) {
        return json("error", QString::fromUtf8(e.what()));
    }
}

// Normalises a typed amount but returns text, leaving the exact conversion to the currency type.
// With a comma present, points are thousands separators: "1.234,50" gives "1234.50". Without one
// the point is decimal, so "2.50" stays as it is.
QString NarudzbeBackend::IznosNagrade(const QString& iznos) {
    QString t = iznos.trimmed();
    if (t.contains(',')) {
        t.remove('.');
        t.replace(',', '.');
    }
    bool ok = false;
    const double broj = t.toDouble(&ok);
    if (!ok || !std::isfinite(broj))
        throw std::runtime_error(("Neispravan iznos nagrade: " + iznos).toStdString());
    return t;
}

// False means either that the database could not be prepared, with nothing written, or that the
// tip was written but not fiscalized. An invalid amount throws, so the caller must be ready for
// exceptions.
bool NarudzbeBackend::UpisiNagraduDjelatniku(const QString& z, const QString& a, const QString& vrsta) {
    std::lock_guard lock(lock_);
    Zahtjev zahtjev;
    if (!OtvoriVezuZaNarudzbe(zahtjev))
        return false;
    ado::TADOConnection& v = *zahtjev.veza;
    const std::optional<rtl::Currency> iznos = rtl::Currency::parse(IznosNagrade(a));
    if (!iznos)
        throw std::runtime_error(("Neispravan iznos nagrade: " + a).toStdString());
    const QVariantMap r =
        red(v, "SELECT PoslovnaJedinicaID, FakturiraID FROM POSBlagajnaZaglavlja WHERE ID = :Z", {{"Z", z}});
    // The tip goes to the issuing waiter and into the sales document made of the day's receipts,
    // by the tip entry's routine: it checks the right and the receipt, rounds to the cent, moves
    // the document by this receipt's change only (a tip sent again or corrected is not counted
    // twice) and records the change.
    funkcije::NapojnicaRacuna n;
    n.DjelatnikID = r.value("fakturiraid").toString();
    n.uDokumentu = true;
    // The match is exact, and any kind other than these two is booked as ostalo.
    if (vrsta == "gotovina")
        n.gotovina = iznos;
    else if (vrsta == "kartica")
        n.kartice = iznos;
    else
        n.ostalo = iznos;
    // Must come before fiscalization, which is given only the receipt's ID and not the amount.
    funkcije::UpisiNapojnicuRacuna(v, z, n);
    // The order of the conditions matters: the certificate of the receipt's premises is loaded
    // into KWF before the tip is sent. Without KWF or a certificate nothing is sent and the result
    // is still true.
    if (KWF && funkcije::UcitajFiskalniCertifikatPJ(v, r.value("poslovnajedinicaid").toString(), *KWF) &&
        !naGlavnoj([&] { return fiskalneUsluge().FiskalizirajNagradu("POSBlagajna", z); })) {
        // The tip waits for its fiscalization.
        Izvrsi(v, "UPDATE POSBlagajnaZaglavlja SET FisNagradaDatumVrijemeIzdavanja = NULL WHERE ID = :Z",
               {{"Z", z}});
        return false;
    }
    return true;
}

void NarudzbeBackend::ZatvoriOtvoreneDijaloge() {
    std::lock_guard lock(lock_);
    // Widgets may be touched only on the main thread, hence the detour.
    naGlavnoj([] {
        // Only visible standard dialogs and classes derived from them are closed; other windows
        // stay open. The close is queued, so it runs after this loop and may happen after the
        // routine has returned.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (qobject_cast<QMessageBox*>(w) || qobject_cast<QFileDialog*>(w) ||
                                   qobject_cast<QInputDialog*>(w) || qobject_cast<QColorDialog*>(w) ||
                                   qobject_cast<QFontDialog*>(w) || qobject_cast<QErrorMessage*>(w)))
                QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
        // The value is unused; it is there because naGlavnoj needs a result to store.
        return true;
    });
}

} // namespace fiskalmodul
