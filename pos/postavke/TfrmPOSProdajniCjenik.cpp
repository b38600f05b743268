#include "pos/postavke/TfrmPOSProdajniCjenik.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "pos/postavke/ProdajniCjenikPOS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace pos {

namespace {

const QString kModulCjenika = QStringLiteral("POS blagajna");
const QString kFormaCjenika = QStringLiteral("Prodajni cjenik");

// The reset choices: caption, column, its line in the question and its note in the log.
struct PonistavanjeCijene {
    const char* natpis;
    const char* stupac;
    const char* upit;
    const char* zapis;
    bool ukljuceno;
};
const PonistavanjeCijene kPonistavanjaCijena[] = {
    {"Poništi akcijske cijene: ", "CijenaSPDVParty", "- akcijske cijene ", " (CijenaPDVParty), ", true},
    {"Poništi extra cijene: ", "CijenaSPDVExtra", "- extra cijene ", " (CijenaSPDVExtra), ", true},
    {"Poništi cijene 3: ", "CijenaSPDV3", "- cijene 3", " (CijenaSPDV3), ", false},
    {"Poništi cijene 4: ", "CijenaSPDV4", "- cijene 4", " (CijenaSPDV4), ", false},
    {"Poništi cijene 5: ", "CijenaSPDV5", "- cijene 5", " (CijenaSPDV5), ", false},
    {"Poništi cijene 6: ", "CijenaSPDV6", "- cijene 6", " (CijenaSPDV6), ", false},
    {"Poništi cijene 7: ", "CijenaSPDV7", "- cijene 7", " (CijenaSPDV7), ", false},
};

void napuniIzbor(QComboBox* cb, ado::TADOConnection& c, const QString& sql, bool prazanPrvi) {
    cb->clear();
    if (prazanPrvi)
        cb->addItem(QString(), QString());
    ado::TADOQuery q;
    q.SetConnection(&c);
    q.SQL.SetText(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        cb->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
}

// The entry of a GUID, whatever its braces and case; the empty first entry when there is none.
int indeksGUID(const QComboBox* cb, const QString& id) {
    const auto cist = [](QString g) { return g.remove('{').remove('}').toLower(); };
    const QString trazeni = cist(id);
    for (int i = 0; i < cb->count(); ++i)
        if (!trazeni.isEmpty() && cist(cb->itemData(i).toString()) == trazeni)
            return i;
    return 0;
}

} // namespace

TfrmPOSProdajniCjenik::TfrmPOSProdajniCjenik(QWidget* owner, const QString& radnaOrganizacijaID,
                                             bool smijeNoviCjenik)
    : TfrmInheritForm(owner), RadnaOrganizacijaID(radnaOrganizacijaID) {
    setObjectName("frmPOSProdajniCjenik");
    SetCaption(QStringLiteral("POS Prodajni cjenik"));
    qStavke = Query("qStavke", " SELECT ID FROM FakturiranjeProdajniCjenikStavke WHERE 1=0  ");
    dsStavke = AddDataSource(qStavke);
    auto* l = new QVBoxLayout(this);

    auto* vrh = new QHBoxLayout;
    cbPJ = new QComboBox;
    cbCjenik = new QComboBox;
    edtVazeci = new QLineEdit;
    edtVazeci->setReadOnly(true);
    edtDatumCjenika = new QLineEdit;
    edtDatumCjenika->setReadOnly(true);
    vrh->addWidget(new QLabel(QStringLiteral("PJ:")));
    vrh->addWidget(cbPJ, 1);
    vrh->addWidget(cbCjenik, 2);
    vrh->addWidget(new QLabel(QStringLiteral("Važeći:")));
    vrh->addWidget(edtVazeci);
    vrh->addWidget(new QLabel(QStringLiteral("Datum cjenika")));
    vrh->addWidget(edtDatumCjenika);
    l->addLayout(vrh);

    auto* sredina = new QWidget;
    grdStavke = Grid(sredina, dsStavke, "grdStavke");
    grdStavke->SetEditing(true);
    l->addWidget(sredina, 1);

    auto* filtri = new QHBoxLayout;
    chkAkcijska = new QCheckBox(QStringLiteral("Akcijska cijena: "));
    chkExtra = new QCheckBox(QStringLiteral("Extra cijena: "));
    chkPrikazUPOS = new QCheckBox(QStringLiteral("Prikaz u POS blagajni: "));
    btnFiltriraj = new QPushButton(QStringLiteral("Filtriraj"));
    btnPrikaziSve = new QPushButton(QStringLiteral("Prikaži sve"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkAkcijska, chkExtra, chkPrikazUPOS, btnFiltriraj, btnPrikaziSve})
        filtri->addWidget(w);
    filtri->addStretch();
    l->addLayout(filtri);

    auto* ponisti = new QHBoxLayout;
    for (const PonistavanjeCijene& p : kPonistavanjaCijena) {
        auto* chk = new QCheckBox(QString::fromUtf8(p.natpis));
        chk->setChecked(p.ukljuceno);
        chkPonisti << chk;
        ponisti->addWidget(chk);
    }
    btnPonistiCijene = new QPushButton(QStringLiteral("Poništi cijene"));
    btnNoviCjenik = new QPushButton(QStringLiteral("Novi cjenik"));
    btnNoviCjenik->setEnabled(smijeNoviCjenik);
    ponisti->addWidget(btnPonistiCijene);
    ponisti->addWidget(btnNoviCjenik);
    l->addLayout(ponisti);

    pnlNoviCjenik = new QWidget;
    auto* fl = new QFormLayout(pnlNoviCjenik);
    edtNoviDatum = new QDateEdit;
    edtNoviDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy."));
    edtNoviNaziv = new QLineEdit;
    edtNoviOznaka = new QLineEdit;
    cbNovaPJ = new QComboBox;
    cbNovaValuta = new QComboBox;
    fl->addRow(QStringLiteral("Datum:"), edtNoviDatum);
    fl->addRow(QStringLiteral("Naziv:"), edtNoviNaziv);
    fl->addRow(QStringLiteral("Oznaka:"), edtNoviOznaka);
    fl->addRow(QStringLiteral("Poslovna jedinica:"), cbNovaPJ);
    fl->addRow(QStringLiteral("Valuta:"), cbNovaValuta);
    btnPotvrdi = new QPushButton(QStringLiteral("Potvrdi"));
    btnOdustani = new QPushButton(QStringLiteral("Odustani"));
    fl->addRow(btnPotvrdi, btnOdustani);
    pnlNoviCjenik->hide();
    l->addWidget(pnlNoviCjenik);

    framework::On(cbPJ, &QComboBox::activated, this, [this] {
        napuniCjenike();
        cbCjenik->setCurrentIndex(indeksGUID(cbCjenik, InicFilterCjenikID(cbPJ->currentData().toString())));
        odabranCjenik();
    });
    framework::On(cbCjenik, &QComboBox::activated, this, [this] { odabranCjenik(); });
    framework::On(btnFiltriraj, &QPushButton::clicked, this, [this] { OpenSQlStavke(true); });
    framework::On(btnPrikaziSve, &QPushButton::clicked, this, [this] { OpenSQlStavke(false); });
    framework::On(btnPonistiCijene, &QPushButton::clicked, this, [this] { PonistiCijene(); });
    framework::On(btnNoviCjenik, &QPushButton::clicked, this, [this] {
        edtNoviDatum->setDate(QDate::currentDate().addDays(1));
        InicNoviCjenik();
        pnlNoviCjenik->show();
        btnNoviCjenik->setEnabled(false);
    });
    framework::On(edtNoviDatum, &QDateEdit::editingFinished, this, [this] { InicNoviCjenik(); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] {
        pnlNoviCjenik->hide();
        btnNoviCjenik->setEnabled(true);
    });
}

ado::TADOConnection& TfrmPOSProdajniCjenik::veza() const {
    return *qStavke->Connection();
}

void TfrmPOSProdajniCjenik::FormShow() {
    TfrmInheritForm::FormShow();
    napuniJedinice();
    napuniIzbor(cbNovaValuta, veza(), "SELECT ID::text, Naziv FROM Valute ORDER BY Naziv", true);
    const QString pj =
        veza()
            .ExecuteScalar("SELECT ProdajaDefaultPoslovnaJedinicaID::text FROM RadneOrganizacije "
                           "WHERE ID = " +
                           funkcije::GuidLiteral(RadnaOrganizacijaID))
            .toString();
    if (!pj.isEmpty()) {
        cbPJ->setCurrentIndex(indeksGUID(cbPJ, pj));
        napuniCjenike();
        cbCjenik->setCurrentIndex(indeksGUID(cbCjenik, InicFilterCjenikID(pj)));
        odabranCjenik();
    }
}

void TfrmPOSProdajniCjenik::napuniJedinice() {
    const QString sql =
        "SELECT ID::text, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " +
        funkcije::GuidLiteral(RadnaOrganizacijaID) + " AND Prodaja = 1 ORDER BY Naziv";
    napuniIzbor(cbPJ, veza(), sql, true);
    napuniIzbor(cbNovaPJ, veza(), sql, true);
}

void TfrmPOSProdajniCjenik::napuniCjenike() {
    napuniIzbor(
        cbCjenik, veza(),
        "SELECT z.ID::text, trim(coalesce(z.Naziv, '')) FROM FakturiranjeProdajniCjenikZaglavlja z WHERE "
        "z.PoslovnaJedinicaID = " +
            funkcije::GuidLiteral(cbPJ->currentData().toString()) + " ORDER BY z.Datum",
        true);
}

QString TfrmPOSProdajniCjenik::InicFilterCjenikID(const QString& jedinicaID) {
    const QString domaca = funkcije::IDDomaceValute(veza(), QDateTime::currentDateTime());
    if (domaca.isEmpty())
        return {};
    QString sql = "SELECT ID::text FROM FakturiranjeProdajniCjenikZaglavlja WHERE ValutaID = " +
                  funkcije::GuidLiteral(domaca) + " AND Vazeci = 1";
    if (!jedinicaID.isEmpty())
        sql += " AND PoslovnaJedinicaID = " + funkcije::GuidLiteral(jedinicaID);
    try {
        return veza().ExecuteScalar(sql + " LIMIT 1").toString();
    } catch (const std::exception&) {
        return {};
    }
}

void TfrmPOSProdajniCjenik::AzurirajProdajniCjenik(const QString& id) {
    // A list without a name gets "Prodajni cjenik <date>" (and "PC <date>" as its mark).
    try {
        veza().Execute("UPDATE FakturiranjeProdajniCjenikZaglavlja SET Naziv = 'Prodajni cjenik ' || "
                       "to_char(Datum, 'DD.MM.YYYY.'), Oznaka = CASE WHEN coalesce(trim(Oznaka), '') = '' "
                       "THEN 'PC ' || to_char(Datum, 'DD.MM.YYYY.') ELSE Oznaka END WHERE ID = " +
                       funkcije::GuidLiteral(id) + " AND coalesce(trim(Naziv), '') = ''");
    } catch (const std::exception& e) {
        framework::ShowMessage("Nije uspjelo ažuriranje naziva i oznake u prodajnom cjeniku.\r\n" +
                               QString::fromUtf8(e.what()));
    }
}

void TfrmPOSProdajniCjenik::odabranCjenik() {
    const QString id = cbCjenik->currentData().toString();
    if (!id.isEmpty()) {
        AzurirajProdajniCjenik(id);
        ado::TADOQuery q;
        q.SetConnection(&veza());
        q.SQL.SetText("SELECT Vazeci, Datum FROM FakturiranjeProdajniCjenikZaglavlja WHERE ID = " +
                      funkcije::GuidLiteral(id));
        q.Open();
        edtVazeci->setText(q.IsEmpty() ? QString() : q.Fields(0).AsString());
        edtDatumCjenika->setText(
            q.IsEmpty() ? QString()
                        : q.Fields(1).AsDateTime().date().toString(QStringLiteral("dd.MM.yyyy.")));
    } else {
        edtVazeci->clear();
        edtDatumCjenika->clear();
    }
    chkAkcijska->setChecked(false);
    chkExtra->setChecked(false);
    chkPrikazUPOS->setChecked(false);
    OpenSQlStavke(false);
}

void TfrmPOSProdajniCjenik::OpenSQlStavke(bool filtar) {
    const QString pj = cbPJ->currentData().toString();
    const QString cjenik = cbCjenik->currentData().toString();
    QString sql =
        "SELECT s.ID, s.ZaglavljeID, s.RobaID, s.RedniBroj, r.Naziv AS Roba, r.Oznaka AS RobaOznaka, "
        "jm.Naziv AS JedinicaMjere, r.PrikazUPosBlagajni AS RobaPrikazUPosBlagajni, s.CijenaSPDV, "
        "s.CijenaSPDVExtra, s.CijenaSPDVParty, s.CijenaSPDV3, "
        "s.CijenaSPDV4, s.CijenaSPDV5, s.CijenaSPDV6, s.CijenaSPDV7 "
        "FROM FakturiranjeProdajniCjenikStavke s "
        "JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID "
        "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
        "WHERE z.PoslovnaJedinicaID = " +
        funkcije::GuidLiteral(pj) +
        " AND s.RedniBroj = (SELECT max(s2.RedniBroj) FROM FakturiranjeProdajniCjenikStavke s2 "
        "WHERE s2.ZaglavljeID = s.ZaglavljeID AND s2.RobaID = s.RobaID)";
    if (pj.isEmpty())
        sql += " AND 1=0";
    if (!cjenik.isEmpty())
        sql += " AND s.ZaglavljeID = " + funkcije::GuidLiteral(cjenik);
    if (filtar) {
        if (chkAkcijska->isChecked())
            sql += " AND coalesce(s.CijenaSPDVParty, 0) <> 0";
        if (chkExtra->isChecked())
            sql += " AND coalesce(s.CijenaSPDVExtra, 0) <> 0";
        if (chkPrikazUPOS->isChecked())
            sql += " AND coalesce(r.PrikazUPosBlagajni, 0) <> 1";
    }
    sql += " ORDER BY r.Naziv, s.RedniBroj DESC";
    try {
        qStavke->Close();
        qStavke->SQL.SetText(sql);
        qStavke->Open();
        Columns(qStavke, {{"ID", ""},
                          {"ZaglavljeID", ""},
                          {"RobaID", ""},
                          {"RedniBroj", ""},
                          {"Roba", "Roba"},
                          {"RobaOznaka", "Oznaka"},
                          {"JedinicaMjere", "JM"},
                          {"RobaPrikazUPosBlagajni", ""},
                          {"CijenaSPDV", "Cijena s PDV-om"},
                          {"CijenaSPDVExtra", "Extra cijena"},
                          {"CijenaSPDVParty", "Akcijska cijena"},
                          {"CijenaSPDV3", "Cijena 3"},
                          {"CijenaSPDV4", "Cijena 4"},
                          {"CijenaSPDV5", "Cijena 5"},
                          {"CijenaSPDV6", "Cijena 6"},
                          {"CijenaSPDV7", "Cijena 7"}});
        for (const char* f : {"Roba", "RobaOznaka", "JedinicaMjere"})
            qStavke->FieldByName(f).SetReadOnly(true);
    } catch (const std::exception&) {
        // A query that fails leaves the grid empty.
    }
}

void TfrmPOSProdajniCjenik::InicNoviCjenik() {
    const QDate d = edtNoviDatum->date();
    edtNoviNaziv->setText(NazivNovogCjenika(d));
    edtNoviOznaka->setText(OznakaNovogCjenika(d));
    cbNovaPJ->setCurrentIndex(indeksGUID(cbNovaPJ, cbPJ->currentData().toString()));
    cbNovaValuta->setCurrentIndex(
        indeksGUID(cbNovaValuta, funkcije::IDDomaceValute(veza(), QDateTime(d, QTime(0, 0)))));
}

void TfrmPOSProdajniCjenik::btnPotvrdiClick() {
    const QString valuta =
        funkcije::TroslovnaOznakaValute(veza(), cbNovaValuta->currentData().toString()).trimmed();
    const QString greske = ProvjeriNoviCjenik(
        edtNoviDatum->date(), edtNoviNaziv->text(), edtNoviOznaka->text(), cbNovaPJ->currentData().toString(),
        cbNovaValuta->currentData().toString().isEmpty() ? QString() : (valuta.isEmpty() ? "?" : valuta));
    if (!greske.isEmpty()) {
        framework::ShowMessage(greske);
        return;
    }
    if (framework::AskYesNo(QStringLiteral("Želite li inicijalizirati novi prodajni cjenik?")) ==
        QMessageBox::Yes)
        InicijalizirajNoviProdajniCjenik();
    pnlNoviCjenik->hide();
    btnNoviCjenik->setEnabled(true);
}

void TfrmPOSProdajniCjenik::InicijalizirajNoviProdajniCjenik() {
    ado::TADOConnection& c = veza();
    const QString valutaID = cbNovaValuta->currentData().toString();
    const QString stari = c.ExecuteScalar("SELECT ID::text FROM FakturiranjeProdajniCjenikZaglavlja WHERE "
                                          "RadnaOrganizacijaID = " +
                                          funkcije::GuidLiteral(RadnaOrganizacijaID) +
                                          " AND ValutaID = " + funkcije::GuidLiteral(valutaID) +
                                          " AND Vazeci = 0 AND PoslovnaJedinicaID = " +
                                          funkcije::GuidLiteral(cbPJ->currentData().toString()) + " LIMIT 1")
                              .toString();
    if (!stari.isEmpty()) {
        if (framework::AskYesNo(
                QStringLiteral("Postoji stari neaktivni prodajni cjenik. Želite li obrisati taj cjenik?")) !=
            QMessageBox::Yes)
            return;
        try {
            c.BeginTrans();
            c.Execute("DELETE FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = " +
                      funkcije::GuidLiteral(stari));
            c.Execute("DELETE FROM FakturiranjeProdajniCjenikZaglavlja WHERE ID = " +
                      funkcije::GuidLiteral(stari));
            c.CommitTrans();
        } catch (const std::exception& e) {
            c.RollbackTrans();
            framework::ShowMessage("Greška u DELETE FROM FakturiranjeProdajniCjenikZaglavlja...\r\n" +
                                   QString::fromUtf8(e.what()));
            return;
        }
        framework::UpisiAktivnost(kModulCjenika, kFormaCjenika,
                                  QStringLiteral("Brisanje postojećeg neaktivnog prodajnog cjenika"), {});
    }
    // The source is the list of the grid's current row.
    const QString izvor = qStavke->Active() && !qStavke->IsEmpty() && qStavke->FindField("ZaglavljeID")
                              ? qStavke->FieldByName("ZaglavljeID").AsString()
                              : QString();
    const QString novi = funkcije::NoviGUID();
    QString greska;
    try {
        c.BeginTrans();
        c.Execute("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (ID, RadnaOrganizacijaID, Oznaka, Naziv, "
                  "PoslovnaJedinicaID, Datum, ValutaID, Vazeci) VALUES (" +
                  funkcije::GuidLiteral(novi) + ", " + funkcije::GuidLiteral(RadnaOrganizacijaID) + ", " +
                  funkcije::TekstIliNull(edtNoviOznaka->text().trimmed()) + ", " +
                  funkcije::TekstIliNull(edtNoviNaziv->text().trimmed()) + ", " +
                  funkcije::GuidLiteral(cbNovaPJ->currentData().toString()) + ", '" +
                  edtNoviDatum->date().toString(Qt::ISODate) + "', " + funkcije::GuidLiteral(valutaID) +
                  ", 0)");
        if (!izvor.isEmpty())
            KlonirajUNoviPOSProdajniCjenik(c, izvor, novi,
                                           funkcije::TroslovnaOznakaValute(c, valutaID).trimmed());
        c.CommitTrans();
    } catch (const std::exception& e) {
        c.RollbackTrans();
        greska = QString::fromUtf8(e.what());
    }
    if (!greska.isEmpty()) {
        framework::ShowMessage("Dodavanje stavki u novi cjenik nije uspjelo!\r\n\r\n" + greska);
        return;
    }
    napuniCjenike();
    cbCjenik->setCurrentIndex(indeksGUID(cbCjenik, novi));
    odabranCjenik();
}

void TfrmPOSProdajniCjenik::PonistiCijene() {
    if (!chkPonisti[0]->isChecked() && !chkPonisti[1]->isChecked()) {
        framework::ShowMessage(QStringLiteral("Odaberite koje cijene želite poništiti (akcijske/extra). "));
        return;
    }
    QString pitanje = QStringLiteral("Želite li poništiti sve: ");
    for (int i = 0; i < chkPonisti.size(); ++i)
        if (chkPonisti[i]->isChecked())
            pitanje += "\r\n" + QString::fromUtf8(kPonistavanjaCijena[i].upit);
    if (framework::AskYesNo(pitanje) != QMessageBox::Yes || !qStavke->Active())
        return;
    // The rows now shown (the filters limit the reset), in one transaction.
    QStringList idovi;
    QString zapis;
    for (qStavke->First(); !qStavke->Eof(); qStavke->Next()) {
        idovi << funkcije::GuidLiteral(qStavke->FieldByName("ID").AsString());
        for (int i = 0; i < chkPonisti.size(); ++i)
            if (chkPonisti[i]->isChecked() && !qStavke->FieldByName(kPonistavanjaCijena[i].stupac).IsNull())
                zapis += qStavke->FieldByName("Roba").AsString() +
                         QString::fromUtf8(kPonistavanjaCijena[i].zapis) + "\r\n";
    }
    if (idovi.isEmpty())
        return;
    QStringList postavi;
    for (int i = 0; i < chkPonisti.size(); ++i)
        if (chkPonisti[i]->isChecked()) {
            const QString s = QString::fromLatin1(kPonistavanjaCijena[i].stupac);
            postavi << s + " = CASE WHEN " + s + " IS NULL THEN NULL ELSE 0 END";
        }
    veza().Execute("UPDATE FakturiranjeProdajniCjenikStavke SET " + postavi.join(", ") +
                   ", UpdateTime = now() WHERE ID IN (" + idovi.join(", ") + ")");
    framework::UpisiAktivnost(kModulCjenika, kFormaCjenika, QStringLiteral("Poništavanje cijena"),
                              "Za robu:\r\n" + zapis);
    OpenSQlStavke(false);
}

} // namespace pos
