#include "masterdata/ObracuniPDVa.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOQuery.h"

namespace masterdata {

QString NedostajeObracunuPDVa(bool imaNamjenu, bool oporezivo, bool imaKategoriju) {
    QString redovi;
    if (!imaNamjenu)
        redovi += QStringLiteral("- Inicijalnu vrijednost za oporezivanje stavki\r\n");
    else if (!oporezivo && !imaKategoriju)
        redovi += QStringLiteral("- Neoporezivo\r\n");
    return redovi.isEmpty() ? QString() : QStringLiteral("Niste ažurirali ove podatke:\r\n\r\n") + redovi;
}

namespace {

// A taxable kind keeps no exemption category.
void AzurirajNeoporezivo(const QList<ado::TField*>& kategorije, bool oporezivo) {
    if (oporezivo)
        for (ado::TField* z : kategorije)
            z->SetAsInteger(0);
}

} // namespace

void ObracuniPDVaDodaci(TfrmSifarnik& forma) {
    TfrmSifarnik* f = &forma;
    auto prije = f->qMain->BeforePost;
    f->qMain->BeforePost = [f, prije](ado::TDataSet& d) {
        if (prije)
            prije(d);
        const QString namjena = d.FieldByName("NamjenaID").AsString();
        const bool oporezivo =
            !namjena.isEmpty() &&
            framework::Skalar(*f->qMain->Connection(),
                              "SELECT isnull(Oporezivo, 0) FROM FakturiranjeNamjene WHERE ID = :n",
                              {{"n", namjena}})
                    .toInt() == 1;
        QList<ado::TField*> kategorije;
        bool imaKategoriju = false;
        for (const Polje& p : f->Opis.polja)
            if (QByteArray(p.polje).startsWith("Neoporezivo")) {
                ado::TField& z = d.FieldByName(p.polje);
                kategorije << &z;
                imaKategoriju = imaKategoriju || z.AsBoolean();
            }
        const QString poruka = NedostajeObracunuPDVa(!namjena.isEmpty(), oporezivo, imaKategoriju);
        if (!poruka.isEmpty()) {
            framework::ShowMessage(poruka);
            framework::Abort();
        }
        AzurirajNeoporezivo(kategorije, oporezivo);
    };
}

} // namespace masterdata
