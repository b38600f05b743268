/*
 * Builds the goods card dialog, keeps its linked controls consistent and sends the chosen values
 * to the card or to the register of dangerous chemicals. The goods combo holds the real selection:
 * the code, catalogue-code and bar-code edits look up a row in it, and Parametri takes the key
 * from that row. Skip, saved and restored around changes made in code, keeps the change handlers
 * from answering them. The module name in FModul decides the period settings, the goods offered
 * and the opening values. Izvrsi checks the input, takes one snapshot with Parametri and hands it
 * to the print with a callback that closes the wait window.
 */
#include "goods/izvjestaji/TfrmSkladisnoIspisKarticaRobe.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmProgress.h"
#include "funkcije/SqlPomocne.h"
#include "masterdata/PravaKorisnika.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringListModel>
#include <functional>

namespace goods::izvjestaji {

using reports::KljucSql;

namespace {

// Extra data roles of the rows in leRobaNaziv. The goods ID sits in Qt::UserRole, where addItem
// puts it, so these offsets must stay distinct from it and from kOznaka.
constexpr int kKataloska = Qt::UserRole + 3;
constexpr int kBarKod = Qt::UserRole + 4;
constexpr int kOpis = Qt::UserRole + 5;
// Used as an index into cbVrsta; a kind inserted before it in ZastaviceVrsta would shift it.
constexpr int kOpasna = 8; // "Opasna kemikalija" in ZastaviceVrsta

// The match is exact and case-sensitive. fromUtf8 is needed because names such as "Skladišno
// poslovanje" hold letters outside ASCII.
bool jeModul(const QString& m, const char* naziv) {
    return m == QString::fromUtf8(naziv);
}

// The edit's list to choose from (its query's values, each once, in order); a choice made from
// the list runs izbor when given.
void postaviPopis(QLineEdit* e, QStringList vrijednosti, const QString& upit, QObject* kontekst,
                  const std::function<void()>& izbor = {}) {
    // A null QString equals an empty one in Qt, so this drops both. The values B2, empty, a1, B2
    // end up as a1, B2. Duplicates are compared with case and sorting is not, so "ab" and "AB"
    // both stay, side by side.
    vrijednosti.removeAll(QString());
    vrijednosti.removeDuplicates();
    vrijednosti.sort(Qt::CaseInsensitive);
    QCompleter* c = e->completer();
    // The completer is made on the first call and kept; later calls replace its list. Connecting
    // again each time would run izbor several times for one choice, so the izbor of the first call
    // is the one that stays in force.
    if (!c) {
        c = new QCompleter(new QStringListModel(e), e);
        c->setCaseSensitivity(Qt::CaseInsensitive);
        c->setObjectName(upit);
        e->setCompleter(c);
        // The chosen value is the edit's text (also when the edit has lost the focus meanwhile).
        if (izbor)
            QObject::connect(c, qOverload<const QString&>(&QCompleter::activated), kontekst,
                             [e, izbor](const QString& t) {
                                 // setText does not raise textEdited, the signal the dialog
                                 // listens to, so izbor has to be run explicitly after it.
                                 e->setText(t);
                                 framework::Guard(izbor);
                             });
    }
    // The cast relies on the completer having been created by this function, with a
    // QStringListModel behind it.
    static_cast<QStringListModel*>(c->model())->setStringList(vrijednosti);
}

// Returns the first field of each row as text. The rows are read to the end before the local query
// goes out of scope, so the caller holds no open query.
QStringList stupac(ado::TADOConnection& conn, const QString& sql) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.CommandTimeout = 120;
    q.SQL.SetText(sql);
    q.Open();
    QStringList r;
    for (q.First(); !q.Eof(); q.Next())
        r << q.Fields(0).AsString();
    return r;
}

} // namespace

