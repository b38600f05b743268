#include "sales/analize/NapredakIzvjestaja.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "framework/report/ReportWriter.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TDataSet.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace sales::analize {

ProzorDohvata::ProzorDohvata(QWidget* vlasnik, const QString& naslov, const QString& tekst)
    : prozor_(new framework::TfrmProgress(vlasnik ? vlasnik->window() : nullptr)) {
    if (!naslov.isEmpty())
        prozor_->setWindowTitle(naslov);
    prozor_->Label1->setText(tekst);
    prozor_->Progress->hide();
    prozor_->Animacija->hide();
    prozor_->tmrAnimacija->stop();
    prozor_->btnOdustani->hide();
    // The dialog keeps the focus: its controls see no leaving (and run no leaving rules) mid-run.
    prozor_->setAttribute(Qt::WA_ShowWithoutActivating);
    prozor_->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    prozor_->show();
    osvjezi();
}

ProzorDohvata::~ProzorDohvata() {
    Zatvori();
}

void ProzorDohvata::osvjezi() {
    // The statements hold the user-interface thread: the window is painted before they start.
    prozor_->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProzorDohvata::Tekst(const QString& tekst) {
    if (!prozor_)
        return;
    prozor_->Label1->setText(tekst);
    osvjezi();
}

void ProzorDohvata::Otvori(ado::TDataSet& q, const QString& porukaGreske) {
    try {
        q.Open();
    } catch (const ado::EDatabaseError& e) {
        Zatvori();
        if (porukaGreske.isEmpty())
            throw;
        framework::ShowMessage(porukaGreske + QStringLiteral("\r\n\r\n") + e.message());
        framework::Abort();
    }
}

void ProzorDohvata::Zatvori() {
    delete prozor_.data();
}

bool KorakSOdustajanjem() {
    QApplication::processEvents();
    return framework::RepStep();
}

} // namespace sales::analize
