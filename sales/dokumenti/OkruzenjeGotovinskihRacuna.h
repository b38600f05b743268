#pragma once

// What the ribbon's cash-invoice opener asks of the data: fiscalization and VAT status of the
// current entity, the default unit and its clerk, the staff sign-in dialog and the document
// kind's name. The main window's notice and the remote-desktop client come from the caller.

#include "platform/ado/TADOConnection.h"
#include "shell/vrpca/GotovinskiRacuni.h"

#include <functional>

namespace sales::dokumenti {

class OkruzenjeGotovinskihRacuna : public shell::vrpca::IGotovinskiOkruzenje {
public:
    OkruzenjeGotovinskihRacuna(ado::TADOConnection& conn, QString radnaOrganizacijaID);

    std::function<void()> Obavijest;           // the main window's notice before cash invoices
    std::function<QString()> NazivRDPKlijenta; // empty outside a remote-desktop session

    bool FiskalizacijaPrimjenjiva() override;
    QDate DajDatumPrimjeneFiskalizacije() override;
    bool USustavuPDVaNijeOdreden() override;
    void ShowGotovinskiRacuniMessage() override;
    bool JeUdaljenaSesija() override;
    QString jedinicaUdaljenogKlijenta() override;
    QString jedinicaSubjekta() override;
    QString zadaniDjelatnikJedinice(const QString& jedinicaID) override;
    QString nazivDjelatnika(const QString& djelatnikID) override;
    QString prijaviDjelatnika(bool magnetniIdentifikator) override;
    bool magnetniIdentifikatorSubjekta() override;
    QString nazivDokumenta(const QString& dokumentID) override;

private:
    ado::TADOConnection& conn_;
    QString ro_;
};

} // namespace sales::dokumenti