// Creates and connects the controls; the goods and attribute lists stay empty until PostaviZadano
// fills them. Fields are set as the groups are added, so a connection or a parentWidget call must
// come after the step that creates its control.
TfrmSkladisnoIspisKarticaRobe::TfrmSkladisnoIspisKarticaRobe(QWidget* owner, ado::TADOConnection& conn,
                                                             const QString& modul)
    : TfrmRobniIzvjestaj(owner, conn, modul, QStringLiteral("Kartica robe")) {
    // Called from this body and not from the base constructor: a virtual call to PostavkeRazdoblja
    // made during base construction would not reach the override below.
    DodajRazdobljeRobe();
    cbVrijemeIzradeDokumenta =
        new QCheckBox(QStringLiteral("Uključi datum i vrijeme izrade dokumenta"), this);
    cbVrijemeIzradeDokumenta->setObjectName(QStringLiteral("cbVrijemeIzradeDokumenta"));
    cbVrijemeIzradeDokumenta->setChecked(true);
    // Places the box in the period group by way of the from date's parent, so the period group has
    // to exist already.
    dtpOdDatuma->parentWidget()->layout()->addWidget(cbVrijemeIzradeDokumenta);
    DodajPoslovnuJedinicu(tsOsnovno);
    // Clearing the unit on "Sve" leaves the basis as it was.
    connect(grpPoslovnaJedinica->le, &QComboBox::currentIndexChanged, this, [this] {
        if (!Skip)
            framework::Guard([this] { lePoslovnaJedinicaOznakaChange(); });
    });

    QGridLayout* g = Grupa(tsOsnovno, QStringLiteral("Roba:"));
    rbRobaSva = new QRadioButton(QStringLiteral("Sva"), this);
    rbRobaJedna = new QRadioButton(QStringLiteral("Roba/usluga:"), this);
    rbRobaSva->setObjectName(QStringLiteral("rbRobaSva"));
    rbRobaJedna->setObjectName(QStringLiteral("rbRobaJedna"));
    rbRobaSva->setChecked(true);
    leRobaNaziv = new QComboBox(this);
    leRobaNaziv->setObjectName(QStringLiteral("leRobaNaziv"));
    leRobaNaziv->setProperty("upit", QStringLiteral("qRoba_Naziv"));
    leRobaNaziv->setMinimumWidth(260);
    leRobaOznaka = new QLineEdit(this);
    leRobaKataloskaOznaka = new QLineEdit(this);
    leRobaBarKod = new QLineEdit(this);
    leRobaOznaka->setObjectName(QStringLiteral("leRobaOznaka"));
    leRobaKataloskaOznaka->setObjectName(QStringLiteral("leRobaKataloskaOznaka"));
    leRobaBarKod->setObjectName(QStringLiteral("leRobaBarKod"));
    g->addWidget(rbRobaSva, 0, 0);
    g->addWidget(rbRobaJedna, 1, 0);
    g->addWidget(leRobaNaziv, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Oznaka:"), this), 2, 0);
    g->addWidget(leRobaOznaka, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Kat. oznaka:"), this), 2, 2);
    g->addWidget(leRobaKataloskaOznaka, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Bar kod:"), this), 3, 0);
    g->addWidget(leRobaBarKod, 3, 1);
    lbRobaBarKod = new QPushButton(QStringLiteral("..."), this);
    lbRobaBarKod->setObjectName(QStringLiteral("lbRobaBarKod"));
    lbRobaBarKod->setFixedWidth(28);
    // In a QDialog a push button is auto-default and Enter in an edit could press it; this
    // switches that off.
    lbRobaBarKod->setAutoDefault(false);
    g->addWidget(lbRobaBarKod, 3, 2);
    // clicked is raised by the user's click and not by setChecked, so PodesiIzborRobe can check
    // rbRobaJedna without running these handlers.
    connect(rbRobaSva, &QRadioButton::clicked, this,
            [this] { framework::Guard([this] { rbRobaSvaClick(); }); });
    connect(rbRobaJedna, &QRadioButton::clicked, this, [this] { rbRobaJednaClick(); });
    // Index -1 means the choice was cleared. Passing it on would make PodesiIzborRobe check "one"
    // again with nothing selected.
    connect(leRobaNaziv, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!Skip && i >= 0)
            framework::Guard([this] { leRobaNazivChange(); });
    });
    // textEdited comes from typing and not from clear or setText, so the edits emptied in
    // PodesiIzborRobe do not call back into it.
    connect(leRobaOznaka, &QLineEdit::textEdited, this,
            [this] { framework::Guard([this] { leRobaOznakaChange(); }); });
    connect(leRobaKataloskaOznaka, &QLineEdit::textEdited, this,
            [this] { framework::Guard([this] { leRobaKataloskaOznakaChange(); }); });
    connect(leRobaBarKod, &QLineEdit::textEdited, this,
            [this] { framework::Guard([this] { leRobaBarKodChange(); }); });
    connect(lbRobaBarKod, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { lbRobaBarKodClick(); }); });

    g = Grupa(tsOsnovno, QStringLiteral("Serijski broj:"));
    leSerijskiBroj = new QLineEdit(this);
    leSerijskiBroj->setObjectName(QStringLiteral("leSerijskiBroj"));
    g->addWidget(leSerijskiBroj, 0, 0);
    g = Grupa(tsOsnovno, QStringLiteral("Serija:"));
    leLotBroj = new QLineEdit(this);
    leLotBroj->setObjectName(QStringLiteral("leLotBroj"));
    g->addWidget(leLotBroj, 0, 0);

    g = Grupa(tsOsnovno, QStringLiteral("Prikaz atributa robe:"));
    cbPrikaziAtribute = new QCheckBox(QStringLiteral("Uključi prikaz atributa robe"), this);
    rbPrikaziAtributeSve = new QRadioButton(QStringLiteral("Svi atributi"), this);
    rbPrikaziAtributeJedan = new QRadioButton(this);
    leAtributiRobe = new QComboBox(this);
    lbAtributiRobe = new QPushButton(QStringLiteral("..."), this);
    cbPrikaziAtribute->setObjectName(QStringLiteral("cbPrikaziAtribute"));
    rbPrikaziAtributeSve->setObjectName(QStringLiteral("rbPrikaziAtributeSve"));
    rbPrikaziAtributeJedan->setObjectName(QStringLiteral("rbPrikaziAtributeJedan"));
    leAtributiRobe->setObjectName(QStringLiteral("leAtributiRobe"));
    leAtributiRobe->setProperty("upit", QStringLiteral("qFakturiranjeAtributi"));
    lbAtributiRobe->setObjectName(QStringLiteral("lbAtributiRobe"));
    lbAtributiRobe->setFixedWidth(28);
    lbAtributiRobe->setAutoDefault(false);
    rbPrikaziAtributeSve->setChecked(true);
    g->addWidget(cbPrikaziAtribute, 0, 0, 1, 3);
    g->addWidget(rbPrikaziAtributeSve, 1, 0);
    g->addWidget(rbPrikaziAtributeJedan, 2, 0);
    g->addWidget(leAtributiRobe, 2, 1);
    g->addWidget(lbAtributiRobe, 2, 2);
    g->setColumnStretch(1, 1);
    connect(cbPrikaziAtribute, &QCheckBox::clicked, this,
            [this] { framework::Guard([this] { cbPrikaziAtributeClick(); }); });
    connect(rbPrikaziAtributeSve, &QRadioButton::clicked, this, [this] { rbPrikaziAtributeSveClick(); });
    connect(rbPrikaziAtributeJedan, &QRadioButton::clicked, this, [this] { rbPrikaziAtributeJedanClick(); });
    // Skip is not tested here because leAtributiRobeChange tests it itself.
    connect(leAtributiRobe, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            leAtributiRobeChange();
    });
    connect(lbAtributiRobe, &QPushButton::clicked, this, [this] { lbAtributiRobeClick(); });

    g = Grupa(tsOsnovno, QStringLiteral("Cijena:"));
    rbCijenaNabavna = new QRadioButton(QStringLiteral("Po nabavnoj cijeni"), this);
    rbCijenaProdajnaSPDV = new QRadioButton(QStringLiteral("Po prodajnoj cijeni s PDV-om"), this);
    rbCijenaProdajnaBezPDV = new QRadioButton(QStringLiteral("Po prodajnoj cijeni bez PDV-a"), this);
    rbCijenaNabavna->setObjectName(QStringLiteral("rbCijenaNabavna"));
    rbCijenaProdajnaSPDV->setObjectName(QStringLiteral("rbCijenaProdajnaSPDV"));
    rbCijenaProdajnaBezPDV->setObjectName(QStringLiteral("rbCijenaProdajnaBezPDV"));
    rbCijenaNabavna->setChecked(true);
    g->addWidget(rbCijenaNabavna, 0, 0);
    g->addWidget(rbCijenaProdajnaSPDV, 1, 0);
    g->addWidget(rbCijenaProdajnaBezPDV, 2, 0);

    QWidget* dodatno = Stranica(QStringLiteral("&Dodatno"));
    // The empty message here and in the document group below is what lets their checks in Izvrsi
    // stop without a text.
    DodajPartnera(dodatno, QString());
    DodajKlasifikatore(dodatno);
    DodajDokumente(
        dodatno, QStringLiteral("Dokumenti:"),
        QStringLiteral("SELECT FakturiranjeDokumenti.ID, NULL AS Oznaka, FakturiranjeDokumenti.Naziv FROM "
                       "FakturiranjeDokumenti INNER JOIN FakturiranjeKlaseDokumenata ON "
                       "FakturiranjeKlaseDokumenata.ID = FakturiranjeDokumenti.KlasaID ORDER BY "
                       "FakturiranjeDokumenti.Naziv"),
        true, QString(),
        {QStringLiteral("rbSviDokumenti"), QStringLiteral("rbJedanDokument"), QStringLiteral("leDokumenti"),
         QStringLiteral("lbDokumenti"), QStringLiteral("qDokumenti")});
    g = Grupa(dodatno, QStringLiteral("Interne dokumente iz dohvata podataka"));
    cbIskljuciInterneDokumente =
        new QCheckBox(QStringLiteral("Isključi interne prijenosnice i prijemne listove"), this);
    cbIskljuciNarudzbeniceProizvodnje =
        new QCheckBox(QStringLiteral("Isključi narudžbenice proizvodnje i storno narudžbenice"), this);
    cbIskljuciInterneDokumente->setObjectName(QStringLiteral("cbIskljuciInterneDokumente"));
    cbIskljuciNarudzbeniceProizvodnje->setObjectName(QStringLiteral("cbIskljuciNarudzbeniceProizvodnje"));
    g->addWidget(cbIskljuciInterneDokumente, 0, 0);
    g->addWidget(cbIskljuciNarudzbeniceProizvodnje, 1, 0);
    // Either box applies the kind preset of the register's state.
    for (QCheckBox* cb : {cbIskljuciInterneDokumente, cbIskljuciNarudzbeniceProizvodnje})
        connect(cb, &QCheckBox::clicked, this, [this] { cbIspisiOcevidnikClick(); });

    QWidget* podjela = Stranica(QStringLiteral("&Podjela"));
    DodajVrste(podjela);
    g = Grupa(podjela, QStringLiteral("Očevidnik o opasnim kemikalijama:"));
    cbIspisiOcevidnik = new QCheckBox(QStringLiteral("Ispiši Očevidnik o opasnim kemikalijama"), this);
    cbIspisiOcevidnik->setObjectName(QStringLiteral("cbIspisiOcevidnik"));
    dtpDatumZakljucivanjaOcevidnika = new framework::TKWDateEdit(this);
    dtpDatumZakljucivanjaOcevidnika->setObjectName(QStringLiteral("dtpDatumZakljucivanjaOcevidnika"));
    g->addWidget(cbIspisiOcevidnik, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Datum zaključivanja Očevidnika:"), this), 1, 0);
    g->addWidget(dtpDatumZakljucivanjaOcevidnika, 1, 1);
    connect(cbIspisiOcevidnik, &QCheckBox::clicked, this, [this] { cbIspisiOcevidnikClick(); });

    QWidget* statusi = Stranica(QStringLiteral("Statusi dokumenata"));
    g = Grupa(statusi, QStringLiteral("Mogućnosti ispisa:"));
    cbIspisiStatusDokumenta = new QCheckBox(QStringLiteral("Ispiši status dokumenta"), this);
    cbIspisiStatusDokumenta->setObjectName(QStringLiteral("cbIspisiStatusDokumenta"));
    g->addWidget(cbIspisiStatusDokumenta, 0, 0);
    DodajStatuse(statusi, QStringLiteral("Uključi prikaz za ove statuse dokumenata:"), {0, 1, 2, 3, 4, 5, 6});
    // The group box is reached through the first status box, so DodajStatuse must have run with
    // index 0 in its list; otherwise there would be no box to ask for its parent.
    gbIzborStatusa = qobject_cast<QGroupBox*>(cbStatus[0]->parentWidget());
    gbIzborStatusa->setObjectName(QStringLiteral("gbIzborStatusa"));
    // Starts disabled to match the unchecked cbIspisiStatusDokumenta; from then on its click
    // handler keeps the two in step.
    gbIzborStatusa->setEnabled(false);
    connect(cbIspisiStatusDokumenta, &QCheckBox::clicked, this, [this] { cbIspisiStatusDokumentaClick(); });

    QWidget* ostalo = Stranica(QStringLiteral("Ostalo"));
    g = Grupa(ostalo, QStringLiteral("Ostale mogućnosti:"));
    int r = 0;
    // Takes the member pointer by reference and fills it, then advances r, so the six calls below
    // land in rows 0 to 5. It uses g as it stands at the call, which is the group made just above.
    const auto opcija = [&](QCheckBox*& cb, const char* ime, const char* natpis, bool ukljuceno) {
        cb = new QCheckBox(QString::fromUtf8(natpis), this);
        cb->setObjectName(QString::fromLatin1(ime));
        cb->setChecked(ukljuceno);
        g->addWidget(cb, r++, 0);
    };
    opcija(cbGrupiraj, "cbGrupiraj", "Grupiraj po cijeni", false);
    opcija(cbOpisUzStavku, "cbOpisUzStavku", "Ispiši opis uz stavku", false);
    opcija(cbIspisiAdresuPP, "cbIspisiAdresuPP", "Ispiši adresu poslovnog partnera", true);
    opcija(cbIspisiSerijskeBrojeve, "cbIspisiSerijskeBrojeve", "Ispiši serijske brojeve", true);
    opcija(cbIspisiKomade, "cbIspisiKomade", "Ispiši Komade", false);
    opcija(cbIspisiTezinuPoKomadu, "cbIspisiTezinuPoKomadu", "Ispiši težinu po komadu", false);
    // Must follow the opcija calls, since cbGrupiraj points to no box before them.
    connect(cbGrupiraj, &QCheckBox::clicked, this,
            [this] { framework::Guard([this] { cbGrupirajClick(); }); });
}

