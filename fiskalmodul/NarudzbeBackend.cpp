#include "fiskalmodul/NarudzbeBackend.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "fiskal/TKWF.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/AutomatskoZaduzenje.h"
#include "funkcije/Cijene.h"
#include "funkcije/Dokumenti.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/Numeracija.h"
#include "funkcije/ZapisniciCijena.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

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

namespace fiskal {

namespace {

const QStringList kStupciStavke = {"NamjenaID",
                                   "RobaID",
                                   "RobaNaziv",
                                   "Opis",
                                   "Napomena",
                                   "IzlaznaKolicina",
                                   "IzlaznaCijena",
                                   "IzlazniIznos",
                                   "IzlazniRabatPosto",
                                   "IzlazniRabatCijena",
                                   "IzlazniRabatIznos",
                                   "IzlaznaNabavnaCijena",
                                   "IzlaznaNabavnaCijenaIznos",
                                   "PorezNaDodanuVrijednostID",
                                   "PorezNaDodanuVrijednostPosto",
                                   "PorezNaPotrosnjuID",
                                   "PorezNaPotrosnjuPosto",
                                   "PovratnaNaknadaCijena",
                                   "PovratnaNaknadaIznos",
                                   "IzlaznaCijenaCjenik",
                                   "IzlaznaOsnovnaCijena",
                                   "IzlaznaCijenaCjenikSPDVom",
                                   "IzlaznaOsnovnaCijenaSPDVom",
                                   "PopustPostoNaStavku",
                                   "Popust1PostoNaRacun",
                                   "Popust2PostoNaRacun"};

const QStringList kStupciZaglavlja = {"PoslovniPartnerID",
                                      "PoslovniPartnerKontaktID",
                                      "MjestoTroskaID",
                                      "StorniranoZaglavljeID",
                                      "FakturiraID",
                                      "PosBlagajnaSmjenaID",
                                      "Opis",
                                      "Napomena",
                                      "Popust1",
                                      "Popust2",
                                      "Gotovina",
                                      "Cekovi",
                                      "Kartice",
                                      "Kredit",
                                      "Ostalo",
                                      "Odgoda",
                                      "KarticaID",
                                      "Uplata",
                                      "IznosUkupnoPotrazuje",
                                      "FisIznosUkupno",
                                      "FisDatumVrijemeIzdavanja",
                                      "FisOznakaNaknadneDostave",
                                      "FisOznakaParagonRacuna",
                                      "Opis1",
                                      "Opis2",
                                      "Opis3",
                                      "Opis4",
                                      "Opis5",
                                      "Opis6"};

// A table name from the catalogue as a quoted identifier.
QString ident(const QString& ime) {
    return "\"" + QString(ime).replace("\"", "\"\"") + "\"";
}

QString json(const char* clan, const QString& vrijednost) {
    return QString::fromUtf8(QJsonDocument(QJsonObject{{clan, vrijednost}}).toJson(QJsonDocument::Compact));
}

double broj(const QVariant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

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
            const bool iznos = f.DataType() == ado::ftBCD || f.DataType() == ado::ftCurrency;
            m.insert(f.FieldName().toLower(), iznos && !f.IsNull() ? QVariant(f.AsFloat()) : f.Value());
        }
    return m;
}

// Runs a call on the main thread (the receipt builder shows its dialog there).
template <class F> auto naGlavnoj(F f) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return f();
    decltype(f()) rezultat{};
    QMetaObject::invokeMethod(
        app, [&] { rezultat = f(); }, Qt::BlockingQueuedConnection);
    return rezultat;
}

// The columns of a table of the current schema, in lower case.
QStringList stupci(ado::TADOConnection& veza, const QString& tablica) {
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText("SELECT lower(column_name) FROM information_schema.columns WHERE table_schema ="
                  " current_schema() AND lower(table_name) = lower(:T) ORDER BY ordinal_position");
    q.Parameters.ParamByName("T").SetValue(tablica);
    q.Open();
    QStringList s;
    for (q.First(); !q.Eof(); q.Next())
        s << q.Fields(0).AsString();
    return s;
}

const QStringList kStupciRevizije = {"inserttime", "insertuser",   "updatetime",
                                     "updateuser", "insertserver", "updateserver"};

// The columns a reversing copy takes over as they are: those both tables have, less the
// ones it sets itself.
QStringList zajednickiStupci(const QStringList& izvor, const QStringList& cilj, QStringList bez) {
    bez << kStupciRevizije;
    QStringList s;
    for (const QString& c : izvor)
        if (cilj.contains(c) && !bez.contains(c))
            s << c;
    return s;
}

QString datumTekst(const QVariant& v) {
    return v.toDateTime().toString("d.M.yyyy.");
}

} // namespace

struct NarudzbeBackend::Zahtjev {
    std::unique_ptr<ado::TADOConnection> veza;
    QString ro;
    QVariantMap zaglavlje, blagajna, dokument;
};

NarudzbeBackend& NarudzbeBackend::instance() {
    static NarudzbeBackend b;
    return b;
}

NarudzbeBackend::NarudzbeBackend() {
    Poruka = [](const QString& t) {
        naGlavnoj([&] {
            framework::ShowMessage(t);
            return true;
        });
    };
    Aktivnost = [](const QString& modul, const QString& forma, const QString& akcija,
                   const QString& podatak) {
        naGlavnoj([&] {
            framework::UpisiAktivnost(modul, forma, akcija, podatak);
            return true;
        });
    };
}

void NarudzbeBackend::poruka(const QString& tekst) {
    if (Poruka)
        Poruka(tekst);
}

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

