/*
 * Turns the current sales document of a form into e-invoice XML and shows it in a modal dialog
 * that can save it. Loading, generation and display run in that order, and the first stage that
 * fails ends the run with its message, so the dialog gets only finished XML. The dialog keeps the
 * XML bytes beside the displayed text, and saving writes those bytes, not what the text box holds.
 */
#include "einvoice/TfrmPregledERacuna.h"

#include "einvoice/zapis/IzvorERacuna.h"
#include "einvoice/zapis/PisacERacuna.h"
#include "einvoice/zapis/ProvjeraERacuna.h"
#include "framework/DialogSeam.h"
#include "framework/Poruke.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "platform/ado/TADOQuery.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QVBoxLayout>

namespace einvoice {

TfrmPregledERacuna::TfrmPregledERacuna(QWidget* parent, const QByteArray& xml, const QString& brojRacuna)
    : QDialog(parent), xml_(xml), broj_(brojRacuna) {
    setObjectName(QStringLiteral("frmPregledERacuna"));
    setWindowTitle(QStringLiteral("eRačun ") + brojRacuna);
    resize(900, 650);
    auto* l = new QVBoxLayout(this);
    memXml = new QPlainTextEdit(this);
    memXml->setObjectName(QStringLiteral("memXml"));
    memXml->setReadOnly(true);
    memXml->setLineWrapMode(QPlainTextEdit::NoWrap);
    memXml->setPlainText(QString::fromUtf8(xml));
    l->addWidget(memXml);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnSpremi = new QPushButton(QStringLiteral("&Spremi XML..."), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnSpremi);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    connect(btnSpremi, &QPushButton::clicked, this, [this] { btnSpremiClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::accept);
}

// QSaveFile writes to a temporary file and replaces the target only in commit, so a failed save
// leaves an existing file as it was. The result of write is not tested because QSaveFile remembers
// a write error and then makes commit return false.
bool TfrmPregledERacuna::Spremi(const QString& put) const {
    QSaveFile f(put);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(xml_);
    return f.commit();
}

void TfrmPregledERacuna::btnSpremiClick() {
    QString naziv = broj_;
    // Invoice numbers may hold characters that a path would take as folders: "12/PP1/3" becomes
    // "12_PP1_3". Only the proposed file name changes, not the number in the XML.
    naziv.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    const QString put =
        QFileDialog::getSaveFileName(this, QStringLiteral("Spremanje eRačuna"),
                                     framework::izvjestaj::reportEnvironment().xmlFolder() +
                                         QStringLiteral("eRacun_") + naziv + QStringLiteral(".xml"),
                                     QStringLiteral("XML (*.xml)"));
    // An empty path means the user cancelled the file dialog, which is no error and gets no
    // message.
    if (put.isEmpty())
        return;
    if (!Spremi(put))
        framework::ShowMessage(QStringLiteral("Datoteku nije moguće spremiti: ") + put);
}

bool PrikaziERacunDokumenta(QWidget& forma) {
    auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(&forma);
    // The order of the tests matters: the cast gives null for a form of another type, and the
    // query is asked for rows only once it is open. These cases return false without a message.
    if (!f || !f->qZaglavlja->Active() || f->qZaglavlja->IsEmpty())
        return false;
    const QString id = f->qZaglavlja->FieldByName(QStringLiteral("ID")).AsString();
    const zapis::IzvorERacuna izvor = zapis::UcitajERacun(*f->qZaglavlja->Connection(), id);
    if (!izvor.greska.isEmpty()) {
        framework::ShowMessage(zapis::PorukaNedostajucihPodataka(*f->qZaglavlja->Connection(), izvor.greska));
        return false;
    }
    const zapis::RezultatERacuna rez = zapis::NapraviERacun(izvor.racun);
    if (!rez.uspjeh()) {
        framework::ShowMessage(zapis::PorukaOdbijanja(*f->qZaglavlja->Connection(), rez));
        return false;
    }
    // The dialog lives on the stack and is destroyed before its parent form. The return value
    // below says that the XML was shown, not that it was saved.
    TfrmPregledERacuna d(&forma, rez.xml, izvor.racun.broj);
    framework::dialogSeam().showModal(d);
    return true;
}

} // namespace einvoice