// Picks the settings module by the name in FModul. Sales, the POS till and any unlisted module
// take the invoicing settings of the last line.
funkcije::PostavkeModula TfrmSkladisnoIspisKarticaRobe::PostavkeRazdoblja() const {
    if (jeModul(FModul, "Skladišno poslovanje"))
        return funkcije::PostavkeModula::Skladisno;
    if (jeModul(FModul, "Proizvodnja"))
        return funkcije::PostavkeModula::Proizvodnja;
    if (jeModul(FModul, "Nabava"))
        return funkcije::PostavkeModula::Nabava;
    return funkcije::PostavkeModula::Fakturiranje;
}

// Fills the goods combo from one query, keeping the codes and the description as item data, and
// then builds the lookup lists of the edits. PostaviZadano calls it when the dialog gets its
// opening values.
void TfrmSkladisnoIspisKarticaRobe::napuniRobu() {
    QString uvjet;
    if (jeModul(FModul, "Skladišno poslovanje")) {
        // In the stock module an entity of several units offers its raw materials only.
        const int jedinica =
            veza()
                .ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM FakturiranjePoslovneJedinice "
                                              "WHERE RadnaOrganizacijaID = ") +
                               KljucSql(RadnaOrganizacijaID()))
                .toInt();
        // With 0 units the list is empty, with 1 unit the condition is empty and all goods are
        // offered, and with 3 units just the rows marked Repromaterijal = 1.
        uvjet = jedinica == 0  ? QStringLiteral(" WHERE 1 = 0")
                : jedinica > 1 ? QStringLiteral(" WHERE Repromaterijal = 1")
                               : QString();
    }
    ado::TADOQuery q;
    q.SetConnection(&veza());
    // Each column is wrapped in isnull because one null operand makes a whole || expression null
    // in standard SQL. A row with Naziv "Vijak", Oznaka "V1" and no other codes gives "Vijak / V1
    // /  / ".
    q.SQL.SetText(
        QStringLiteral("SELECT ID, Naziv, Oznaka, BarCode, KataloskaOznaka, isnull(Naziv, '') || ' / ' || "
                       "isnull(Oznaka, '') || ' / ' || isnull(BarCode, '') || ' / ' || "
                       "isnull(KataloskaOznaka, '') AS RobaOpis FROM FakturiranjeRoba") +
        uvjet + QStringLiteral(" ORDER BY Naziv"));
    q.Open();
    // The earlier value is kept and put back, not simply set to false, so a caller that had
    // already raised Skip finds it still raised.
    const bool bio = Skip;
    Skip = true;
    leRobaNaziv->clear();
    for (q.First(); !q.Eof(); q.Next()) {
        leRobaNaziv->addItem(q.FieldByName(QStringLiteral("Naziv")).AsString(),
                             funkcije::KljucTekst(q.FieldByName(QStringLiteral("ID")).AsVariant()));
        const int i = leRobaNaziv->count() - 1;
        leRobaNaziv->setItemData(i, q.FieldByName(QStringLiteral("Oznaka")).AsString(), kOznaka);
        leRobaNaziv->setItemData(i, q.FieldByName(QStringLiteral("KataloskaOznaka")).AsString(), kKataloska);
        leRobaNaziv->setItemData(i, q.FieldByName(QStringLiteral("BarCode")).AsString(), kBarKod);
        leRobaNaziv->setItemData(i, q.FieldByName(QStringLiteral("RobaOpis")).AsString(), kOpis);
    }
    // Adding the first item to an empty combo selects it, so the choice is cleared while Skip is
    // still on.
    leRobaNaziv->setCurrentIndex(-1);
    Skip = bio;
    // The code, catalogue-code and bar-code lookups over the same goods.
    QStringList oznake, kataloske, barKodovi;
    // The lists are taken from the combo's own rows, so any code offered in an edit is sure to
    // find a row in PodesiIzborRobe.
    for (int i = 0; i < leRobaNaziv->count(); ++i) {
        oznake << leRobaNaziv->itemData(i, kOznaka).toString();
        kataloske << leRobaNaziv->itemData(i, kKataloska).toString();
        barKodovi << leRobaNaziv->itemData(i, kBarKod).toString();
    }
    postaviPopis(leRobaOznaka, oznake, QStringLiteral("qRoba_Oznaka"), this,
                 [this] { leRobaOznakaChange(); });
    postaviPopis(leRobaKataloskaOznaka, kataloske, QStringLiteral("qRoba_KataloskaOznaka"), this,
                 [this] { leRobaKataloskaOznakaChange(); });
    postaviPopis(leRobaBarKod, barKodovi, QStringLiteral("qRoba_BarKod"), this,
                 [this] { leRobaBarKodChange(); });
    // The serial numbers and the LOT numbers of the document lines.
    postaviPopis(
        leSerijskiBroj,
        stupac(veza(), QStringLiteral("SELECT DISTINCT SerijskiBroj FROM FakturiranjeStavkeSerijskiBrojevi "
                                      "WHERE SerijskiBroj IS NOT NULL")),
        QStringLiteral("qStavka_SerijskiBrojevi"), this);
    // No izbor is passed for the serial and LOT numbers: their texts go straight into the
    // parameters and have no part in the goods choice.
    postaviPopis(
        leLotBroj,
        stupac(veza(), QStringLiteral("SELECT DISTINCT LOTBroj FROM FakturiranjeStavke WHERE LOTBroj IS NOT "
                                      "NULL")),
        QStringLiteral("qStavka_LotBroj"), this);
}

