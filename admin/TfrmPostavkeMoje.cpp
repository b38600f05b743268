#include "admin/TfrmPostavkeMoje.h"

#include "admin/PoljaPostavki.h"
#include "admin/SekcijePostavki.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "funkcije/EMail.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/ProgramskiZapisnik.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace admin {

namespace {

struct Grupa {
    const char* naslov;
    QList<PoljePostavke> polja;
};
struct Stranica {
    const char* naslov;
    QList<Grupa> grupe;
};

const char* const kPozicije =
    "SELECT v, v FROM unnest(ARRAY['Oznaka', 'Kataloša oznaka', 'Klasifikator + naziv', "
    "'Bar kod', 'Naziv', 'Količina']) WITH ORDINALITY AS t(v, r) ORDER BY r";
const char* const kPoredak =
    "SELECT v, v FROM unnest(ARRAY['Redni broj', 'Oznaka klasifikatora, naziv robe, redni broj', "
    "'Naziv robe, redni broj', 'Oznaka robe, redni broj', 'Kataloška oznaka robe, redni broj']) "
    "WITH ORDINALITY AS t(v, r) ORDER BY r";
const char* const kOblici =
    "SELECT v, v FROM unnest(ARRAY['Pravne osobe', 'Neprofitne organizacije', 'Obrti', "
    "'Svi oblici']) WITH ORDINALITY AS t(v, r) ORDER BY r";

// The columns of the user's row, page by page; the module boxes and the module-dates boxes
// are added by the form itself.
const QList<Stranica> kStranice = {
    {"&Datumi knjiženja",
     {{"", {{"DefKnjizenjeGodina", "Godina:", VrstaPolja::Broj}}},
      {"Period u kojem je dozvoljeno knjiženje:",
       {{"DefKnjizenjeOdDatuma", "Od datuma:", VrstaPolja::Datum},
        {"DefKnjizenjeDoDatuma", "Do datuma:", VrstaPolja::Datum}}},
      {"Period iz kojeg se prikazuju podaci:",
       {{"DefPrikazOdDatuma", "Od datuma:", VrstaPolja::Datum},
        {"DefPrikazDoDatuma", "Do datuma:", VrstaPolja::Datum}}}}},
    {"&Pozadina", {{"", {{"SlikaUPozadini", "Slika u pozadini:", VrstaPolja::Tekst}}}}},
    {"&Moduli", {}},
    {"&Info",
     {{"Odaberite informacije koje želite u pozadini:",
       {{"Vrijeme", "Vrijeme", VrstaPolja::DaNe}, {"TecajnaLista", "Tečajna lista", VrstaPolja::DaNe}}}}},
    {"&Nalozi za plaćanje",
     {{"Pretpostavljeni obrazac:",
       {{"NaloziHUB1", "HUB 3:", VrstaPolja::DaNe},
        {"NaloziHUB11", "HUB 3A:", VrstaPolja::DaNe},
        {"NaloziHUB3_1plus1", "HUB 3 1+1:", VrstaPolja::DaNe}}},
      {"Parametri za HUB 3",
       {{"NaloziHUB11L", "Pomak od lijevog ruba (L):", VrstaPolja::Iznos},
        {"NaloziHUB11T", "Pomak od gornjeg ruba (T):", VrstaPolja::Iznos},
        {"NaloziHUB11H", "Visina (H):", VrstaPolja::Iznos}}},
      {"Parametri za HUB 3A",
       {{"NaloziIspisL1", "Prvi: Pomak od lijevog ruba (L):", VrstaPolja::Iznos},
        {"NaloziIspisT1", "Prvi: Pomak od gornjeg ruba (T):", VrstaPolja::Iznos},
        {"NaloziIspisH1", "Prvi: Visina (H):", VrstaPolja::Iznos},
        {"NaloziIspisL2", "Drugi: Pomak od lijevog ruba (L):", VrstaPolja::Iznos},
        {"NaloziIspisT2", "Drugi: Pomak od gornjeg ruba (T):", VrstaPolja::Iznos},
        {"NaloziIspisH2", "Drugi: Visina (H):", VrstaPolja::Iznos},
        {"NaloziIspisL3", "Treći: Pomak od lijevog ruba (L):", VrstaPolja::Iznos},
        {"NaloziIspisT3", "Treći: Pomak od gornjeg ruba (T):", VrstaPolja::Iznos},
        {"NaloziIspisH3", "Treći: Visina (H):", VrstaPolja::Iznos}}},
      {"Parametri za HUB 3 1+1",
       {{"NaloziHUB3_1plus1_L", "Pomak od lijevog ruba (L):", VrstaPolja::Iznos},
        {"NaloziHUB3_1plus1_T", "Pomak od gornjeg ruba (T):", VrstaPolja::Iznos},
        {"NaloziHUB3_1plus1_H", "Visina (H):", VrstaPolja::Iznos}}},
      {"Razno:",
       {{"NaloziOpisNaTalonu", "Opis plaćanja na talonu na HUB 3A:", VrstaPolja::DaNe},
        {"NaloziVelicinaSlova", "Veličina slova za ispis (3-5): (mm)", VrstaPolja::Iznos},
        {"NaloziNeIspisujBarkodNaHUB3A", "Ne ispisuj barkod na HUB 3A:", VrstaPolja::DaNe},
        {"NaloziHUB3A_PDF_ispisSaMaskom", "HUB 3A za PDF formiraj sa obrascem:", VrstaPolja::DaNe}}}}},
    {"Ispis izvješća",
     {{"Skladišno poslovanje - Knjiženje - Ispis Ulaz i Izlaz:",
       {{"SkladisnoKnjizenjeIspisTXTformat", "Ispis u TXT formatu", VrstaPolja::DaNe}}}}},
    {"&Robno knjigovodstvo",
     {{"Inicijalne pozicije:",
       {{"RobnoStavkeDodavanjeFokusiranaKontrola", "Kod unosa nove stavke:", VrstaPolja::Popis, kPozicije},
        {"RobnoStavkeIzmjenaFokusiranaKontrola", "Kod izmjene stavke:", VrstaPolja::Popis, kPozicije}}},
      {"Poredak stavaka:", {{"RobnoPoredakStavaka", "Kolone:", VrstaPolja::Popis, kPoredak}}},
      {"Način pretrage robe:",
       {{"InicijalnoTraziPoKataloskojOznaci",
         "Numerički podatak inicijalno traži po kataloškoj oznaci robe:", VrstaPolja::DaNe},
        {"PretragaRobeTretirajRazmakKaoAND", "U pretrazi robe po nazivu tretiraj razmak kao AND",
         VrstaPolja::DaNe}}},
      {"Ne upozoravaj na odlazak robe u minus:",
       {{"RobnoNeUpozoriNaMinus", "Nemoj poslati upozorenje o odlasku robe u minus:", VrstaPolja::DaNe}}}}},
    {"&Općenito",
     {{"Tipkovnica:",
       {{"EnterKaoTab", "Koristi tipku \"Enter\" za prijelaz na sljedeću kontrolu:", VrstaPolja::DaNe}}},
      {"Tablice:",
       {{"StandardniLookupEditGrida", "Koristi standardni način ažuriranja tablica:", VrstaPolja::DaNe},
        {"InicijalnaPozicijaKodIzboraRadneOrganizacije",
         "Inicijalna pozicija kod izbora poslovnog subjekta:", VrstaPolja::Popis, kOblici}}}}},
    {"Postavke zaslona", {}},
    {"E-mail", {{"Podaci o izlanom e-mailu:", {{"EMail_From", "E-mail FROM:", VrstaPolja::Tekst}}}}},
};

// The modules whose settings row takes the default posting dates: the box, the prefix of its
// line in the failure message, the table, and its columns with the default each takes.
const struct {
    const char* natpis;
    const char* prefiks;
    const char* tablica;
    QList<std::pair<const char*, const char*>> stupci;
} kModuliDatuma[] = {
    {"Financijsko knjigovodstvo",
     "- Financijsko [",
     "FinancijskoPostavke",
     {{"KnjizenjeGodina", "DefKnjizenjeGodina"},
      {"KnjizenjeOdDatuma", "DefKnjizenjeOdDatuma"},
      {"KnjizenjeDoDatuma", "DefKnjizenjeDoDatuma"},
      {"PrikazOdDatuma", "DefPrikazOdDatuma"},
      {"PrikazDoDatuma", "DefPrikazDoDatuma"}}},
    {"Neprofitno knjigovodstvo",
     "- Neprofitno [",
     "NeprofitnoPostavke",
     {{"KnjizenjeGodina", "DefKnjizenjeGodina"},
      {"KnjizenjeOdDatuma", "DefKnjizenjeOdDatuma"},
      {"KnjizenjeDoDatuma", "DefKnjizenjeDoDatuma"}}},
    {"Knjigovodstvo obrtnika",
     "- Obrtnici [",
     "ObrtniciPostavke",
     {{"KnjizenjeGodina", "DefKnjizenjeGodina"},
      {"KnjizenjeOdDatuma", "DefKnjizenjeOdDatuma"},
      {"KnjizenjeDoDatuma", "DefKnjizenjeDoDatuma"}}},
    {"Glavna blagajna", "- Blagajna [", "BlagajnaPostavke", {{"Godina", "DefKnjizenjeGodina"}}},
    {"Kamate",
     "- Kamate [",
     "KamatePostavke",
     {{"KnjizenjeOdDatuma", "DefKnjizenjeOdDatuma"},
      {"KnjizenjeDoDatuma", "DefKnjizenjeDoDatuma"},
      {"PrikazOdDatuma", "DefPrikazOdDatuma"},
      {"PrikazDoDatuma", "DefPrikazDoDatuma"}}},
    {"Skladišno poslovanje",
     "- Skladišno [",
     "SkladisnoPostavke",
     {{"KnjizenjeOdDatuma", "DefKnjizenjeOdDatuma"}, {"KnjizenjeDoDatuma", "DefKnjizenjeDoDatuma"}}},
    {"Nabava",
     "- Nabava [",
     "NabavaPostavke",
     {{"KnjizenjeOdDatuma", "DefKnjizenjeOdDatuma"}, {"KnjizenjeDoDatuma", "DefKnjizenjeDoDatuma"}}},
    {"Proizvodnja",
     "- Proizvodnja [",
     "ProizvodnjaPostavke",
     {{"KnjizenjeOdDatuma", "DefKnjizenjeOdDatuma"}, {"KnjizenjeDoDatuma", "DefKnjizenjeDoDatuma"}}},
    {"Prodaja",
     "- Prodaja [",
     "FakturiranjePostavke",
     {{"KnjizenjeOdDatuma", "DefKnjizenjeOdDatuma"}, {"KnjizenjeDoDatuma", "DefKnjizenjeDoDatuma"}}},
};

// The screen layout of this workstation, section [SCREEN] of the settings file; every value text.
const struct {
    const char* naslov;
    QList<PoljeSekcije> polja;
} kZaslon[] = {
    {"Postavke izgleda zaslona:",
     {{"DPI", "Rezolucija (DPI):", VrstaPolja::Tekst, ""},
      {"WIDTH", "Širina forme:", VrstaPolja::Tekst, ""},
      {"HEIGHT", "Visina forme:", VrstaPolja::Tekst, ""},
      {"TOP", "Gornja pozicija forme:", VrstaPolja::Tekst, ""},
      {"LEFT", "Lijeva pozicija forme:", VrstaPolja::Tekst, ""}}},
    {"Dugme robe:",
     {{"RobaVisina", "Visina:", VrstaPolja::Tekst, ""},
      {"RobaSirina", "Širina:", VrstaPolja::Tekst, ""},
      {"RobaBrojDugmadiURedu", "Broj dugmadi u redu:", VrstaPolja::Tekst, ""},
      {"RobaRazmak", "Razmak:", VrstaPolja::Tekst, ""}}},
    {"Dugme klasifikatora:",
     {{"KlasifikatorVisina", "Visina:", VrstaPolja::Tekst, ""},
      {"KlasifikatorSirina", "Širina:", VrstaPolja::Tekst, ""},
      {"KlasifikatorBrojDugmadiURedu", "Broj dugmadi u redu:", VrstaPolja::Tekst, ""},
      {"KlasifikatorRazmak", "Razmak:", VrstaPolja::Tekst, ""}}},
    {"Dugme favorite bara:",
     {{"FavoriteBarVisina", "Visina:", VrstaPolja::Tekst, ""},
      {"FavoriteBarSirina", "Širina:", VrstaPolja::Tekst, ""},
      {"FavoriteBarRazmak", "Razmak:", VrstaPolja::Tekst, ""},
      {"FavoriteBarBrojDugmadiURedu", "Broj dugmadi u redu:", VrstaPolja::Tekst, ""}}},
    {"Postavke izgleda zaslona pozicije:",
     {{"ZaslonPozicijeVisina", "Visina:", VrstaPolja::Tekst, ""},
      {"ZaslonPozicijeSirina", "Širina:", VrstaPolja::Tekst, ""},
      {"ZaslonPozicijeAutoPrikazSekundi", "Auto prikaz (sekundi):", VrstaPolja::Tekst, ""}}},
};

QList<PoljePostavke> svaPolja() {
    QList<PoljePostavke> r;
    for (const Stranica& s : kStranice)
        for (const Grupa& g : s.grupe)
            r += g.polja;
    return r;
}

const QString kUid = QStringLiteral("(SELECT uid FROM sysusers WHERE login = current_user LIMIT 1)");
// The logged-in user's row: the database owner is uid 1.
const QString kRedak = "UserID = " + kUid;

} // namespace