bool NarudzbeBackend::OtvoriVezuZaNarudzbe(Zahtjev& z) {
    try {
        z.veza = std::make_unique<ado::TADOConnection>();
        z.veza->Open(IzvorParametara ? IzvorParametara() : ParametriVeze);
        z.ro = RadnaOrganizacijaID ? RadnaOrganizacijaID() : QString();
        ado::TADOQuery q;
        q.SetConnection(z.veza.get());
        q.SQL.SetText("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()"
                      " AND lower(table_name) LIKE '\\_pos\\_pozicije\\_%' ORDER BY table_name");
        q.Open();
        tablicaZaglavlja_.clear();
        for (q.First(); !q.Eof(); q.Next()) {
            const QString ime = q.Fields(0).AsString();
            if (ime.contains("_zaglavlja_", Qt::CaseInsensitive))
                tablicaZaglavlja_ = ime; // the last one wins
        }
        if (tablicaZaglavlja_.trimmed().isEmpty())
            return false;
        const auto izvedi = [&](const char* s) {
            return QString(tablicaZaglavlja_).replace("_zaglavlja_", s, Qt::CaseInsensitive);
        };
        tablicaStavki_ = izvedi("_stavke_");
        tablicaSerijskih_ = izvedi("_stavkeserijskibrojevi_");
        tablicaAtributa_ = izvedi("_stavkeatributi_");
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
        const QVariantMap h =
            red(*z.veza,
                "SELECT Datum FROM " + ident(tablicaZaglavlja_) +
                    " WHERE CAST(Pozicija AS text) = CAST(:P AS text) ORDER BY Broj LIMIT 1",
                {{"P", p}});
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

QString NarudzbeBackend::IznosTransakcije(const QString& stotinke) {
    QString t = stotinke.trimmed();
    if (t.isEmpty())
        return {};
    while (t.size() < 3)
        t.prepend('0');
    t.insert(t.size() - 2, ',');
    // The program's notation: no thousands separator, the first comma is the decimal point.
    t.remove('.');
    const qsizetype zarez = t.indexOf(',');
    t[zarez] = '.';
    return t;
}

QString NarudzbeBackend::UpisiKarticnuTransakcijuPOS(const QByteArray* tijelo) {
    std::lock_guard lock(lock_);
    const QString kljuc = NoviKljuc();
    if (!tijelo || tijelo->isNull())
        return json("error", QString::fromUtf8("Nedostaje 7pos zahtjev."));
    try {
        const QJsonObject o = QJsonDocument::fromJson(*tijelo).object();
        if (!o.value("additionalData").isObject())
            return json("error", QString::fromUtf8("Nedostaje additionalData u 7pos zahtjevu."));
        const QJsonObject a = o.value("additionalData").toObject();
        const auto tekst = [](const QJsonObject& j, const char* clan) {
            const QJsonValue v = j.value(QLatin1String(clan));
            if (v.isString())
                return v.toString().trimmed();
            if (v.isDouble())
                return QString::number(v.toDouble(), 'g', 17);
            return QString();
        };
        const auto brojIliNull = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
        Zahtjev z;
        if (!OtvoriVezuZaNarudzbe(z))
            return json("error", QString::fromUtf8(
                                     "Došlo je do greške komunikacije između KW Order aplikacije i WELMO-a"));
        Transakcija t(*z.veza);
        // The receipt number of the payment application is the next one in the table.
        Izvrsi(*z.veza, "LOCK TABLE POSBlagajnaZaglavljaPaymentPOS IN SHARE ROW EXCLUSIVE MODE");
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
        t.Potvrdi();
        return json("id", kljuc);
    } catch (const std::exception& e) {
        return json("error", QString::fromUtf8(e.what()));
    }
}

QString NarudzbeBackend::StornirajRacunZaNarudzbe(const QString& s, const QString& t) {
    std::lock_guard lock(lock_);
    try {
        return storniraj(s, t);
    } catch (const std::exception& e) {
        return json("error", QString::fromUtf8(e.what()));
    }
}

QString NarudzbeBackend::storniraj(const QString& s, const QString& t) {
    int d = -1;
    QString kartica;
    {
        Zahtjev z;
        if (!OtvoriVezuZaNarudzbe(z))
            return {};
        ado::TADOConnection& v = *z.veza;
        const QString H = ident(tablicaZaglavlja_), S = ident(tablicaStavki_);
        const QVariantMap r = red(v, "SELECT * FROM POSBlagajnaZaglavlja WHERE ID = :S", {{"S", s}});
        if (r.isEmpty())
            return {};
        // The reversing position, its items and nothing else: all of it or none.
        Transakcija tr(v);
        // The next position below zero, taken by one request or till at a time.
        Izvrsi(v, "LOCK TABLE " + H + " IN SHARE ROW EXCLUSIVE MODE");
        // The position column is text: the smallest as a number.
        const QVariant najmanja =
            JednaVrijednost(v, "SELECT min(CAST(CAST(Pozicija AS text) AS integer)) FROM " + H +
                                   " WHERE CAST(Pozicija AS text) ~ '^\\s*-?[0-9]+\\s*$'");
        if (!najmanja.isNull() && najmanja.toInt() - 1 < 0)
            d = najmanja.toInt() - 1;
        const QDate datum = naGlavnoj([this] { return POSDatum(); });
        const QString ro = r.value("radnaorganizacijaid").toString().isEmpty()
                               ? z.ro
                               : r.value("radnaorganizacijaid").toString();
        const int broj = funkcije::DajSljedeciBrojDokumenta(
            v, ro, r.value("dokumentfakturiranjaid").toString(), "POS",
            r.value("poslovnajedinicaid").toString(), QDateTime(datum, QTime(0, 0)),
            r.value("posblagajnablagajnaid").toString());
        const QStringList uCilju = stupci(v, tablicaZaglavlja_);
        const QStringList negirani = {"gotovina", "cekovi", "kartice",         "kredit",
                                      "ostalo",   "odgoda", "iznosnadokument", "uplata"};
        QStringList cilj = {
            "ID", "Datum", "Pozicija", "Broj", "FisDatumVrijemeIzdavanja", "StorniranoZaglavljeID"};
        QStringList izvor = {":ID", ":Datum", ":D", ":Broj", "localtimestamp(0)", "CAST(:S AS uuid)"};
        for (const QString& c : negirani)
            if (uCilju.contains(c)) {
                cilj << c;
                izvor << "-R." + c;
            }
        const QString ukupno = "-(coalesce(R.Gotovina, 0) + coalesce(R.Cekovi, 0) + coalesce(R.Kartice, 0) +"
                               " coalesce(R.Kredit, 0) + coalesce(R.Ostalo, 0) + coalesce(R.Odgoda, 0) +"
                               " coalesce(R.IznosNaDokument, 0))";
        for (const char* c : {"iznosukupnopotrazuje", "fisiznosukupno"}) {
            cilj << c;
            izvor << ukupno;
        }
        for (const QString& c :
             zajednickiStupci(stupci(v, "POSBlagajnaZaglavlja"), uCilju,
                              QStringList{"id", "datum", "pozicija", "broj", "statusknjizenjaid",
                                          "generiranfakturiranjezaglavljaid", "fisdatumvrijemeizdavanja",
                                          "fiszastitnikodizdavatelja", "fiszastitnikodjebezpotpisa",
                                          "fisoznakanaknadnedostave", "fisoznakaparagonracuna",
                                          "fisdatumvrijemeslanja", "fisjir", "fisspecificnanamjena",
                                          "storniranozaglavljeid", "iznosukupnopotrazuje", "fisiznosukupno"} +
                                  negirani)) {
            cilj << c;
            izvor << "R." + c;
        }
        try {
            Izvrsi(v,
                   "INSERT INTO " + H + " (" + cilj.join(", ") + ") SELECT " + izvor.join(", ") +
                       " FROM POSBlagajnaZaglavlja R WHERE R.ID = :S",
                   {{"ID", NoviKljuc()},
                    {"Datum", QDateTime(datum, QTime(0, 0))},
                    {"D", d},
                    {"Broj", broj},
                    {"S", s}});
        } catch (const std::exception& e) {
            return json("error", QString::fromUtf8("Račun br. ") + r.value("broj").toString() + "od " +
                                     datumTekst(r.value("datum")) + " nije storniran." + "\r\n" +
                                     QString::fromUtf8(e.what()) + "\r\n\r\n");
        }
        // The items with their quantities and amounts turned round.
        const QStringList uStavkama = stupci(v, tablicaStavki_);
        QStringList cs = {"ID", "Pozicija"}, is = {"gen_random_uuid()", ":D"};
        const QStringList negiraniS = {"izlaznakolicina", "izlazniiznos", "izlaznirabatiznos",
                                       "povratnanaknadaiznos"};
        for (const QString& c : negiraniS)
            if (uStavkama.contains(c)) {
                cs << c;
                is << "-X." + c;
            }
        for (const QString& c : zajednickiStupci(stupci(v, "POSBlagajnaStavke"), uStavkama,
                                                 QStringList{"id", "zaglavljeid", "pozicija"} + negiraniS)) {
            cs << c;
            is << "X." + c;
        }
        ado::TADOQuery st;
        st.SetConnection(&v);
        st.SQL.SetText(
            "SELECT ID, RedniBroj FROM POSBlagajnaStavke WHERE ZaglavljeID = :S ORDER BY RedniBroj");
        st.Parameters.ParamByName("S").SetValue(s);
        st.Open();
        if (st.IsEmpty())
            return {}; // nothing to cancel: no position is left behind
        for (st.First(); !st.Eof(); st.Next()) {
            try {
                Izvrsi(v,
                       "INSERT INTO " + S + " (" + cs.join(", ") + ") SELECT " + is.join(", ") +
                           " FROM POSBlagajnaStavke X WHERE X.ID = :I",
                       {{"D", d}, {"I", st.FieldByName("ID").Value()}});
            } catch (const std::exception& e) {
                return json("error", "Stavka br. " + st.FieldByName("RedniBroj").AsString() +
                                         " nije mogla biti stornirana." + "\r\n" +
                                         QString::fromUtf8(e.what()) + "\r\n\r\n");
            }
        }
        tr.Potvrdi();
        kartica = r.value("karticaid").toString();
        if (Aktivnost)
            Aktivnost("POS blagajna", QString::fromUtf8("Storniranje računa - promjena načina plaćanja"),
                      QString::fromUtf8("Formiran račun za storniranje"),
                      QString::fromUtf8("Račun br. ") + QString::number(broj) + " od " +
                          QDateTime(datum, QTime(0, 0)).toString("d.M.yyyy.") + "\r\n" +
                          "- stornirano zaglavlje ID: " + s);
    }
    return ZakljuciRacunPozicijeZaNarudzbe(d, kartica, t);
}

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

bool NarudzbeBackend::UpisiNagraduDjelatniku(const QString& z, const QString& a, const QString& vrsta) {
    std::lock_guard lock(lock_);
    Zahtjev zahtjev;
    if (!OtvoriVezuZaNarudzbe(zahtjev))
        return false;
    ado::TADOConnection& v = *zahtjev.veza;
    const QString iznos = IznosNagrade(a);
    const QVariantMap r = red(
        v,
        "SELECT GeneriranFakturiranjeZaglavljaID, PoslovnaJedinicaID FROM POSBlagajnaZaglavlja WHERE ID = :Z",
        {{"Z", z}});
    const QString stupac = vrsta == "gotovina"  ? QStringLiteral("NagradaGotovina")
                           : vrsta == "kartica" ? QStringLiteral("NagradaKartice")
                                                : QStringLiteral("NagradaOstalo");
    {
        // The receipt and its sales document carry the same amount.
        Transakcija t(v);
        Izvrsi(v,
               "UPDATE POSBlagajnaZaglavlja SET " + stupac +
                   " = CAST(:A AS numeric), NagradaDjelatnikID = FakturiraID WHERE ID = :Z",
               {{"A", iznos}, {"Z", z}});
        Izvrsi(v,
               "UPDATE FakturiranjeZaglavlja SET " + stupac + " = coalesce(" + stupac +
                   ", 0) + CAST(:A AS numeric) WHERE ID = :F",
               {{"A", iznos}, {"F", r.value("generiranfakturiranjezaglavljaid")}});
        t.Potvrdi();
    }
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
    naGlavnoj([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (qobject_cast<QMessageBox*>(w) || qobject_cast<QFileDialog*>(w) ||
                                   qobject_cast<QInputDialog*>(w) || qobject_cast<QColorDialog*>(w) ||
                                   qobject_cast<QFontDialog*>(w) || qobject_cast<QErrorMessage*>(w)))
                QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
        return true;
    });
}

QString NarudzbeBackend::ZakljuciRacunPozicijeZaNarudzbe(int p, const QString& kartica, const QString& t) {
    std::lock_guard lock(lock_);
    // Nothing escapes to the server's thread: an unforeseen error is told and answers empty.
    try {
        return zakljuci(p, kartica, t);
    } catch (const std::exception& e) {
        poruka(QString::fromUtf8("Upis u POSBlagajnaZaglavlja/Stavke nije uspio!\r\n\r\n") +
               QString::fromUtf8(e.what()));
        return {};
    }
}

QString NarudzbeBackend::zakljuci(int p, const QString& karticaUlaz, const QString& t) {
    QString odgovor;
    bool dobar = true;
    Zahtjev z;
    if (!OtvoriVezuZaNarudzbe(z))
        return {};
    ado::TADOConnection& v = *z.veza;
    const QString H = ident(tablicaZaglavlja_), S = ident(tablicaStavki_);
    const auto citajZaglavlje = [&] {
        z.zaglavlje = red(v,
                          "SELECT * FROM " + H +
                              " WHERE CAST(Pozicija AS text) = CAST(:P AS text) ORDER BY Broj LIMIT 1",
                          {{"P", p}});
    };
    citajZaglavlje();
    const int sat =
        JednaVrijednost(v, "SELECT POSZadnjiSatZaIzdavanjeRacunaSljedecegDana FROM PostavkeOpce LIMIT 1")
            .toInt();
    const QString odbijeno =
        ProvjeriDatumKnjizenjaPOS(z.zaglavlje.value("datum").toDate(), QDateTime::currentDateTime(), sat);
    if (!odbijeno.isEmpty()) {
        odgovor = json("error", odbijeno);
        dobar = false;
    }
    z.blagajna =
        red(v,
            "SELECT B.*, PJ.ProizvodnjaDokumentZaduzenjaID AS PJProizvodnjaDokumentZaduzenjaID,"
            " coalesce(D1.Izlazni, 0) AS DokumentIzlazni, coalesce(D2.Izlazni, 0) AS DokumentNaKreditIzlazni"
            " FROM POSBlagajnaBlagajne B LEFT JOIN FakturiranjePoslovneJedinice PJ ON PJ.ID = "
            "B.PoslovnaJedinicaID"
            " LEFT JOIN FakturiranjeDokumenti D1 ON D1.ID = B.DefDokumentFakturiranjaID"
            " LEFT JOIN FakturiranjeDokumenti D2 ON D2.ID = B.DefDokumentNaKreditID"
            " WHERE B.RadnaOrganizacijaID = :RO ORDER BY B.Oznaka, B.Naziv LIMIT 1",
            {{"RO", z.ro}});
    // Of the document kinds a receipt on a document may take, the first by name.
    z.dokument =
        red(v,
            "SELECT D.ID, D.Naziv, coalesce(D.Izlazni, 0) AS Izlazni, K.Naziv AS KlasaNaziv,"
            " coalesce(D.FiskalizirajKaoPrateciDokument, 0) AS FiskalizirajKaoPrateciDokument"
            " FROM FakturiranjeDokumenti D LEFT JOIN FakturiranjeKlaseDokumenata K ON K.ID = D.KlasaID"
            " WHERE coalesce(D.Izlazni, 0) = 1 AND coalesce(D.PrikazUPOSBlagajni, 0) = 1"
            " AND coalesce(K.Naziv, '') <> 'Gotovinski računi' ORDER BY D.Naziv LIMIT 1",
            {});
    if (dobar) {
        // Stock of the goods over every open position of the till against what goes out.
        try {
            const QVariantMap ro =
                red(v,
                    "SELECT coalesce(RobnoNeProvjeravajOdlazakRobeUMinus, 0) AS Ne,"
                    " coalesce(RobnoStanjeIZaPrethodnuGodinu, 0) AS Prethodna FROM RadneOrganizacije"
                    " WHERE ID = :RO",
                    {{"RO", z.ro}});
            if (ro.value("ne").toInt() != 1 && !NeUpozoriNaMinus()) {
                ado::TADOQuery q;
                q.SetConnection(&v);
                q.SQL.SetText(
                    "SELECT R.Naziv, S.Kolicina, (SELECT sum(F.Stanje) FROM FakturiranjeStanje F WHERE "
                    "F.RobaID = S.RobaID"
                    " AND F.RadnaOrganizacijaID = :RO AND (F.Godina = :God OR (:Prethodna = 1 AND F.Godina = "
                    ":God - 1)))"
                    " AS Stanje, coalesce(R.Usluga, 0) + coalesce(R.Proizvod, 0) + coalesce(R.Poluproizvod, "
                    "0) +"
                    " coalesce(R.IzvedenaRoba, 0) + coalesce(R.DozvoljeniOdlazakUMinus, 0) AS Izuzeta"
                    " FROM (SELECT RobaID, sum(coalesce(IzlaznaKolicina, 0)) AS Kolicina FROM " +
                    S + " GROUP BY RobaID) S JOIN FakturiranjeRoba R ON R.ID = S.RobaID ORDER BY R.Naziv");
                q.Parameters.ParamByName("RO").SetValue(z.ro);
                q.Parameters.ParamByName("God").SetValue(z.zaglavlje.value("datum").toDate().year());
                q.Parameters.ParamByName("Prethodna").SetValue(ro.value("prethodna").toInt());
                q.Open();
                QString linija;
                for (q.First(); !q.Eof(); q.Next()) {
                    const double stanje =
                        q.FieldByName("Stanje").IsNull() ? 0 : q.FieldByName("Stanje").AsFloat();
                    const double kolicina = q.FieldByName("Kolicina").AsFloat();
                    if (q.FieldByName("Izuzeta").AsInteger() == 0 && stanje - kolicina < 0)
                        linija = "- " + q.FieldByName("Naziv").AsString() +
                                 ", stanje zaliha: " + q.FieldByName("Stanje").AsString() +
                                 QString::fromUtf8(", količina na računu: ") + QString::number(kolicina);
                }
                if (!linija.isEmpty()) {
                    poruka(
                        QString::fromUtf8("Zaključak računa nije moguć zbog odlaska robe u minus:\r\n\r\n") +
                        linija);
                    dobar = false;
                }
            }
        } catch (const std::exception& e) {
            poruka(QString::fromUtf8(
                       "Nije uspio dohvat podataka.\r\n\r\nZatvorite POS i ponovo pokrenite Welmo.\r\n\r\n") +
                   QString::fromUtf8(e.what()));
            dobar = false;
        }
    }
    if (dobar) {
        try {
            Izvrsi(v,
                   "UPDATE " + H +
                       " SET IznosUkupnoPotrazuje = T.Iznos, FisIznosUkupno = T.Iznos FROM (SELECT"
                       " sum(IzlazniIznos) AS Iznos FROM " +
                       S +
                       " WHERE CAST(Pozicija AS text) = CAST(:P AS text)) T WHERE CAST(Pozicija AS text) = "
                       "CAST(:P AS text)",
                   {{"P", p}});
            citajZaglavlje();
        } catch (const std::exception& e) {
            poruka(QString::fromUtf8(
                       "Greška pri ažuriranju qTempZaglavlja.IznosUkupnoPotrazuje.\r\nMorate zatvoriti i "
                       "ponovo otvoriti blagajnu.\r\n\r\n") +
                   QString::fromUtf8(e.what()));
            dobar = false;
        }
    }
    // A card name (not a key) makes a new card.
    QString kartica = karticaUlaz, novaKartica;
    if (!kartica.trimmed().isEmpty() && kartica.trimmed().size() != 36 && kartica.trimmed().size() != 38) {
        novaKartica = kartica;
        kartica = NoviKljuc();
        Izvrsi(v, "INSERT INTO FakturiranjeKartice (ID, Naziv, Provizija) VALUES (:ID, :Naziv, 1.5)",
               {{"ID", kartica}, {"Naziv", novaKartica}});
    }
    if (!z.zaglavlje.isEmpty()) {
        try {
            const bool karticom = !kartica.isEmpty();
            Izvrsi(
                v,
                "UPDATE " + H +
                    " SET Gotovina = CASE WHEN CAST(:K AS integer) = 1 THEN 0 ELSE "
                    "coalesce(IznosUkupnoPotrazuje, 0) END, "
                    "Cekovi = 0,"
                    " IznosNaDokument = 0, Kartice = CASE WHEN CAST(:K AS integer) = 1 THEN "
                    "coalesce(IznosUkupnoPotrazuje, 0) "
                    "ELSE 0 END,"
                    " Kredit = 0, Ostalo = 0, Odgoda = 0, Uplata = CASE WHEN CAST(:K AS integer) = 1 THEN 0 "
                    "ELSE"
                    " coalesce(IznosUkupnoPotrazuje, 0) END, KarticaID = coalesce(CAST(:Kartica AS uuid), "
                    "KarticaID),"
                    " FisDatumVrijemeIzdavanja = localtimestamp(0) WHERE CAST(Pozicija AS text) = CAST(:P "
                    "AS text)",
                {{"K", karticom ? 1 : 0}, {"Kartica", karticom ? QVariant(kartica) : QVariant()}, {"P", p}});
            citajZaglavlje();
        } catch (const std::exception& e) {
            poruka(QString::fromUtf8(
                       "Izmjena qTempZaglavlja nije uspjela.\r\nOBAVEZNO javiti grešku u Dravik!\r\n\r\n") +
                   QString::fromUtf8(e.what()));
            dobar = false;
        }
        if (dobar && !UpisiRacunPozicijeZaNarudzbe(z, p, t)) {
            poruka(QString::fromUtf8("Upis u POSBlagajnaZaglavlja/Stavke nije uspio!\r\n\r\n"));
            dobar = false;
        }
        if (dobar)
            ObradiZalihe(z);
    } else {
        dobar = false;
    }
    if (!dobar)
        return odgovor;
    QJsonObject o{{"zaglavlje_id", racunID_}};
    if (!novaKartica.isEmpty())
        o.insert("kartica", QJsonObject{{"kartica", novaKartica}, {"id", kartica}});
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void NarudzbeBackend::ObradiZalihe(Zahtjev& z) {
    const QVariantMap& h = z.zaglavlje;
    // Which kind decides: the document's for a receipt on a document, the credit kind for a
    // receipt on credit, else the till's receipt kind.
    bool izlazni = false;
    if (broj(h.value("iznosnadokument")) != 0)
        izlazni = z.dokument.value("izlazni").toInt() == 1;
    else if (broj(h.value("kredit")) != 0)
        izlazni = z.blagajna.value("dokumentnakreditizlazni").toInt() == 1;
    else
        izlazni = z.blagajna.value("dokumentizlazni").toInt() == 1;
    ado::TADOConnection& v = *z.veza;
    try {
        // A charge that fails keeps nothing of itself and leaves the receipt unprocessed, so
        // it is charged again later; the receipt itself stands.
        const bool obradeno =
            !izlazni || funkcije::ZaduziNaDokumentAutomatskogZaduzenja(
                            v, z.ro, h.value("poslovnajedinicaid").toString(),
                            funkcije::ProdaneStavkeRacuna(v, racunID_), h.value("datum").toDate(), 0) >= 0;
        if (obradeno)
            Izvrsi(v, "UPDATE POSBlagajnaZaglavlja SET PotvrdiObradu = 1 WHERE ID = :R", {{"R", racunID_}});
    } catch (const std::exception& e) {
        poruka(QString::fromUtf8("Tijekom obrade došlo je do ovih grešaka:\r\n\r\n") +
               QString::fromUtf8(e.what()));
    }
}

bool NarudzbeBackend::UpisiRacunPozicijeZaNarudzbe(Zahtjev& z, int p, const QString& t) {
    ado::TADOConnection& v = *z.veza;
    const QString H = ident(tablicaZaglavlja_), S = ident(tablicaStavki_);
    const QVariantMap& h = z.zaglavlje;
    QString greske;
    const QString statusZ = funkcije::DajIDStatusaKnjizenja(v, "Z");
    const QString blagajnaID = h.value("posblagajnablagajnaid").toString();
    const QDateTime datum = h.value("datum").toDateTime();
    const QString pj = h.value("poslovnajedinicaid").toString();
    const bool naDokument = broj(h.value("iznosnadokument")) != 0;
    QString dokID, nacinPlacanja, izdavatelj;
    QDateTime valuta;
    bool fiskaliziraj = true, prateci = false;
    if (naDokument) {
        dokID = z.dokument.value("id").toString();
        if (z.dokument.value("klasanaziv").toString() == QString::fromUtf8("Računi")) {
            nacinPlacanja = z.blagajna.value("defnadokumentnacinplacanjaid").toString();
            izdavatelj = h.value("fakturiraid").toString();
            bool ok = false;
            const int dana =
                JednaVrijednost(v, "SELECT ProdajaRokPlacanjaDana FROM RadneOrganizacije WHERE ID = :RO",
                                {{"RO", z.ro}})
                    .toString()
                    .toInt(&ok);
            valuta = datum.addDays(ok ? dana : 15);
        }
        fiskaliziraj = prateci = z.dokument.value("fiskalizirajkaopratecidokument").toInt() == 1;
    } else {
        dokID = z.blagajna.value("defdokumentfakturiranjaid").toString();
    }
    bool uspjeh = true;
    try {
        // Receipt, sales document, items and the removal of the position: one transaction.
        Transakcija tr(v);
        const int brojRacuna =
            funkcije::DajSljedeciBrojDokumenta(v, z.ro, dokID, "POS", pj, datum, blagajnaID);
        if (brojRacuna < 1)
            throw std::runtime_error("Račun nije obrađen jer nije uspio dohvat broja računa!");
        QVariant brojPD;
        QString oznakaPD;
        if (prateci) {
            const int n = funkcije::DajSljedeciBrojPratecegDokumenta(v, z.ro, pj, blagajnaID, datum);
            if (n < 1)
                throw std::runtime_error(
                    "Račun nije obrađen jer nije uspio dohvat broja pratećeg dokumenta!");
            brojPD = n;
            oznakaPD =
                QString::number(n) + "-" +
                JednaVrijednost(v, "SELECT FiskalnaOznakaPJ FROM FakturiranjePoslovneJedinice WHERE ID = :ID",
                                {{"ID", pj}})
                    .toString() +
                "-" +
                JednaVrijednost(v, "SELECT FiskalnaOznakaBlagajne FROM POSBlagajnaBlagajne WHERE ID = :ID",
                                {{"ID", blagajnaID}})
                    .toString();
        }
        racunID_ = NoviKljuc();
        const bool ponuda = naDokument && z.dokument.value("naziv").toString() == "Ponude";
        QStringList c = kStupciZaglavlja, sel;
        for (const QString& s : c)
            sel << "H." + s;
        Izvrsi(
            v,
            "INSERT INTO POSBlagajnaZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "PosBlagajnaBlagajnaID,"
            " DokumentFakturiranjaID, Datum, Broj, BrojPratecegDokumenta, StatusKnjizenjaID, IznosNaDokument,"
            " FisZastitniKodIzdavatelja, PotvrdiZapis, Pozicija, PotvrdiObradu, " +
                c.join(", ") +
                ") SELECT :ID, :RO, H.PoslovnaJedinicaID, H.PosBlagajnaBlagajnaID, :Dok, H.Datum, :Broj, "
                ":BrojPD,"
                " CAST(:Status AS uuid), CASE WHEN CAST(:Ponuda AS integer) = 1 THEN 0 ELSE "
                "H.IznosNaDokument END, :ZKI, 1, "
                "H.Pozicija,"
                " CASE WHEN CAST(:Proizvodnja AS uuid) IS NULL THEN 1 END, " +
                sel.join(", ") + " FROM " + H +
                " H WHERE CAST(H.Pozicija AS text) = CAST(:P AS text) ORDER BY H.Broj LIMIT 1",
            {{"ID", racunID_},
             {"RO", z.ro},
             {"Dok", dokID.isEmpty() ? QVariant() : QVariant(dokID)},
             {"Broj", brojRacuna},
             {"BrojPD", brojPD},
             {"Status", statusZ.isEmpty() ? QVariant() : QVariant(statusZ)},
             {"Ponuda", ponuda ? 1 : 0},
             {"ZKI", fiskaliziraj ? QVariant("NEDODIJELJEN") : QVariant()},
             {"Proizvodnja", z.blagajna.value("pjproizvodnjadokumentzaduzenjaid")},
             {"P", p}});
        // The day's sales document of the kind and unit; ordinary receipts gather in it.
        v.ExecuteScalar("SELECT pg_advisory_xact_lock(hashtextextended(" +
                        rtl::QuotedStr("dnevni:" + z.ro + ":" + pj + ":" + dokID + ":" +
                                       datum.date().toString(Qt::ISODate)) +
                        ", 0))");
        QString fakturaID;
        if (!naDokument)
            fakturaID =
                JednaVrijednost(v,
                                "SELECT ID FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = :RO AND"
                                " PoslovnaJedinicaID = :PJ AND DokumentFakturiranjaID = :Dok AND"
                                " CAST(Datum AS date) = :Dan ORDER BY Broj LIMIT 1",
                                {{"RO", z.ro}, {"PJ", pj}, {"Dok", dokID}, {"Dan", datum.date()}})
                    .toString();
        if (!fakturaID.isEmpty()) {
            Izvrsi(
                v,
                "UPDATE FakturiranjeZaglavlja F SET Gotovina = coalesce(F.Gotovina, 0) + "
                "coalesce(H.Gotovina, 0),"
                " Cekovi = coalesce(F.Cekovi, 0) + coalesce(H.Cekovi, 0), Kartice = coalesce(F.Kartice, 0) +"
                " coalesce(H.Kartice, 0), Ostalo = coalesce(F.Ostalo, 0) + coalesce(H.Ostalo, 0), Uplata ="
                " coalesce(F.Uplata, 0) + coalesce(H.Uplata, 0), Kredit = coalesce(F.Kredit, 0) + "
                "coalesce(H.Kredit, 0)"
                " + coalesce(H.Odgoda, 0) FROM POSBlagajnaZaglavlja H WHERE H.ID = :R AND F.ID = :F",
                {{"R", racunID_}, {"F", fakturaID}});
        } else {
            fakturaID = NoviKljuc();
            const int brojF =
                funkcije::DajSljedeciBrojDokumenta(v, z.ro, dokID, "Fakturiranje", pj, datum, QString());
            const QDateTime sada = QDateTime::currentDateTime();
            QVariant fiskalni = brojF;
            QDateTime izdano = datum;
            if (sada.date() >= QDate(2026, 1, 1)) {
                ZakljucajFiskalniBrojac(v, z.ro, dokID, pj, false, sada.date().year());
                fiskalni = DohvatiZadnjiFiskalniBroj(v, z.ro, dokID, pj, false) + 1;
                izdano = sada;
            }
            Izvrsi(
                v,
                "INSERT INTO FakturiranjeZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "DokumentFakturiranjaID,"
                " Datum, Broj, DatumIzdavanja, FiskalniBroj, Zakljucen, OznakaPratecegDokumenta, "
                "MjestoTroskaID,"
                " StatusKnjizenjaID, Gotovina, Cekovi, Kartice, Kredit, Ostalo, Uplata, PoslovniPartnerID,"
                " PoslovniPartnerKontaktID, NacinPlacanjaID, FakturiraID, FisDatumVrijemeIzdavanja, Valuta)"
                " SELECT :F, :RO, H.PoslovnaJedinicaID, H.DokumentFakturiranjaID, H.Datum, :Broj, :Izdano, "
                ":Fiskalni,"
                " 0, :OznakaPD, H.MjestoTroskaID, H.StatusKnjizenjaID, H.Gotovina, H.Cekovi, H.Kartice,"
                " coalesce(H.Kredit, 0) + coalesce(H.Odgoda, 0), H.Ostalo, H.Uplata,"
                " CASE WHEN CAST(:NaDokument AS integer) = 1 THEN H.PoslovniPartnerID END, CASE WHEN "
                "CAST(:NaDokument AS integer) = 1 THEN"
                " H.PoslovniPartnerKontaktID END, CAST(:Nacin AS uuid), CASE WHEN CAST(:Nacin AS uuid) IS "
                "NOT NULL"
                " THEN H.FakturiraID END, CASE WHEN CAST(:Nacin AS uuid) IS NOT NULL THEN "
                "H.FisDatumVrijemeIzdavanja"
                " END, :Valuta FROM POSBlagajnaZaglavlja H WHERE H.ID = :R",
                {{"F", fakturaID},
                 {"RO", z.ro},
                 {"Broj", brojF},
                 {"Izdano", izdano},
                 {"Fiskalni", fiskalni},
                 {"OznakaPD", oznakaPD.isEmpty() ? QVariant() : QVariant(oznakaPD)},
                 {"NaDokument", naDokument ? 1 : 0},
                 {"Nacin", nacinPlacanja.isEmpty() ? QVariant() : QVariant(nacinPlacanja)},
                 {"Valuta", valuta.isValid() ? QVariant(valuta) : QVariant()},
                 {"R", racunID_}});
        }
        Izvrsi(v, "UPDATE POSBlagajnaZaglavlja SET GeneriranFakturiranjeZaglavljaID = :F WHERE ID = :R",
               {{"F", fakturaID}, {"R", racunID_}});
        if (!t.isEmpty() && broj(h.value("kartice")) != 0)
            Izvrsi(v,
                   "UPDATE POSBlagajnaZaglavljaPaymentPOS SET POSBlagajnaZaglavljaID = :R WHERE ID = :T AND"
                   " POSBlagajnaZaglavljaID = '00000000-0000-0000-0000-000000000000'",
                   {{"R", racunID_}, {"T", t}});
        // Items under new keys, numbered 1, 2, 3 ... in the position's order, with their serials.
        v.Execute("CREATE TEMP TABLE IF NOT EXISTS fiskal_stavke_pozicije (staro uuid, novo uuid, rb integer)"
                  " ON COMMIT DELETE ROWS");
        Izvrsi(v,
               "INSERT INTO fiskal_stavke_pozicije SELECT ID, gen_random_uuid(), row_number() OVER (ORDER BY "
               "RedniBroj)"
               " FROM " +
                   S + " WHERE CAST(Pozicija AS text) = CAST(:P AS text)",
               {{"P", p}});
        sel.clear();
        for (const QString& s : kStupciStavke)
            sel << "S." + s;
        Izvrsi(v,
               "INSERT INTO POSBlagajnaStavke (ID, ZaglavljeID, RedniBroj, " + kStupciStavke.join(", ") +
                   ") SELECT M.novo, :R, M.rb, " + sel.join(", ") + " FROM " + S +
                   " S JOIN fiskal_stavke_pozicije M ON M.staro = S.ID",
               {{"R", racunID_}});
        Izvrsi(v,
               "INSERT INTO POSBlagajnaStavkeSerijskiBrojevi (StavkaID, SerijskiBroj, Kolicina, Opis) SELECT "
               "M.novo,"
               " X.SerijskiBroj, X.Kolicina, X.Opis FROM " +
                   ident(tablicaSerijskih_) + " X JOIN fiskal_stavke_pozicije M ON M.staro = X.StavkaID",
               {});
        const bool atributi =
            JednaVrijednost(
                v, "SELECT coalesce(POSUnosiStavkeAtributi, 0) FROM RadneOrganizacije WHERE ID = :RO",
                {{"RO", z.ro}})
                .toInt() == 1;
        if (atributi)
            Izvrsi(
                v,
                "INSERT INTO POSBlagajnaStavkeAtributi (StavkaID, AtributID, AtributStavkaID, Kolicina, Opis)"
                " SELECT M.novo, X.AtributID, X.AtributStavkaID, X.Kolicina, X.Opis FROM " +
                    ident(tablicaAtributa_) +
                    " X JOIN fiskal_stavke_pozicije M ON M.staro = X.StavkaID WHERE coalesce(X.Kolicina, 0) "
                    "<> 0",
                {});
        // Sales lines: a matching zero-rebate line of the day's document takes the quantity
        // and amounts; otherwise a new line.
        int redni = funkcije::DajSljedeciRedniBrojStavke(v, fakturaID, "Fakturiranje") - 1;
        const bool poCijeniSPDVom = funkcije::DajPoCijeniSaPDVom(v, pj);
        ado::TADOQuery st;
        st.SetConnection(&v);
        st.SQL.SetText("SELECT M.novo, S.* FROM " + S +
                       " S JOIN fiskal_stavke_pozicije M ON M.staro = S.ID ORDER BY M.rb");
        st.Open();
        for (st.First(); !st.Eof(); st.Next()) {
            const QString posStavka = st.FieldByName("novo").AsString();
            const auto iznos = [&](const char* polje) {
                ado::TField& f = st.FieldByName(polje);
                return f.IsNull() ? QVariant() : QVariant(f.AsFloat());
            };
            const double cijena = broj(iznos("IzlaznaKolicina")) != 0 ? broj(iznos("IzlaznaCijena")) : 0;
            QString fs;
            if (!naDokument)
                fs = JednaVrijednost(
                         v,
                         "SELECT ID FROM FakturiranjeStavke WHERE ZaglavljeID = :F AND RobaID = :Roba AND"
                         " coalesce(PorezNaDodanuVrijednostPosto, 0) = coalesce(:Pdv, 0) AND"
                         " coalesce(IzlaznaCijena, 0) = :Cijena AND coalesce(IzlazniRabatPosto, 0) = 0"
                         " ORDER BY RobaID, IzlaznaCijena, IzlazniRabatPosto LIMIT 1",
                         {{"F", fakturaID},
                          {"Roba", st.FieldByName("RobaID").Value()},
                          {"Pdv", iznos("PorezNaDodanuVrijednostPosto")},
                          {"Cijena", cijena}})
                         .toString();
            if (fs.isEmpty()) {
                fs = NoviKljuc();
                Izvrsi(v,
                       "INSERT INTO FakturiranjeStavke (ID, ZaglavljeID, RedniBroj, " +
                           kStupciStavke.join(", ") + ") SELECT :FS, :F, :Rb, " + sel.join(", ") +
                           " FROM POSBlagajnaStavke S WHERE S.ID = :PS",
                       {{"FS", fs}, {"F", fakturaID}, {"Rb", ++redni}, {"PS", posStavka}});
            } else {
                Izvrsi(v,
                       "UPDATE FakturiranjeStavke F SET IzlaznaKolicina = coalesce(F.IzlaznaKolicina, 0) +"
                       " coalesce(S.IzlaznaKolicina, 0), IzlazniIznos = coalesce(F.IzlazniIznos, 0) +"
                       " coalesce(S.IzlazniIznos, 0), IzlazniRabatIznos = coalesce(F.IzlazniRabatIznos, 0) +"
                       " coalesce(S.IzlazniRabatIznos, 0), IzlaznaNabavnaCijenaIznos = "
                       "coalesce(F.IzlaznaNabavnaCijenaIznos,"
                       " 0) + coalesce(S.IzlaznaNabavnaCijenaIznos, 0), PovratnaNaknadaIznos ="
                       " coalesce(F.PovratnaNaknadaIznos, 0) + coalesce(S.PovratnaNaknadaIznos, 0), "
                       "IzlaznaCijena ="
                       " S.IzlaznaCijena, IzlazniRabatPosto = S.IzlazniRabatPosto, IzlazniRabatCijena ="
                       " S.IzlazniRabatCijena, IzlaznaNabavnaCijena = S.IzlaznaNabavnaCijena, "
                       "PorezNaDodanuVrijednostID ="
                       " S.PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto = "
                       "S.PorezNaDodanuVrijednostPosto,"
                       " PorezNaPotrosnjuID = S.PorezNaPotrosnjuID, PorezNaPotrosnjuPosto = "
                       "S.PorezNaPotrosnjuPosto,"
                       " PovratnaNaknadaCijena = S.PovratnaNaknadaCijena, IzlaznaCijenaCjenik = "
                       "S.IzlaznaCijenaCjenik,"
                       " IzlaznaOsnovnaCijena = S.IzlaznaOsnovnaCijena, IzlaznaCijenaCjenikSPDVom ="
                       " S.IzlaznaCijenaCjenikSPDVom, IzlaznaOsnovnaCijenaSPDVom = "
                       "S.IzlaznaOsnovnaCijenaSPDVom FROM"
                       " POSBlagajnaStavke S WHERE S.ID = :PS AND F.ID = :FS",
                       {{"PS", posStavka}, {"FS", fs}});
            }
            if (atributi)
                Izvrsi(v,
                       "INSERT INTO FakturiranjeStavkeAtributi (StavkaID, AtributID, AtributStavkaID, "
                       "Kolicina, Opis)"
                       " SELECT :FS, AtributID, AtributStavkaID, Kolicina, Opis FROM "
                       "POSBlagajnaStavkeAtributi WHERE"
                       " StavkaID = :PS",
                       {{"FS", fs}, {"PS", posStavka}});
            Izvrsi(v, "UPDATE POSBlagajnaStavke SET GeneriranFakturiranjeStavkeID = :FS WHERE ID = :PS",
                   {{"FS", fs}, {"PS", posStavka}});
            // A unit that keeps its prices with VAT records a sale off the base price, or with a
            // rebate, on the discount-approval record; an error there fails the receipt.
            if (poCijeniSPDVom &&
                (std::abs(broj(iznos("IzlaznaOsnovnaCijenaSPDVom")) - broj(iznos("IzlaznaCijena"))) > 1e-9 ||
                 broj(iznos("IzlazniRabatPosto")) != 0))
                funkcije::GenerirajZapisnikOOdobrenomPopustu(v, fs);
        }
        // The position leaves the open tables with the receipt that closed it.
        Izvrsi(v, "DELETE FROM " + ident(tablicaSerijskih_) +
                      " WHERE StavkaID IN (SELECT staro FROM fiskal_stavke_pozicije)");
        Izvrsi(v, "DELETE FROM " + ident(tablicaAtributa_) +
                      " WHERE StavkaID IN (SELECT staro FROM fiskal_stavke_pozicije)");
        Izvrsi(v, "DELETE FROM " + S + " WHERE CAST(Pozicija AS text) = CAST(:P AS text)", {{"P", p}});
        Izvrsi(v, "DELETE FROM " + H + " WHERE CAST(Pozicija AS text) = CAST(:P AS text)", {{"P", p}});
        tr.Potvrdi();
    } catch (const std::exception& e) {
        uspjeh = false;
        greske += QString::fromUtf8(
                      "Račun nije obrađen!\r\n(Neuspjelo zapisivanje računa).\r\n\r\nProbajte ponoviti "
                      "izdavanje računa.\r\n\r\n") +
                  QString::fromUtf8(e.what()) + "\r\n\r\n";
    }
    if (uspjeh &&
        JednaVrijednost(v, "SELECT count(*) FROM POSBlagajnaStavke WHERE ZaglavljeID = :R", {{"R", racunID_}})
                .toInt() == 0) {
        greske += QString::fromUtf8(
            "Račun nije korektan!.\r\n(Neuspjelo ažuriranje stavki računa).\r\n\r\nOdustanite od "
            "zaključivanja i ponovite izdavanje računa.\r\n\r\n");
        uspjeh = false;
    }
    if (uspjeh && fiskaliziraj && KWF && funkcije::UcitajFiskalniCertifikatPJ(v, pj, *KWF)) {
        const QString id = racunID_;
        naGlavnoj([&] { return fiskalneUsluge().FiskalizirajRacun("POSBlagajna", id, false, false); });
    }
    if (uspjeh && fiskaliziraj &&
        JednaVrijednost(v, "SELECT FisZastitniKodIzdavatelja FROM POSBlagajnaZaglavlja WHERE ID = :R",
                        {{"R", racunID_}})
            .toString()
            .isEmpty())
        greske += QString::fromUtf8("Za račun nije formiran ZKI!\r\nObratite se podršci Dravika.\r\n");
    if (!greske.isEmpty())
        poruka(QString::fromUtf8("Tijekom obrade došlo je do ovih grešaka:\r\n\r\n") + greske);
    return uspjeh;
}

} // namespace fiskal