// Sets the opening values by module, then fills the lists and finally settles the price basis. The
// unit and the lists come first because the basis is read from the selected unit, or from the
// first one in the list.
void TfrmSkladisnoIspisKarticaRobe::PostaviZadano() {
    // A starting basis for these three modules; the price flags of the unit replace it further
    // down when they can be read. Elsewhere the purchase basis from the constructor stays.
    if (jeModul(FModul, "Prodaja") || jeModul(FModul, "Nabava") || jeModul(FModul, "POS blagajna"))
        rbCijenaProdajnaSPDV->setChecked(true);
    const int godina = QDate::currentDate().year();
    // The till opens on the whole current year: in 2024 that is 1 January 2024 to 31 December
    // 2024.
    if (jeModul(FModul, "POS blagajna")) {
        dtpOdDatuma->SetDate(QDate(godina, 1, 1));
        dtpDoDatuma->SetDate(QDate(godina, 12, 31));
    } else if (!jeModul(FModul, "Skladišno poslovanje") && !jeModul(FModul, "Proizvodnja") &&
               !jeModul(FModul, "Prodaja") && !jeModul(FModul, "Nabava")) {
        // Reception and any other module open without a period and without a default unit.
        dtpOdDatuma->SetDate(QVariant());
        dtpDoDatuma->SetDate(QVariant());
        if (grpPoslovnaJedinica->rbSve->isEnabled()) {
            // The index change may call lePoslovnaJedinicaOznakaChange, which returns at once in
            // the modules that reach this branch.
            grpPoslovnaJedinica->le->setCurrentIndex(-1);
            grpPoslovnaJedinica->rbSve->setChecked(true);
        }
    }
    napuniRobu();
    {
        const bool bio = Skip;
        // Without Skip the first addItem would select row 0, and leAtributiRobeChange would then
        // check the single-attribute button.
        Skip = true;
        leAtributiRobe->clear();
        ado::TADOQuery a;
        a.SetConnection(&veza());
        a.SQL.SetText(QStringLiteral("SELECT ID, Naziv FROM FakturiranjeAtributi ORDER BY Naziv"));
        a.Open();
        for (a.First(); !a.Eof(); a.Next())
            leAtributiRobe->addItem(a.FieldByName(QStringLiteral("Naziv")).AsString(),
                                    funkcije::KljucTekst(a.FieldByName(QStringLiteral("ID")).AsVariant()));
        leAtributiRobe->setCurrentIndex(-1);
        Skip = bio;
    }
    PodesiPrikazAtributa();
    // Called directly because the signal comes only when the index changes, and the basis must
    // also be set when no unit was selected.
    lePoslovnaJedinicaOznakaChange();
    dtpDatumZakljucivanjaOcevidnika->SetDate(QDate::currentDate());
    bezNabavnih_ = masterdata::ImaZabranu(veza(), QStringLiteral("NeUvidNabavneCijene"));
    // Disabling the button does not uncheck it, so the purchase basis can still be the current one
    // here. Izvrsi tests the same flag again before it prints.
    if (bezNabavnih_)
        rbCijenaNabavna->setEnabled(false);
}