TfrmPostavkeMoje::TfrmPostavkeMoje(QWidget* owner, ado::TADOConnection& conn) : QDialog(owner), conn_(conn) {
    setObjectName("frmPostavkeMoje");
    setWindowTitle(QStringLiteral("Moje postavke"));
    auto* l = new QVBoxLayout(this);
    stranice_ = new QTabWidget(this);
    const QString moduli = conn_.ExecuteScalar("SELECT Moduli FROM Postavke WHERE " + kRedak).toString();
    for (const Stranica& st : kStranice) {
        auto* stranica = new QWidget;
        auto* sl = new QVBoxLayout(stranica);
        for (const Grupa& g : st.grupe) {
            QWidget* okvir = *g.naslov ? new QGroupBox(QString::fromUtf8(g.naslov)) : new QWidget;
            DodajPolja(new QFormLayout(okvir), g.polja, &conn_);
            sl->addWidget(okvir);
        }
        const QByteArray naslov(st.naslov);
        if (naslov == "&Datumi knjiženja") {
            // Only the modules whose settings table this database has.
            auto* grupa = new QGroupBox(QStringLiteral("Moduli u kojima će se navedeni datumi primijeniti:"));
            auto* gl = new QVBoxLayout(grupa);
            for (const auto& m : kModuliDatuma) {
                const QString tablica = QString::fromLatin1(m.tablica);
                if (conn_.ExecuteScalar("SELECT to_regclass(" + rtl::QuotedStr(tablica) + ") IS NOT NULL")
                        .toBool()) {
                    auto* c = new QCheckBox(QString::fromUtf8(m.natpis));
                    c->setObjectName("cbDatumi" + tablica);
                    gl->addWidget(c);
                }
            }
            sl->addWidget(grupa);
        } else if (naslov == "&Moduli") {
            sl->addWidget(new QLabel(QStringLiteral("Odaberite module koje želite na izborniku:")));
            auto* mreza = new QGridLayout;
            ado::TADOQuery q;
            q.SetConnection(&conn_);
            q.SQL.SetText(
                "SELECT ID, coalesce(KratkiNaziv, Naziv) AS Naziv FROM Moduli ORDER BY RedniBroj, Naziv");
            q.Open();
            for (int i = 0; !q.Eof(); q.Next(), ++i) {
                const QString id = q.FieldByName("ID").AsString();
                auto* c = new QCheckBox(q.FieldByName("Naziv").AsString());
                c->setChecked(!id.isEmpty() && moduli.contains(id, Qt::CaseInsensitive));
                mreza->addWidget(c, i % 10, i / 10);
                moduliBoxes_.append({c, id});
            }
            sl->addLayout(mreza);
        } else if (naslov == "Postavke zaslona") {
            auto* zaslon = new QWidget;
            auto* zl = new QVBoxLayout(zaslon);
            for (const auto& g : kZaslon) {
                auto* grupa = new QGroupBox(QString::fromUtf8(g.naslov));
                DodajPoljaSekcije(new QFormLayout(grupa), "SCREEN", g.polja);
                UcitajSekciju(grupa, "SCREEN", g.polja);
                zl->addWidget(grupa);
            }
            auto* upisi = new QPushButton(QStringLiteral("Upiši sekciju [SCREEN] u POSTAVKE.INI"));
            upisi->setObjectName("btnUpisiSCREEN");
            connect(upisi, &QPushButton::clicked, this, [zaslon] {
                bool upisano = true;
                for (const auto& g : kZaslon)
                    upisano = UpisiSekciju(zaslon, "SCREEN", g.polja) && upisano;
                if (!upisano)
                    shell::ZapisiDogadaj("Postavke",
                                         QStringLiteral("Sekcija [SCREEN] nije upisana u POSTAVKE.INI"));
            });
            zl->addWidget(upisi);
            sl->addWidget(zaslon);
        } else if (naslov == "&Info") {
            sl->addWidget(new QLabel(
                QStringLiteral("Napomena: Promjene će se vidjeti nakon ponovnog pokretanja programa.")));
        }
        sl->addStretch();
        auto* klizno = new QScrollArea;
        klizno->setWidgetResizable(true);
        klizno->setWidget(stranica);
        const int indeks = stranice_->addTab(klizno, QString::fromUtf8(st.naslov));
        if (naslov == "E-mail")
            stranicaEmail_ = indeks;
        if (naslov == "&Nalozi za plaćanje")
            stranicaNaloga_ = indeks;
    }
    // Choosing one payment-slip form clears the other two.
    const QStringList obrasci = {"NaloziHUB1", "NaloziHUB11", "NaloziHUB3_1plus1"};
    for (const QString& o : obrasci)
        connect(findChild<QCheckBox*>(o), &QCheckBox::toggled, this, [this, o, obrasci](bool ukljuceno) {
            if (!ukljuceno)
                return;
            for (const QString& drugi : obrasci)
                if (drugi != o)
                    findChild<QCheckBox*>(drugi)->setChecked(false);
        });
    l->addWidget(stranice_);
    auto* gumbi = new QHBoxLayout;
    gumbi->addWidget(new QLabel("UID: " + conn_.ExecuteScalar("SELECT " + kUid).toString()));
    gumbi->addStretch();
    auto* btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"));
    auto* btnOdustani = new QPushButton(QStringLiteral("&Odustani"));
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addLayout(gumbi);
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
    PostaviVrijednosti(this, svaPolja(), UcitajPostavke(conn_, "Postavke", kRedak, svaPolja()));
}

