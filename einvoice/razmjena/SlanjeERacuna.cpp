#include "einvoice/razmjena/SlanjeERacuna.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/razmjena/RacunPosrednika.h"
#include "einvoice/zapis/IzvorERacuna.h"
#include "einvoice/zapis/PisacERacuna.h"
#include "einvoice/zapis/ProvjeraERacuna.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/TfrmPorukaOdabir.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/HtmlToPdf.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/PregledDokumenta.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetError.h"
#include "platform/rtl/WholeFile.h"
#include "platform/xml/ProvjeraSheme.h"
#include "shell/CommonFiles.h"
#include "shell/CommonRights.h"
#include "shell/PostavkeIni.h"
#include "shell/ProgramskiZapisnik.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QXmlStreamReader>
#include <memory>
#include <nlohmann/json.hpp>

namespace einvoice::razmjena {

namespace {

const QDate kFiskalizacija2{2026, 1, 1};

QString tekstPolja(ado::TDataSet* ds, const QString& ime) {
    if (!ds)
        return {};
    ado::TField* f = ds->FindField(ime);
    return f ? f->AsString() : QString();
}

bool imaPolje(ado::TDataSet* ds, const QString& ime) {
    return ds && ds->FindField(ime);
}

// The busy window of the road: its text follows the stage.
class Zauzeto {
public:
    explicit Zauzeto(const QString& tekst) : w_(std::make_unique<framework::TfrmProgressKruzni>()) {
        w_->setWindowTitle(QString::fromUtf8("eRačun"));
        postavi(tekst);
    }
    void postavi(const QString& tekst) {
        if (!w_)
            return;
        w_->labPoruka->setText(tekst);
        QCoreApplication::processEvents();
    }
    void sakrij() {
        if (w_)
            w_->hide();
    }
    void pokazi() {
        if (w_)
            w_->show();
    }
    void zatvori() { w_.reset(); }

private:
    std::unique_ptr<framework::TfrmProgressKruzni> w_;
};

// The row of the document that the road reads and writes.
struct RedakDokumenta {
    bool postoji = false;
    QDate datum;
    QVariant fiskalniBroj, datumIzdavanja;
    bool zakljucen = false;
    QString eStatusiID, electronicId, broj, godinaIzdavanja;
};

RedakDokumenta procitajDokument(ado::TADOConnection& c, const QString& id) {
    ado::TADOQuery q;
    q.SetConnection(&c);
    q.SQL.SetText(
        QStringLiteral("SELECT Datum, DatumIzdavanja, FiskalniBroj, Zakljucen, eStatusiID, "
                       "ElectronicId, Broj, GodinaIzdavanja FROM FakturiranjeZaglavlja WHERE ID = :id"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
    q.Open();
    RedakDokumenta r;
    if (q.IsEmpty())
        return r;
    r.postoji = true;
    r.datum = q.FieldByName(QStringLiteral("Datum")).AsDateTime().date();
    r.fiskalniBroj = q.FieldByName(QStringLiteral("FiskalniBroj")).Value();
    r.datumIzdavanja = q.FieldByName(QStringLiteral("DatumIzdavanja")).Value();
    r.zakljucen = q.FieldByName(QStringLiteral("Zakljucen")).AsBoolean();
    r.eStatusiID = q.FieldByName(QStringLiteral("eStatusiID")).AsString();
    r.electronicId = q.FieldByName(QStringLiteral("ElectronicId")).AsString();
    r.broj = q.FieldByName(QStringLiteral("Broj")).AsString();
    r.godinaIzdavanja = q.FieldByName(QStringLiteral("GodinaIzdavanja")).AsString();
    return r;
}

// The fiscal closing of the document: issue time, the next fiscal number of its counter, closed.
void zakljuciFiskalnimBrojem(ado::TADOConnection& c, const QString& ro, const QString& id,
                             const QDateTime& sada) {
    ado::TADOQuery q;
    q.SetConnection(&c);
    q.SQL.SetText(
        QStringLiteral("SELECT PoslovnaJedinicaID, DokumentFakturiranjaID, Datum, Broj, DatumIzdavanja, "
                       "FiskalniBroj, Zakljucen FROM FakturiranjeZaglavlja WHERE ID = :id"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
    q.Open();
    fiskal::TFiskalnoZaglavlje z;
    z.PoslovnaJedinicaID = q.FieldByName(QStringLiteral("PoslovnaJedinicaID")).AsString();
    z.DokumentFakturiranjaID = q.FieldByName(QStringLiteral("DokumentFakturiranjaID")).AsString();
    z.Datum = q.FieldByName(QStringLiteral("Datum")).AsDateTime().date();
    z.Broj = q.FieldByName(QStringLiteral("Broj")).Value();
    z.Zakljucen = false;
    fiskal::SpremiSFiskalnimBrojem(
        c, ro, &z, true,
        [&](const fiskal::TFiskalnoZaglavlje& n) {
            ado::TADOQuery u;
            u.SetConnection(&c);
            u.SQL.SetText(
                QStringLiteral("UPDATE FakturiranjeZaglavlja SET DatumIzdavanja = :d, FiskalniBroj = :f, "
                               "Zakljucen = 1 WHERE ID = :id"));
            u.Parameters.ParamByName(QStringLiteral("d")).SetValue(n.DatumIzdavanja);
            u.Parameters.ParamByName(QStringLiteral("f")).SetValue(n.FiskalniBroj);
            u.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
            u.ExecSQL();
        },
        sada);
}

// What the closing wrote is taken back: the fiscal number, the issue time and the closed flag.
void vratiFiskalniBroj(ado::TADOConnection& c, const QString& id, const QVariant& stari,
                       const QVariant& stariDatumIzdavanja) {
    ado::TADOQuery u;
    u.SetConnection(&c);
    u.SQL.SetText(QStringLiteral("UPDATE FakturiranjeZaglavlja SET FiskalniBroj = :f, DatumIzdavanja = :d, "
                                 "Zakljucen = 0 WHERE ID = :id"));
    u.Parameters.ParamByName(QStringLiteral("f")).SetValue(stari);
    u.Parameters.ParamByName(QStringLiteral("d")).SetValue(stariDatumIzdavanja, ado::ftDateTime);
    u.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
    u.ExecSQL();
}

// The document built from its rows before the fiscal closing, the number and issue time taken
// as the closing will give them, checked against the schema: the message of a refused one. Empty
// when it holds, and when it cannot be built yet: what it lacks is told on the way after the
// closing, which gives the number back.
QString shemaPrijeZakljucenja(ado::TADOConnection& c, const QString& id, const QString& norma,
                              const QDateTime& sada) {
    try {
        zapis::IzvorERacuna izvor = zapis::UcitajERacun(c, id, norma);
        if (!izvor.greska.isEmpty())
            return {};
        if (izvor.racun.broj.trimmed().isEmpty())
            izvor.racun.broj = QStringLiteral("1-1-1");
        if (!izvor.racun.datumIzdavanja.isValid()) {
            izvor.racun.datumIzdavanja = sada.date();
            izvor.racun.vrijemeIzdavanja = sada.time();
        }
        const zapis::RezultatERacuna rez = zapis::NapraviERacun(izvor.racun);
        return rez.uspjeh() ? ProvjeriShemuERacuna(rez.xml) : QString();
    } catch (const std::exception&) {
        return {};
    }
}

QString ntekst(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// The AMS question: Yes "Kontaktirati ću kupca", No "Prijava u eIzvještavanje", Cancel when closed.
int pitajAMS(const QString& kupac) {
    framework::TfrmPorukaOdabir d;
    d.setWindowTitle(QString::fromUtf8("Kupac nije u AMS-u"));
    d.setWindowFlag(Qt::WindowStaysOnTopHint);
    d.labPoruka->setText(QStringLiteral("Kupac ") + kupac + QStringLiteral(" ") + posrednici::kCRLF +
                         QString::fromUtf8("nije prijavljen u sustav AMS-a. ") + posrednici::kCRLF +
                         QString::fromUtf8("Možete postupiti na 2 načina: ") + posrednici::kCRLF +
                         QString::fromUtf8("Kontaktirati kupca i vidjeti s njim ") + posrednici::kCRLF +
                         QStringLiteral("ILI ") + posrednici::kCRLF +
                         QString::fromUtf8("Prijaviti račun u eIzvještavanje "));
    d.chBox1->hide();
    d.chBox2->hide();
    d.btnPrihvati->setText(QString::fromUtf8("Kontaktirati ću kupca"));
    d.btnOdustani->setText(QString::fromUtf8("Prijava u eIzvještavanje"));
    return framework::ShowModal(d);
}

// The PDF copy of the document: the sales print into the user's report, converted into the file.
bool napraviPdfKopiju(ado::TADOConnection& c, const QString& id, const QString& nazivVrste,
                      const QString& valuta, const QString& pdf) {
    framework::izvjestaj::RepBegin(0, false);
    funkcije::PocetakStraniceProdaje(true);
    const QString email =
        funkcije::pregledDokumentaUsluge().IspisiDokumentFakturiranja(id, nazivVrste, 1, valuta);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(nullptr, false)) {
        v->FFooter = QStringLiteral("&b&b&p");
        v->FMarginTop = QStringLiteral("0.39370");
        v->FMarginBottom = QStringLiteral("0.39370");
        v->FDefaultEmail = email;
        v->close();
        v->deleteLater();
    }
    Q_UNUSED(c);
    return framework::izvjestaj::PretvoriHTMLUPDF(pdf, false) && QFileInfo::exists(pdf);
}

} // namespace

UslugeSlanjaERacuna& uslugeSlanjaERacuna() {
    static UslugeSlanjaERacuna u;
    return u;
}

bool PostojeReferenceTemeljnihDokumenata(const QString& id) {
    if (id.trimmed().isEmpty())
        return false;
    ado::TADOQuery q;
    q.SetConnection(&posrednici::vezaPosrednika());
    q.SQL.SetText(QStringLiteral(
        "SELECT count(*) AS Broj FROM FakturiranjeZaglavljaReference r JOIN FakturiranjeVeze v "
        "ON r.TemeljniDokumentID = v.NaTemeljuID WHERE v.RacunID = :id"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
    q.Open();
    return q.FieldByName(QStringLiteral("Broj")).AsInteger() > 0;
}

namespace {

QVariant vrijednostUpita(const QString& sql, const QString& id) {
    ado::TADOQuery q;
    q.SetConnection(&posrednici::vezaPosrednika());
    q.SQL.SetText(sql);
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

bool referenciran(const QString& predujam) {
    return vrijednostUpita(QStringLiteral("SELECT count(*) FROM FakturiranjeZaglavljaReference WHERE "
                                          "TemeljniDokumentID = :id"),
                           predujam)
               .toInt() > 0;
}

void dodajReferencu(const QString& temeljni, const QString& racun, const QString& identifikator,
                    const QVariant& datum, const QString& opis, double iznos, bool povrat, bool storniranje) {
    posrednici::izvrsiNaVeziPosrednika(
        QStringLiteral(
            "INSERT INTO FakturiranjeZaglavljaReference (TemeljniDokumentID, RacunID, "
            "IdentifikatorPrethodnogDokumenta, DatumPrethodnogDokumenta, OpisPrethodnogDokumenta, "
            "IznosPrethodnogDokumenta, PovratPredujma, Storniranje) VALUES (:t, :r, :i, :d, :o, :z, :p, "
            ":s)"),
        {{QStringLiteral("t"), temeljni},
         {QStringLiteral("r"), racun},
         {QStringLiteral("i"), identifikator},
         {QStringLiteral("d"), datum},
         {QStringLiteral("o"), opis},
         {QStringLiteral("z"), iznos},
         {QStringLiteral("p"), povrat ? 1 : 0},
         {QStringLiteral("s"), storniranje ? 1 : 0}});
}

// The columns of a table that a copy writes: every stored column but the listed ones.
QString kopiraniStupci(const QString& tablica, const QStringList& osim) {
    ado::TADOQuery q;
    q.SetConnection(&posrednici::vezaPosrednika());
    q.SQL.SetText(
        QStringLiteral("SELECT column_name AS Ime FROM information_schema.columns WHERE table_schema = "
                       "current_schema() AND table_name = :t AND is_generated = 'NEVER' ORDER BY "
                       "ordinal_position"));
    q.Parameters.ParamByName(QStringLiteral("t")).SetValue(tablica.toLower());
    q.Open();
    QStringList stupci;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString ime = q.FieldByName(QStringLiteral("Ime")).AsString();
        bool izostavi = false;
        for (const QString& o : osim)
            izostavi = izostavi || o.compare(ime, Qt::CaseInsensitive) == 0;
        if (!izostavi)
            stupci << ime;
    }
    return stupci.join(QStringLiteral(", "));
}

const QString kGreskaZaglavlja =
    QStringLiteral("Greška, zaglavlje storniranog predujma nije generirano.\r\n\r\n");
const QString kGreskaStavki = QStringLiteral("Greška, stavke storniranog predujma nisu generirane.\r\n\r\n");
const QString kGreskaVeze = QStringLiteral("Greška, veza storniranog predujma nije generirana.\r\n\r\n");

// The storno of one advance invoice: its header and items, numbered and closed; empty on failure.
QString napraviStorno(ado::TADOConnection& c, const QString& ro, const QString& predujam, bool& uspjeh) {
    const QStringList revizija{QStringLiteral("InsertTime"),   QStringLiteral("InsertUser"),
                               QStringLiteral("UpdateTime"),   QStringLiteral("UpdateUser"),
                               QStringLiteral("InsertServer"), QStringLiteral("UpdateServer")};
    QString storno;
    try {
        const QStringList sviStupci =
            kopiraniStupci(QStringLiteral("FakturiranjeZaglavlja"), {}).split(QStringLiteral(", "));
        const QString stupci = kopiraniStupci(
            QStringLiteral("FakturiranjeZaglavlja"),
            QStringList{QStringLiteral("ID"), QStringLiteral("StatusKnjizenjaID"),
                        QStringLiteral("PoslovniProcesID"), QStringLiteral("eRacunVrstaDokumentaID"),
                        QStringLiteral("ElectronicID"), QStringLiteral("DravikElectronicID"),
                        QStringLiteral("eStatusiID"), QStringLiteral("eRacunSentTime"),
                        QStringLiteral("DatumIzdavanja"), QStringLiteral("FiskalniBroj"),
                        QStringLiteral("Zakljucen"), QStringLiteral("Broj"), QStringLiteral("Datum")} +
                revizija);
        // The receipt fiscalization data of the advance do not pass to its storno.
        QString fiskalniPodaci;
        for (const char* stupac :
             {"FisZastitniKodIzdavatelja", "FisZastitniKodJeBezPotpisa", "FisOznakaNaknadneDostave",
              "FisOznakaParagonRacuna", "FisJIR", "FisIznosUkupno", "FisSpecificnaNamjena"})
            if (sviStupci.contains(QLatin1String(stupac), Qt::CaseInsensitive))
                fiskalniPodaci += QStringLiteral(", ") + QLatin1String(stupac) + QStringLiteral(" = NULL");
        // The copy takes today's date and the next number of its kind, unit and year at once.
        ado::TADOQuery q;
        q.SetConnection(&c);
        q.SQL.SetText(
            QStringLiteral(
                "INSERT INTO FakturiranjeZaglavlja (%1, Broj, Datum) SELECT %1, 1 + (SELECT "
                "coalesce(max(x.Broj), 0) FROM FakturiranjeZaglavlja x WHERE x.RadnaOrganizacijaID = :ro "
                "AND x.DokumentFakturiranjaID IS NOT DISTINCT FROM p.DokumentFakturiranjaID AND "
                "x.PoslovnaJedinicaID IS NOT DISTINCT FROM p.PoslovnaJedinicaID AND year(x.Datum) = "
                "year(CURRENT_DATE)), CURRENT_DATE FROM FakturiranjeZaglavlja p WHERE p.ID = :id "
                "RETURNING ID")
                .arg(stupci));
        q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
        q.Parameters.ParamByName(QStringLiteral("id")).SetValue(predujam);
        q.Open();
        storno = q.FieldByName(QStringLiteral("ID")).AsString();
        posrednici::izvrsiNaVeziPosrednika(
            QStringLiteral("UPDATE FakturiranjeZaglavlja s SET "
                           "NaTemelju = 'STORNO DOK. ' || coalesce(CAST(p.Broj AS text), '') || ' / ' || "
                           "coalesce(CAST(p.Godina AS text), ''), "
                           "eRacunVrstaDokumentaID = coalesce(d.eRacunStornoVrstaDokumentaID, "
                           "d.eRacunVrstaDokumentaID), "
                           "PoslovniProcesID = coalesce(d.eRacunStornoPoslovniProcesID, d.PoslovniProcesID), "
                           "IznosUkupnoPotrazuje = 0%1 "
                           "FROM FakturiranjeZaglavlja p LEFT JOIN FakturiranjeDokumenti d ON d.ID = "
                           "p.DokumentFakturiranjaID "
                           "WHERE s.ID = :s AND p.ID = :p")
                .arg(fiskalniPodaci),
            {{QStringLiteral("s"), storno}, {QStringLiteral("p"), predujam}});
        zakljuciFiskalnimBrojem(c, ro, storno, QDateTime::currentDateTime());
    } catch (const std::exception& e) {
        framework::ShowMessage(kGreskaZaglavlja + QString::fromUtf8(e.what()));
        if (!storno.isEmpty()) {
            try {
                posrednici::izvrsiNaVeziPosrednika(
                    QStringLiteral("DELETE FROM FakturiranjeZaglavlja WHERE ID = :id"),
                    {{QStringLiteral("id"), storno}});
            } catch (const std::exception&) {
                // The half-made header stays; its message was shown.
            }
        }
        uspjeh = false;
        return {};
    }
    bool stavke = true;
    ado::TADOQuery s;
    s.SetConnection(&c);
    s.SQL.SetText(
        QStringLiteral("SELECT ID FROM FakturiranjeStavke WHERE ZaglavljeID = :id ORDER BY RedniBroj"));
    s.Parameters.ParamByName(QStringLiteral("id")).SetValue(predujam);
    s.Open();
    const QString stupciStavki = kopiraniStupci(
        QStringLiteral("FakturiranjeStavke"),
        QStringList{QStringLiteral("ID"), QStringLiteral("ZaglavljeID"), QStringLiteral("RobaNaziv"),
                    QStringLiteral("IzlaznaKolicina"), QStringLiteral("IzlazniIznos")} +
            revizija);
    for (s.First(); !s.Eof(); s.Next()) {
        try {
            posrednici::izvrsiNaVeziPosrednika(
                QStringLiteral(
                    "INSERT INTO FakturiranjeStavke (%1, ZaglavljeID, RobaNaziv, IzlaznaKolicina, "
                    "IzlazniIznos) SELECT %1, :z, (SELECT r.Naziv FROM FakturiranjeRoba r WHERE r.ID = "
                    "st.RobaID), -st.IzlaznaKolicina, -st.IzlazniIznos FROM FakturiranjeStavke st WHERE "
                    "st.ID = :id")
                    .arg(stupciStavki),
                {{QStringLiteral("z"), storno},
                 {QStringLiteral("id"), s.FieldByName(QStringLiteral("ID")).AsString()}});
        } catch (const std::exception& e) {
            framework::ShowMessage(kGreskaStavki + QString::fromUtf8(e.what()));
            stavke = false;
        }
    }
    if (!stavke) {
        uspjeh = false;
        return {};
    }
    return storno;
}

} // namespace

bool StornirajPredujmoveRacuna(const QString& id, const QString& norma) {
    ado::TADOConnection& c = posrednici::vezaPosrednika();
    const QString ro = posrednici::radnaOrganizacijaPosrednika();
    bool uspjeh = true;
    ado::TADOQuery q;
    q.SetConnection(&c);
    q.SQL.SetText(QStringLiteral(
        "SELECT r.RacunID AS Predujam, r.DatumPrethodnogDokumenta, coalesce(r.PovratPredujma, 0) AS "
        "PovratPredujma "
        "FROM FakturiranjeZaglavljaReference r JOIN FakturiranjeVeze v ON r.TemeljniDokumentID = "
        "v.NaTemeljuID "
        "JOIN FakturiranjeZaglavlja z ON z.ID = r.RacunID JOIN FakturiranjeDokumenti d ON d.ID = "
        "z.DokumentFakturiranjaID WHERE v.RacunID = :id AND coalesce(d.RacuniZaPredujam, 0) = 1"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
    q.Open();
    struct Predujam {
        QString id;
        QVariant datum;
        bool povrat;
    };
    QList<Predujam> predujmovi;
    for (q.First(); !q.Eof(); q.Next())
        predujmovi.append({q.FieldByName(QStringLiteral("Predujam")).AsString(),
                           q.FieldByName(QStringLiteral("DatumPrethodnogDokumenta")).Value(),
                           q.FieldByName(QStringLiteral("PovratPredujma")).AsBoolean()});
    for (const Predujam& p : predujmovi) {
        if (referenciran(p.id))
            continue;
        if (p.povrat) {
            try {
                dodajReferencu(p.id, id, fiskal::DohvatiBrojRacunaZaIspis(c, p.id), p.datum,
                               uslugeSlanjaERacuna().OpisiPlacanjePoDokumentima(p.id, false),
                               fiskal::DohvatiIznosDokumenta(c, p.id), true, false);
            } catch (const std::exception& e) {
                framework::ShowMessage(kGreskaVeze + QString::fromUtf8(e.what()));
                uspjeh = false;
            }
            continue;
        }
        const QString storno = napraviStorno(c, ro, p.id, uspjeh);
        if (storno.isEmpty())
            continue;
        try {
            const QVariant datumStorna = vrijednostUpita(
                QStringLiteral("SELECT Datum FROM FakturiranjeZaglavlja WHERE ID = :id"), storno);
            dodajReferencu(p.id, storno, fiskal::DohvatiBrojRacunaZaIspis(c, p.id), datumStorna,
                           uslugeSlanjaERacuna().OpisiPlacanjePoDokumentima(p.id, false),
                           fiskal::DohvatiIznosDokumenta(c, p.id), false, true);
            dodajReferencu(storno, id, fiskal::DohvatiBrojRacunaZaIspis(c, storno), datumStorna,
                           uslugeSlanjaERacuna().OpisiPlacanjePoDokumentima(storno, true),
                           -fiskal::DohvatiIznosDokumenta(c, storno), false, false);
        } catch (const std::exception& e) {
            framework::ShowMessage(kGreskaVeze + QString::fromUtf8(e.what()));
            uspjeh = false;
            continue;
        }
        QString poruka;
        PosaljiStorniraniPredujam(norma, storno, poruka);
        if (!poruka.trimmed().isEmpty())
            uspjeh = false;
    }
    return uspjeh;
}

QString UpitZaglavljaSlanja() {
    return QStringLiteral(
        "SELECT z.ID, z.PoslovniPartnerID, p.Naziv1 AS PoslovniPartner, r.PorezniBroj, j.FiskalnaOznakaPJ AS "
        "PoslovnaJedinicaOznaka, z.FiskalniBroj, z.GodinaIzdavanja, d.FiskalnaOznakaBlagajne, s.Oznaka AS "
        "eStatus, "
        "coalesce(p.NeSaljiERacune, 0) AS NeSaljiERacune FROM FakturiranjeZaglavlja z "
        "LEFT JOIN RadneOrganizacije r ON r.ID = z.RadnaOrganizacijaID "
        "LEFT JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID "
        "LEFT JOIN FakturiranjePoslovneJedinice j ON j.ID = z.PoslovnaJedinicaID "
        "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "LEFT JOIN eStatusi s ON s.ID = z.eStatusiID WHERE z.ID = :id");
}

void PosaljiStorniraniPredujam(const QString& norma, const QString& stornoID, QString& poruka) {
    ado::TADOQuery z;
    z.SetConnection(&posrednici::vezaPosrednika());
    z.SQL.SetText(UpitZaglavljaSlanja());
    z.Parameters.ParamByName(QStringLiteral("id")).SetValue(stornoID);
    z.Open();
    UlazSlanjaERacuna u;
    u.norma = norma;
    u.storno = true;
    u.provjeriAMS = false;
    u.pdfKopija = false;
    u.validacija = QStringLiteral("DA");
    u.zaglavlje = &z;
    poruka = NapraviIPosaljiERacun(u);
}

QString& korijenDravikServisa() {
    static QString root =
        shell::citajPostavku(QStringLiteral("eRacun/DravikServisRoot")).toString().trimmed();
    return root;
}

bool SpremiXMLDatoteku(const QString& putanja, const QStringList& tekst, QString* ishod) {
    const auto kraj = [&](bool uspjeh, const QString& greska) {
        if (ishod)
            *ishod = uspjeh ? QStringLiteral("XML datoteka je formirana.")
                            : QStringLiteral("XML datoteka NIJE formirana.\r\n") + greska;
        return uspjeh;
    };
    if (putanja.trimmed().isEmpty() || tekst.isEmpty())
        return kraj(false, putanja.trimmed().isEmpty() ? QStringLiteral("Nije zadana putanja datoteke.")
                                                       : QStringLiteral("Nema sadržaja za upis."));
    QByteArray sadrzaj("\xEF\xBB\xBF");
    sadrzaj += tekst.join(QStringLiteral("\r\n")).toUtf8();
    sadrzaj += "\r\n";
    QString razlog;
    const bool upisano = rtl::writeWholeFile(putanja, sadrzaj, &razlog);
    return kraj(upisano, razlog);
}

QString ProvjeriShemuERacuna(const QByteArray& xml) {
    const QString nijePoslan = QString::fromUtf8("\r\n\r\neRačun nije poslan.");
    QXmlStreamReader r(xml);
    while (!r.atEnd() && !r.isStartElement())
        r.readNext();
    const QStringView prostor = r.namespaceUri();
    const bool ubl =
        r.isStartElement() &&
        ((r.name() == QLatin1String("Invoice") &&
          prostor == QLatin1String("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2")) ||
         (r.name() == QLatin1String("CreditNote") &&
          prostor == QLatin1String("urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2")));
    if (!ubl)
        return QString::fromUtf8("Dokument nije UBL 2.1 račun (Invoice) ni odobrenje (CreditNote).") +
               nijePoslan;
    const QString greske = xml::Provjeri(xml);
    return greske.isEmpty() ? QString() : greske.trimmed() + nijePoslan;
}

QString ValidirajERacun(const QString& xml, bool hitno) {
    const QString neuspjeh = QString::fromUtf8("Nesupješna validacija: \r\n\r\n");
    const QString nijePoslan = QString::fromUtf8("\r\n\r\neRačun nije poslan");
    try {
        netio::HttpClient c;
        c.AllowCookies = false;
        c.ReadTimeout = posrednici::postavkePosrednika().citanjeMs;
        c.HandleRedirects = true;
        c.AcceptCharset = "utf-8";
        c.ContentType = "application/json";
        c.Accept = "*/*";
        c.CaFile = posrednici::postavkePosrednika().caDatoteka;
        c.Resolve = posrednici::postavkePosrednika().resolve;
        c.MaxResponseBytes = posrednici::postavkePosrednika().najvecaVelicinaOdgovora;
        c.setHeader("Connection", "keep-alive");
        nlohmann::ordered_json tijelo{{"document", xml.toStdString()}};
        if (hitno)
            tijelo["hitno"] = true;
        QString root = korijenDravikServisa().trimmed();
        if (!root.endsWith(QLatin1Char('/')))
            root += QLatin1Char('/');
        const auto r =
            c.Post(root + QStringLiteral("api/validation"), QByteArray::fromStdString(tijelo.dump()));
        if (r.status == 400)
            return neuspjeh + QString::fromUtf8(r.body) + nijePoslan;
        // Any other failed answer is no validation: the document does not go out unchecked.
        if (r.isError())
            return neuspjeh +
                   QString::fromUtf8(
                       "Servis za validaciju nije odgovorio ispravno (HTTP %1). Pokušajte ponovo.")
                       .arg(r.status) +
                   nijePoslan;
        const auto j = nlohmann::ordered_json::parse(r.body.constData(), r.body.constData() + r.body.size(),
                                                     nullptr, false);
        if (j.is_discarded() || !j.is_array())
            return neuspjeh + QString::fromUtf8("Odgovor validacije nije ispravan.") + nijePoslan;
        QString greske;
        for (const auto& e : j)
            greske += (e.is_string() ? QString::fromStdString(e.get<std::string>())
                                     : QString::fromStdString(e.dump())) +
                      posrednici::kCRLF;
        return greske;
    } catch (const netio::ENetError& e) {
        return neuspjeh + e.message() + nijePoslan;
    } catch (const std::exception& e) {
        return neuspjeh + QString::fromUtf8(e.what()) + nijePoslan;
    }
}

QString NapraviIPosaljiERacun(const UlazSlanjaERacuna& ulaz) {
    ado::TADOConnection& c = posrednici::vezaPosrednika();
    const QString ro = posrednici::radnaOrganizacijaPosrednika();
    const QDateTime sada = ulaz.sada.isValid() ? ulaz.sada : QDateTime::currentDateTime();
    const QDate danas = sada.date();
    const bool hr = ulaz.norma == QLatin1String("HR");
    ado::TDataSet* zag = ulaz.zaglavlje;

    bool zadrzi = false;
    bool slati = ulaz.slanje;
    QString poruka;
    Zauzeto zauzeto(QString::fromUtf8("Slanje eRačuna..."));

    const QString id = tekstPolja(zag, QStringLiteral("ID")).trimmed();
    RedakDokumenta dok;
    if (!id.isEmpty())
        dok = procitajDokument(c, id);
    const QVariant stariBroj = dok.fiskalniBroj;
    const QVariant stariDatumIzdavanja = dok.datumIzdavanja;
    const bool bioZakljucen = dok.zakljucen;
    const bool zakljucuje = dok.postoji && danas >= kFiskalizacija2 &&
                            (ulaz.storno || dok.datum >= kFiskalizacija2) && hr && !bioZakljucen;

    // The number is given only when it can be issued whole, as the invoice's close asks: a kind or
    // unit without the marks the number is made of refuses before anything is built or numbered.
    // A document the schema refuses takes no fiscal number either: it is built and checked before
    // the closing, with the number and issue time the closing is about to give it.
    QString odbijeno =
        zakljucuje ? documents::PravilaZaglavljaProdaje(c).ProvjeriBrojRacuna(id).poruka : QString();
    if (odbijeno.isEmpty() && zakljucuje)
        odbijeno = shemaPrijeZakljucenja(c, id, ulaz.norma, sada);
    if (!odbijeno.isEmpty())
        poruka = odbijeno;

    if (dok.postoji && odbijeno.isEmpty()) {
        try {
            if (zakljucuje)
                zakljuciFiskalnimBrojem(c, ro, id, sada);

            // File names: the document's fiscal number after the closing.
            const RedakDokumenta poZakljucenju = procitajDokument(c, id);
            QString xmlPut, pdfPut, oznaka, arhiva;
            if (imaPolje(zag, QStringLiteral("PoslovnaJedinicaOznaka")) &&
                imaPolje(zag, QStringLiteral("FiskalniBroj")) &&
                imaPolje(zag, QStringLiteral("GodinaIzdavanja"))) {
                const QString oib = tekstPolja(zag, QStringLiteral("PorezniBroj"));
                const QString pj = tekstPolja(zag, QStringLiteral("PoslovnaJedinicaOznaka"));
                // The year of issue as the closing just wrote it (the data set still shows the old).
                QString godina = poZakljucenju.godinaIzdavanja;
                if (godina.isEmpty())
                    godina = tekstPolja(zag, QStringLiteral("GodinaIzdavanja"));
                oznaka = QStringLiteral("eRacun_") + oib + "_" +
                         tekstPolja(zag, QStringLiteral("FiskalnaOznakaBlagajne")) + "_" + pj + "_" +
                         ntekst(poZakljucenju.fiskalniBroj) + "_" + godina;
                const QString izvjestaji = shell::PutanjaPodataka() + QStringLiteral("izvjestaji/");
                QDir().mkpath(izvjestaji);
                xmlPut = izvjestaji + oznaka + QStringLiteral(".xml");
                if (ulaz.pdfKopija)
                    pdfPut = izvjestaji + oznaka + QStringLiteral(".pdf");
                oznaka += QStringLiteral(".xml");
                arhiva = QStringLiteral("eRacun_") + oib + "_" + pj + "_" + godina + QStringLiteral(".zip");
            }
            const QString oznakaRetka = QStringLiteral("[") + oznaka + QStringLiteral("] ");
            QString valuta = QStringLiteral("EUR");
            if (imaPolje(zag, QStringLiteral("Datum")))
                valuta =
                    funkcije::OznakaDomaceValute(c, zag->FieldByName(QStringLiteral("Datum")).AsDateTime());

            // Advance invoices settled by this one: their stornos go first; the invoice itself
            // is sent by the next call.
            if (!ulaz.storno && PostojeReferenceTemeljnihDokumenata(id) &&
                !StornirajPredujmoveRacuna(id, ulaz.norma))
                slati = false;
            zauzeto.postavi(QString::fromUtf8("Obrada eRačuna..."));
            QStringList prilozi = ulaz.prilozi;
            bool nastavi = true;
            if (ulaz.pdfKopija && !pdfPut.isEmpty()) {
                if (napraviPdfKopiju(c, id, ulaz.nazivVrsteDokumenta, valuta, pdfPut)) {
                    prilozi << pdfPut;
                } else {
                    zauzeto.sakrij();
                    nastavi = framework::AskYesNo(
                                  QString::fromUtf8("Neuspješna izrada pdf priloga na lokaciji \"") + pdfPut +
                                  QStringLiteral("\"\r\n\r\n") +
                                  QString::fromUtf8("Želite li nastaviti slanje eRačuna bez PDF "
                                                    "priloga?")) == QMessageBox::Yes;
                    zauzeto.pokazi();
                }
            }

            QString dokument;
            if (nastavi) {
                zauzeto.postavi(QString::fromUtf8("Priprema eRačuna..."));
                zapis::IzvorERacuna izvor = zapis::UcitajERacun(c, id, ulaz.norma);
                if (!izvor.greska.isEmpty()) {
                    framework::ShowMessage(zapis::PorukaNedostajucihPodataka(c, izvor.greska));
                } else {
                    for (const QString& p : prilozi) {
                        QFile f(p);
                        if (f.open(QIODevice::ReadOnly))
                            izvor.racun.prilozi.append({QFileInfo(p).fileName(), f.readAll()});
                        else
                            framework::ShowMessage(QString::fromUtf8("Prilog nije moguće pročitati: ") + p);
                    }
                    const zapis::RezultatERacuna rez = zapis::NapraviERacun(izvor.racun);
                    if (!rez.uspjeh())
                        framework::ShowMessage(zapis::PorukaOdbijanja(c, rez));
                    else if (const QString shema = ProvjeriShemuERacuna(rez.xml); !shema.isEmpty())
                        framework::ShowMessage(shema);
                    else
                        dokument = QString::fromUtf8(rez.xml).trimmed();
                }
                if (dokument.isEmpty()) {
                    poruka += oznakaRetka + QStringLiteral(" nije kreiran.");
                } else {
                    // A copy the disk refuses is not reported and leaves no file, so none of it
                    // goes into the backup; the document still goes from memory.
                    if (!xmlPut.isEmpty())
                        SpremiXMLDatoteku(xmlPut, {dokument});
                    // Validation.
                    const bool validira = hr && !bioZakljucen &&
                                          (ulaz.storno || ulaz.validacija == QLatin1String("DA") ||
                                           ulaz.validacija == QLatin1String("HITNO"));

                    if (validira && posrednici::DohvatiNazivPosrednika().trimmed().isEmpty()) {
                        // Without an intermediary the validation has no service to ask: say
                        // that first, and where it is chosen.
                        zauzeto.sakrij();
                        framework::ShowMessage(QString::fromUtf8(kNijeIzabranPosrednik));
                        zauzeto.pokazi();
                        slati = false;
                    } else if (!validira) {
                        if (!slati)
                            zadrzi = true;
                    } else {
                        zauzeto.postavi(QString::fromUtf8("Validacija eRačuna..."));
                        const QString greske =
                            ValidirajERacun(dokument, ulaz.validacija == QLatin1String("HITNO"));
                        if (!greske.trimmed().isEmpty()) {
                            zauzeto.sakrij();
                            framework::ShowMessage(greske.trimmed());
                            zauzeto.pokazi();
                            slati = false;
                        } else if (!slati) {
                            zadrzi = true;
                        }
                    }
                    // AMS.
                    bool eIzvjestavanje = false;
                    const QString posrednik = posrednici::DohvatiNazivPosrednika();
                    if (slati && ulaz.provjeriAMS && danas >= kFiskalizacija2) {
                        zauzeto.postavi(QString::fromUtf8("Provjera kupca u AMS-u..."));
                        ado::TADOQuery p;
                        p.SetConnection(&c);
                        p.SQL.SetText(
                            QStringLiteral("SELECT PorezniBroj FROM PoslovniPartneri WHERE ID = :id"));
                        p.Parameters.ParamByName(QStringLiteral("id"))
                            .SetValue(tekstPolja(zag, QStringLiteral("PoslovniPartnerID")));
                        p.Open();
                        const QString oibKupca =
                            p.IsEmpty() ? QString()
                                        : p.FieldByName(QStringLiteral("PorezniBroj")).AsString().trimmed();
                        if (!ProvjeriObjavuNaAMS(oibKupca)) {
                            zauzeto.sakrij();
                            const int odgovor = pitajAMS(tekstPolja(zag, QStringLiteral("PoslovniPartner")));
                            zauzeto.pokazi();
                            if (odgovor != framework::mrNo) {
                                slati = false;
                                zadrzi = true;
                            } else if (posrednik == QLatin1String("Moj_eRacun") ||
                                       posrednik == QLatin1String("Dravik")) {
                                eIzvjestavanje = true;
                            } else if (posrednik == QLatin1String("ePoslovanje")) {
                                slati = false;
                                zadrzi = true;
                                poruka += posrednici::kCRLF + posrednici::UcitajPostavkePosrednika();
                                posrednici::TeRacunPoljaFilterRec f;
                                f.FPrikaziJson = ulaz.prikaziJson;
                                f.FApiAction = posrednici::akcija::eIzvjestavanjeSlanjeDokumenta;
                                f.FFakturiranjeZaglavljeID = id;
                                f.FxmlDokument = dokument;
                                poruka += oznakaRetka + posrednici::PosaljiNaredbuPosredniku(f);
                                posrednici::OslobodiPostavkePosrednika();
                            } else {
                                slati = false;
                            }
                        }
                    }
                    // Sending.
                    if (slati) {
                        zauzeto.postavi(QString::fromUtf8("Slanje eRačuna..."));
                        if (imaPolje(zag, QStringLiteral("eStatus")) &&
                            imaPolje(zag, QStringLiteral("NeSaljiERacune"))) {
                            const bool neSalji =
                                zag->FieldByName(QStringLiteral("NeSaljiERacune")).AsBoolean();
                            if (danas < kFiskalizacija2 && neSalji) {
                                poruka +=
                                    oznakaRetka +
                                    (imaPolje(zag, QStringLiteral("PoslovniPartner"))
                                         ? QStringLiteral(" Za ") +
                                               tekstPolja(zag, QStringLiteral("PoslovniPartner")) +
                                               QString::fromUtf8(" je označeno da mu se ne šalju eRačuni. ")
                                         : QString::fromUtf8(" Za poslovnog partnera je označeno da mu se ne "
                                                             "šalju eRačuni. "));
                            } else {
                                poruka += posrednici::kCRLF + posrednici::UcitajPostavkePosrednika();
                                if (poruka.trimmed().isEmpty()) {
                                    posrednici::TeRacunPoljaFilterRec f;
                                    f.FPrikaziJson = ulaz.prikaziJson;
                                    f.FApiAction = posrednici::akcija::SlanjeDokumenta;
                                    f.FFakturiranjeZaglavljeID = id;
                                    f.FxmlDokument = dokument;
                                    const QString status =
                                        tekstPolja(zag, QStringLiteral("eStatus")).trimmed();
                                    if (status == QLatin1String("P") || status == QLatin1String("D")) {
                                        zauzeto.sakrij();
                                        if (framework::AskYesNo(
                                                oznakaRetka + QString::fromUtf8(" je već poslan. ") +
                                                QStringLiteral("\r\n\r\n") +
                                                QString::fromUtf8("Da li želite ponovo poslati eRačun?")) ==
                                            QMessageBox::Yes)
                                            poruka += oznakaRetka + posrednici::PosaljiNaredbuPosredniku(f);
                                        zauzeto.pokazi();
                                        zadrzi = true;
                                    } else {
                                        poruka += oznakaRetka + posrednici::PosaljiNaredbuPosredniku(f);
                                        if (eIzvjestavanje &&
                                            (poruka.contains(QStringLiteral("U validaciji")) ||
                                             poruka.contains(QString::fromUtf8("Na čekanju")))) {
                                            const QString status11 = posrednici::DohvatiOpisStatusaERacuna(
                                                QStringLiteral("11"), posrednik, QStringLiteral("ID"));
                                            const RedakDokumenta sad = procitajDokument(c, id);
                                            ado::TADOQuery u;
                                            u.SetConnection(&c);
                                            u.SQL.SetText(QStringLiteral("UPDATE FakturiranjeZaglavlja SET "
                                                                         "eStatusiID = :s, ElectronicId = :e "
                                                                         "WHERE ID = :id"));
                                            u.Parameters.ParamByName(QStringLiteral("s"))
                                                .SetValue(status11.isEmpty() ? QVariant()
                                                                             : QVariant(status11));
                                            u.Parameters.ParamByName(QStringLiteral("e"))
                                                .SetValue(sad.electronicId.trimmed().isEmpty()
                                                              ? QVariant()
                                                              : QVariant(sad.broj));
                                            u.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
                                            u.ExecSQL();
                                        }
                                        zadrzi = true;
                                    }
                                }
                                posrednici::OslobodiPostavkePosrednika();
                            }
                        }
                    }
                }
            }
            // Backup of the XML file in the yearly archive.
            if (!xmlPut.isEmpty() && !arhiva.isEmpty()) {
                zauzeto.postavi(QString::fromUtf8("Sigurnosno kopiranje eRačuna..."));
                if (QFileInfo::exists(xmlPut)) {
                    try {
                        const QString mapa = shell::PutanjaPodataka() + QStringLiteral("eRacuni/");
                        QDir().mkpath(mapa);
                        if (!shell::KomprimirajDatoteke(xmlPut, mapa + arhiva, false))
                            throw std::runtime_error("arhiva nije spremljena");
                    } catch (const std::exception& e) {
                        poruka = QString::fromUtf8("Kopija podataka eRačuna! \r\n\r\n") +
                                 QString::fromUtf8(e.what());
                    }
                }
            }
        } catch (const std::exception& e) {
            QString tekst = QString::fromUtf8(e.what());
            if (const auto* n = dynamic_cast<const netio::ENetError*>(&e))
                tekst = n->message();
            poruka = QString::fromUtf8("Automatsko slanje eRačuna! \r\n\r\n") + tekst;
            zadrzi = false;
            posrednici::OslobodiPostavkePosrednika();
        }
    }

    zauzeto.zatvori();
    if (dok.postoji && odbijeno.isEmpty() && !zadrzi && hr && danas >= kFiskalizacija2 && !bioZakljucen) {
        try {
            vratiFiskalniBroj(c, id, stariBroj, stariDatumIzdavanja);
        } catch (const std::exception& e) {
            poruka += posrednici::kCRLF + QString::fromUtf8(e.what());
        }
    }
    if (zag && zag->Active()) {
        if (auto* q = dynamic_cast<ado::TADOQuery*>(zag))
            q->Requery();
        if (!id.isEmpty())
            zag->Locate(QStringLiteral("ID"), id);
    }
    return poruka.trimmed();
}

} // namespace einvoice::razmjena