// Moves the price basis to the one the unit uses, in sales, procurement and the till. In other
// modules, and when no unit or no row is found, the current basis is left alone.
void TfrmSkladisnoIspisKarticaRobe::lePoslovnaJedinicaOznakaChange() {
    if (!jeModul(FModul, "Prodaja") && !jeModul(FModul, "Nabava") && !jeModul(FModul, "POS blagajna"))
        return;
    // The unit chosen, else the first by name: its price flags choose the basis.
    QString id = Izabrani(*grpPoslovnaJedinica);
    if (id.isEmpty() && grpPoslovnaJedinica->le->count() > 0)
        id = grpPoslovnaJedinica->le->itemData(0).toString();
    if (id.isEmpty())
        return;
    ado::TADOQuery q;
    q.SetConnection(&veza());
    q.SQL.SetText(QStringLiteral(
                      "SELECT isnull(PoNabavnojCijeni, 0) AS PoNabavnojCijeni, isnull(PoCijeniSaPDVom, 0) AS "
                      "PoCijeniSaPDVom FROM FakturiranjePoslovneJedinice WHERE ID = ") +
                  KljucSql(id));
    q.Open();
    if (q.IsEmpty())
        return;
    const bool nabavna = q.FieldByName(QStringLiteral("PoNabavnojCijeni")).AsInteger() == 1;
    // The tax flag wins over the purchase flag: with both at 1 the basis is the sales price with
    // tax, with purchase alone it is the purchase price, and with both at 0 the sales price
    // without tax.
    const bool sPdv = q.FieldByName(QStringLiteral("PoCijeniSaPDVom")).AsInteger() == 1;
    (sPdv ? rbCijenaProdajnaSPDV : nabavna ? rbCijenaNabavna : rbCijenaProdajnaBezPDV)->setChecked(true);
}