void TfrmPostavkeMoje::btnPotvrdiClick() {
    const QList<PoljePostavke> polja = svaPolja();
    const QList<QVariant> vrijednosti = ProcitajVrijednosti(this, polja);
    const QString from = findChild<QLineEdit*>("EMail_From")->text().trimmed();
    if (!from.isEmpty() && !funkcije::ProvjeriEMailAdresu(from)) {
        stranice_->setCurrentIndex(stranicaEmail_);
        findChild<QWidget*>("EMail_From")->setFocus();
        framework::ShowMessage(QStringLiteral("Neispravna e-mail from adresa [kartica E-mail]"));
        return;
    }
    const QString slova = findChild<QLineEdit*>("NaloziVelicinaSlova")->text().trimmed();
    if (!slova.isEmpty()) {
        bool ok = false;
        const long velicina = std::lround(QString(slova).replace(',', '.').toDouble(&ok));
        if (!ok || velicina < 3 || velicina > 5) {
            stranice_->setCurrentIndex(stranicaNaloga_);
            findChild<QWidget*>("NaloziVelicinaSlova")->setFocus();
            framework::ShowMessage(QStringLiteral("Veličina slova mora biti broj između 3 i 5."));
            return;
        }
    }
    const bool obrazac = findChild<QCheckBox*>("NaloziHUB1")->isChecked() ||
                         findChild<QCheckBox*>("NaloziHUB11")->isChecked() ||
                         findChild<QCheckBox*>("NaloziHUB3_1plus1")->isChecked();
    if (!obrazac) {
        stranice_->setCurrentIndex(stranicaNaloga_);
        framework::ShowMessage(QStringLiteral("Morate odabrati HUB3, HUB3A ili HUB3 1+1."));
        return;
    }
    SpremiPostavke(conn_, "Postavke", kRedak, polja, vrijednosti);
    QString ids;
    for (const auto& [box, id] : moduliBoxes_)
        if (box->isChecked())
            ids += id;
    conn_.Execute("UPDATE Postavke SET Moduli = " + (ids.isEmpty() ? QString("NULL") : rtl::QuotedStr(ids)) +
                  " WHERE " + kRedak);
    PostaviDatumeKnjizenjaUModule();
    accept();
}