// Brings the combo and the three edits into agreement after one of them changed; Kolona names the
// one the change came from. The name is taken as already chosen in the combo, while a code is
// looked up among its rows.
void TfrmSkladisnoIspisKarticaRobe::PodesiIzborRobe(const QString& Kolona) {
    rbRobaJedna->setChecked(true);
    // A single item replaces the choice by kind, so the kind boxes are emptied; rbRobaSvaClick
    // sets them again. The loop has no null test and needs the boxes that DodajVrste creates.
    for (QCheckBox* cb : cbVrsta)
        cb->setChecked(false);
    const bool bio = Skip;
    // Otherwise moving the combo below would run leRobaNazivChange, which passes "Naziv" and would
    // clear the very edit the user is typing in.
    Skip = true;
    for (QLineEdit* e : {leRobaOznaka, leRobaKataloskaOznaka, leRobaBarKod}) {
        // The source edit keeps its text. For "Naziv" none of the three matches, so all of them
        // are cleared.
        const bool ista = (e == leRobaOznaka && Kolona == QLatin1String("Oznaka")) ||
                          (e == leRobaKataloskaOznaka && Kolona == QLatin1String("KataloskaOznaka")) ||
                          (e == leRobaBarKod && Kolona == QLatin1String("BarKod"));
        if (!ista)
            e->clear();
    }
    if (Kolona != QLatin1String("Naziv")) {
        const QString tekst = (Kolona == QLatin1String("Oznaka")            ? leRobaOznaka
                               : Kolona == QLatin1String("KataloskaOznaka") ? leRobaKataloskaOznaka
                                                                            : leRobaBarKod)
                                  ->text();
        // The last branch of both choices stands for "BarKod", so a new column name needs its own
        // branch in each.
        const int uloga = Kolona == QLatin1String("Oznaka")            ? kOznaka
                          : Kolona == QLatin1String("KataloskaOznaka") ? kKataloska
                                                                       : kBarKod;
        // findData compares the whole value with case: while "A1" is typed on the way to "A12" no
        // row is selected unless some item has exactly the code "A1". When several items share a
        // code, the first by name is taken. Empty text clears the choice.
        leRobaNaziv->setCurrentIndex(tekst.isEmpty() ? -1 : leRobaNaziv->findData(tekst, uloga));
    }
    Skip = bio;
}

// Moves the focus without choosing a row; Izvrsi refuses to run until one is selected.
void TfrmSkladisnoIspisKarticaRobe::rbRobaJednaClick() {
    leRobaNaziv->setFocus();
}

void TfrmSkladisnoIspisKarticaRobe::leRobaNazivChange() {
    PodesiIzborRobe(QStringLiteral("Naziv"));
}

void TfrmSkladisnoIspisKarticaRobe::leRobaOznakaChange() {
    PodesiIzborRobe(QStringLiteral("Oznaka"));
}

void TfrmSkladisnoIspisKarticaRobe::leRobaKataloskaOznakaChange() {
    PodesiIzborRobe(QStringLiteral("KataloskaOznaka"));
}

void TfrmSkladisnoIspisKarticaRobe::leRobaBarKodChange() {
    PodesiIzborRobe(QStringLiteral("BarKod"));
}

// Repeats the lookup for the bar code already in the edit. With an empty edit it still checks the
// single-item button but leaves no row selected.
void TfrmSkladisnoIspisKarticaRobe::lbRobaBarKodClick() {
    PodesiIzborRobe(QStringLiteral("BarKod"));
}