void TfrmPostavkeMoje::PostaviDatumeKnjizenjaUModule() {
    QString neuspjelo;
    for (const auto& m : kModuliDatuma) {
        const QString tablica = QString::fromLatin1(m.tablica);
        auto* c = findChild<QCheckBox*>("cbDatumi" + tablica);
        if (!c || !c->isChecked())
            continue;
        QStringList dodjele;
        for (const auto& [stupac, izvor] : m.stupci)
            dodjele << QString::fromLatin1(stupac) + " = p." + QString::fromLatin1(izvor);
        try {
            conn_.BeginTrans();
            conn_.Execute("INSERT INTO " + tablica + " (UserID) SELECT " + kUid +
                          " WHERE NOT EXISTS (SELECT 1 FROM " + tablica + " WHERE UserID = " + kUid + ")");
            conn_.Execute("UPDATE " + tablica + " t SET " + dodjele.join(", ") + " FROM Postavke p WHERE p." +
                          kRedak + " AND t.UserID = p.UserID");
            conn_.CommitTrans();
        } catch (const std::exception& e) {
            conn_.RollbackTrans();
            neuspjelo += QString::fromUtf8(m.prefiks) + QString::fromUtf8(e.what()) + "]\n";
        }
    }
    if (!neuspjelo.isEmpty())
        framework::ShowMessage(
            QStringLiteral("Ažuriranje datuma knjiženja nije obavljeno u ovim modulima:\n") + neuspjelo);
}

} // namespace admin