void TfrmSkladisnoIspisKarticaRobe::PodesiPrikazAtributa() {
    const bool da = cbPrikaziAtribute->isChecked();
    // The list type is written out because the pointers have different classes and a plain braced
    // list could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{rbPrikaziAtributeSve, rbPrikaziAtributeJedan,
                                                      leAtributiRobe, lbAtributiRobe})
        w->setEnabled(da);
}

namespace {
const char* const kAtributiIGrupiranje =
    "Ne možete istovremeno označiti i Prikaži atribute i Grupiraj po cijeni.";
}

// Attributes and grouping by price exclude each other, and the box clicked last gives way.
// setChecked raises no clicked, so the handler does not run again. The controls are enabled after
// the possible reversal, so they follow the final state.
void TfrmSkladisnoIspisKarticaRobe::cbPrikaziAtributeClick() {
    if (cbPrikaziAtribute->isChecked() && cbGrupiraj->isChecked()) {
        framework::ShowMessage(QString::fromUtf8(kAtributiIGrupiranje));
        cbPrikaziAtribute->setChecked(false);
    }
    PodesiPrikazAtributa();
}

// The counterpart of cbPrikaziAtributeClick. The attribute box does not change here, so its
// controls need no new enabling.
void TfrmSkladisnoIspisKarticaRobe::cbGrupirajClick() {
    if (cbGrupiraj->isChecked() && cbPrikaziAtribute->isChecked()) {
        framework::ShowMessage(QString::fromUtf8(kAtributiIGrupiranje));
        cbGrupiraj->setChecked(false);
    }
}

// Drops the single attribute, so going back to "one" starts with no choice and Izvrsi asks for it.
void TfrmSkladisnoIspisKarticaRobe::rbPrikaziAtributeSveClick() {
    const bool bio = Skip;
    Skip = true;
    leAtributiRobe->setCurrentIndex(-1);
    Skip = bio;
}

void TfrmSkladisnoIspisKarticaRobe::rbPrikaziAtributeJedanClick() {
    leAtributiRobe->setFocus();
}

// Picking an attribute also checks the single-attribute button. The filling in PostaviZadano runs
// under Skip and leaves the button as it was.
void TfrmSkladisnoIspisKarticaRobe::leAtributiRobeChange() {
    if (!Skip)
        rbPrikaziAtributeJedan->setChecked(true);
}

void TfrmSkladisnoIspisKarticaRobe::lbAtributiRobeClick() {
    rbPrikaziAtributeJedan->setChecked(true);
    leAtributiRobe->showPopup();
}

void TfrmSkladisnoIspisKarticaRobe::rbRobaSvaClick() {
    const bool bio = Skip;
    Skip = true;
    leRobaNaziv->setCurrentIndex(-1);
    for (QLineEdit* e : {leRobaOznaka, leRobaKataloskaOznaka, leRobaBarKod})
        e->clear();
    Skip = bio;
    // Restores the kinds that PodesiIzborRobe cleared for a single item: services and consignment
    // off, the others on.
    PostaviVrste(false, false, true);
}

// Overwrites the kind boxes, including ticks set by hand. With the register on, index 8 alone is
// checked; with it off, index 0 is off and the rest are on. The two boxes for internal documents
// and production orders come here too, and then it is still the register's box that decides.
void TfrmSkladisnoIspisKarticaRobe::cbIspisiOcevidnikClick() {
    const bool ocevidnik = cbIspisiOcevidnik->isChecked();
    for (int k = 0; k < kVrsta; ++k)
        cbVrsta[k]->setChecked(ocevidnik ? k == kOpasna : k != 0);
}

void TfrmSkladisnoIspisKarticaRobe::cbIspisiStatusDokumentaClick() {
    const bool da = cbIspisiStatusDokumenta->isChecked();
    // A disabled box keeps its tick, so the ticks are removed before the group is disabled and no
    // status stays chosen out of the user's reach. A status box may be null, hence the test.
    if (!da)
        for (QCheckBox* cb : cbStatus)
            if (cb)
                cb->setChecked(false);
    gbIzborStatusa->setEnabled(da);
}

void TfrmSkladisnoIspisKarticaRobe::pnlBottomDblClick() {
    // The base handler runs first because the message reports the flag as it stands afterwards.
    TfrmRobniIzvjestaj::pnlBottomDblClick();
    framework::ShowMessage(prikaziSqlText ? QStringLiteral("Prikaz upita aktiviran.")
                                          : QStringLiteral("Prikaz upita deaktiviran."));
}

// Reads the basis from the radio buttons; the purchase price is the result when neither sales
// button is checked.
OsnovaKartice TfrmSkladisnoIspisKarticaRobe::Osnova() const {
    if (rbCijenaProdajnaSPDV->isChecked())
        return OsnovaKartice::ProdajnaSPDV;
    if (rbCijenaProdajnaBezPDV->isChecked())
        return OsnovaKartice::ProdajnaBezPDV;
    return OsnovaKartice::Nabavna;
}

// Copies the controls into one value, so the statements shown and the print work from the same
// state. It checks nothing itself and expects Izvrsi to have done so.
ParametriKartice TfrmSkladisnoIspisKarticaRobe::Parametri() const {
    ParametriKartice p;
    static_cast<FiltriRobe&>(p) = Filtri();
    p.vrijemeIzrade = cbVrijemeIzradeDokumenta->isChecked();
    p.osnova = Osnova();
    // The row is tested too, as currentData of an empty choice would give no key. In that case and
    // for "all" the goods fields keep their defaults.
    if (rbRobaJedna->isChecked() && leRobaNaziv->currentIndex() >= 0) {
        p.robaID = leRobaNaziv->currentData().toString();
        p.robaOpis = leRobaNaziv->currentData(kOpis).toString();
    }
    // The register needs both its own box and the dangerous-chemicals kind. If the user ticks the
    // register and then unticks that kind, the ordinary card is printed.
    p.ocevidnik = cbIspisiOcevidnik->isChecked() && cbVrsta[kOpasna]->isChecked();
    p.datumZakljucivanja = dtpDatumZakljucivanjaOcevidnika->Text();
    p.lotBroj = leLotBroj->text();
    p.serijskiBroj = leSerijskiBroj->text();
    p.iskljuciInterne = cbIskljuciInterneDokumente->isChecked();
    p.iskljuciNarudzbenice = cbIskljuciNarudzbeniceProizvodnje->isChecked();
    p.grupiraj = cbGrupiraj->isChecked();
    p.ispisiStatus = cbIspisiStatusDokumenta->isChecked();
    p.opisUzStavku = cbOpisUzStavku->isChecked();
    p.adresaPP = cbIspisiAdresuPP->isChecked();
    p.serijskiBrojevi = cbIspisiSerijskeBrojeve->isChecked();
    p.komadi = cbIspisiKomade->isChecked();
    p.tezina = cbIspisiTezinuPoKomadu->isChecked();
    p.atributi = cbPrikaziAtribute->isChecked();
    // The attribute key is passed for a single attribute only; for all attributes p.atributi is on
    // and the key keeps its default.
    if (p.atributi && rbPrikaziAtributeJedan->isChecked())
        p.atributID = leAtributiRobe->currentData().toString();
    return p;
}

// Checks, snapshot, optional statement display and print, in that order. No return follows an
// Odbij call, so the refusal itself has to end the run.
void TfrmSkladisnoIspisKarticaRobe::Izvrsi() {
    ProvjeriDatume(QStringLiteral("Neispravno upisan datum."));
    ProvjeriValutuRazdoblja();
    // Checks that stop without a word: a "one" choice left empty.
    ProvjeriGrupu(*grpPoslovniPartner);
    // The unit group's own message belongs to the other reports; the card stops silently.
    if (grpPoslovnaJedinica->rbJedna->isChecked() && grpPoslovnaJedinica->le->currentIndex() < 0)
        Odbij(QString(), grpPoslovnaJedinica->le);
    ProvjeriGrupu(*grpDokumenti);
    ProvjeriKlasifikatore(QString());
    if (rbRobaJedna->isChecked() && leRobaNaziv->currentIndex() < 0)
        Odbij(QString(), leRobaNaziv);
    // The same condition as p.ocevidnik in Parametri. With kinds 3 and 8 ticked the loop refuses
    // at k = 3; with 8 alone it passes.
    if (cbIspisiOcevidnik->isChecked() && cbVrsta[kOpasna]->isChecked())
        for (int k = 0; k < kVrsta; ++k)
            if (k != kOpasna && cbVrsta[k]->isChecked())
                Odbij(QStringLiteral(
                    "Ako je izabran ispis Očevidnika, ne može biti izabrana niti jedna druga vrsta "
                    "osim Opasne kemikalije."));
    // With the single-attribute button checked and no row chosen, Parametri would ask for one
    // attribute without a key.
    if (cbPrikaziAtribute->isChecked() && rbPrikaziAtributeJedan->isChecked() &&
        leAtributiRobe->currentIndex() < 0)
        Odbij(QStringLiteral("Morate izabrati atribu robe za prikaz."), leAtributiRobe);
    // bezNabavnih_ was read in PostaviZadano. The test is needed because a disabled button can
    // still be the checked one.
    if (rbCijenaNabavna->isChecked() && bezNabavnih_)
        Odbij(QStringLiteral("Nije dozvoljen pristup, jer nemate potrebna prava"));
    const ParametriKartice p = Parametri();
    if (prikaziSqlText) {
        // Both statements go through the one clipboard and the second replaces the first; the
        // message between them is the moment to paste.
        QApplication::clipboard()->setText(SqlStavki(p));
        framework::ShowMessage(QStringLiteral("qStavke.SQL.Text je u Clipboardu..."));
        QApplication::clipboard()->setText(SqlDonosa(p));
        framework::ShowMessage(QStringLiteral("qDonos.SQL.Text je u Clipboardu..."));
        // The display is disarmed after one run, so the next one prints without touching the
        // clipboard unless the panel is double-clicked again.
        prikaziSqlText = false;
    }
    // The wait window while the lines are read; the report writer's own bar follows.
    QPointer<framework::TfrmProgress> cekanje = new framework::TfrmProgress(this);
    cekanje->Label1->setText(QStringLiteral("Dohvat stavki u tijeku..."));
    cekanje->Progress->hide();
    cekanje->Animacija->hide();
    cekanje->show();
    // Paired with NormalCursor in gotovo, so the callback is what ends the waiting state as well
    // as the window.
    framework::HourglassCursor();
    // cekanje is captured by reference, so the callback may be used only while Izvrsi is still
    // running. The QPointer turns null when the window is destroyed, and the test then skips the
    // close.
    const auto gotovo = [&cekanje] {
        framework::NormalCursor();
        if (cekanje)
            cekanje->close();
    };
    if (p.ocevidnik)
        IspisiOcevidnik(veza(), this, p, gotovo);
    else
        IspisiKarticu(veza(), this, p, true, gotovo);
}

} // namespace goods::izvjestaji
