/*
 * Settles whether a sale goes on as a cash or a transaction-account invoice. The document's
 * partner is looked up first, and the name and the private-person flag select one of two payment
 * dialogs; if neither identifies the buyer, the user is asked, and a "private person" answer is
 * written back to the partner. Apart from the connection passed in, the functions share no state,
 * so each call reads the database afresh. An empty kind in the result means no payment kind was
 * chosen.
 */
#include "fiskalmodul/StatusKupca.h"

#include "fiskalmodul/FiskalnePomocne.h"
#include "framework/DialogSeam.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/TfrmPorukaOdabir.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace fiskalmodul {

namespace {

// These two texts are both the results handed to callers and the values a proposal is compared
// with, so a proposal must match them exactly, case included.
const QString kGotovinski = QString::fromUtf8("Gotovinski račun");
const QString kTransakcijski = QStringLiteral("Transakcijski");

// Lower-cases the name and looks for a company marker anywhere in it, so "Alfa D.O.O. Split"
// matches through "d.o.o.".
bool nazivTvrtke(const QString& naziv) {
    const QString n = naziv.toLower().trimmed();
    for (const char* oznaka : {"d.d.", "d.d", "d.o.o.", "d.o.o", "j.d.o.o", "jdoo", "doo", "obrt", "opg"})
        if (n.contains(QLatin1String(oznaka)))
            return true;
    return false;
}

// The choice dialog of payment: two boxes of which one is ticked; the first box's result
// or the second's, or empty when the user gives up.
QString odabir(const QString& box1, const QString& box2, bool drugiOznacen, const QString& rez1,
               const QString& rez2) {
    // The dialog is local and modal, so its boxes are still readable after it closes. Only the
    // second box is read then: ticked gives the second result, anything else the first.
    framework::TfrmPorukaOdabir d;
    d.setWindowTitle(QString::fromUtf8("Način plaćanja"));
    d.labPoruka->setText(QString::fromUtf8("Odaberite način plaćanja:"));
    d.chBox1->setText(box1);
    d.chBox2->setText(box2);
    // The dialog's boxes are hidden until a caller shows the ones it offers.
    d.chBox1->show();
    d.chBox2->show();
    d.chOmoguciSamoJedanIzbor = true;
    d.chBox1->setChecked(!drugiOznacen);
    d.chBox2->setChecked(drugiOznacen);
    d.btnPrihvati->setText(QStringLiteral("Potvrdi"));
    d.btnOdustani->setText(QStringLiteral("Odustani"));
    // Any way of closing other than mrYes counts as giving up, whatever is ticked.
    if (framework::ShowModal(d) != framework::mrYes)
        return {};
    return d.chBox2->isChecked() ? rez2 : rez1;
}

// The transaction box starts ticked only if that kind was proposed; any other proposal, an empty
// one included, starts on cash.
QString dijalogF1(ado::TADOConnection& veza, const QString& predlozena) {
    const QString v = odabir(QStringLiteral("F1 gotovinsko plaćanje"), QStringLiteral("F1 transakcijski"),
                             predlozena == kTransakcijski, kGotovinski, kTransakcijski);
    // The transaction kind is accepted only if the general settings name a default document for
    // it. Otherwise the user is told where to set it and the result is empty, the same as a
    // cancelled dialog.
    if (v == kTransakcijski &&
        JednaVrijednost(veza, "SELECT DefDokumentTransakcijskiID FROM PostavkeOpce LIMIT 1")
            .toString()
            .isEmpty()) {
        framework::ShowMessage(
            QString::fromUtf8("Nije definiran inicijalni dokument krajnja potrošnja - Transakcijski "
                              "(Postavke opće - Robno knjigovodstvo)."));
        return {};
    }
    return v;
}

// The order is reversed compared with the F1 dialog: transaction is the first, preselected box,
// and cash is the exception in the second. The result arguments are swapped to match.
QString dijalogF2() {
    return odabir(QStringLiteral("F2 transakcijski"),
                  QStringLiteral("Koristi izuzetak za F1 gotovinsko plaćanje: Gotovina/Kartice"), false,
                  kTransakcijski, kGotovinski);
}

} // namespace

// With no document, or none joined to a partner, the default status comes back: not private and no
// kind. OdaberiStatusKupca takes that as unknown and asks the user.
StatusKupca JeKupacGradanin(ado::TADOConnection& veza, const QString& dokumentID) {
    StatusKupca s;
    if (dokumentID.trimmed().isEmpty())
        return s;
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText("SELECT coalesce(P.Naziv1, '') AS Naziv1, coalesce(P.KupacGradanin, 0) AS KupacGradanin"
                  " FROM FakturiranjeZaglavlja Z JOIN PoslovniPartneri P ON P.ID = Z.PoslovniPartnerID"
                  " WHERE Z.ID = :ID");
    q.Parameters.ParamByName("ID").SetValue(dokumentID);
    q.Open();
    if (q.IsEmpty())
        return s;
    const QString naziv = q.FieldByName("Naziv1").AsString();
    const bool gradanin = q.FieldByName("KupacGradanin").AsInteger() == 1;
    // Without a company marker the flag alone decides, and vrsta stays empty even when the flag is
    // 0.
    if (!nazivTvrtke(naziv)) {
        s.gradanin = gradanin;
        return s;
    }
    // From here gradanin stays false even if the partner is flagged; the message reports the
    // conflict but does not change the stored flag.
    s.vrsta = QStringLiteral("firma");
    if (gradanin)
        framework::ShowMessage("Provjerite postavke poslovnog partnera " + naziv.trimmed() +
                               QString::fromUtf8(". \r\nPoslovni partner je označen kao građanin. "));
    return s;
}

bool PostaviKupcaGradanina(ado::TADOConnection& veza, const QString& dokumentID, bool gradanin) {
    // A run with no document yet (the first bill of a new office) has no partner to mark.
    if (dokumentID.trimmed().isEmpty())
        return false;
    // The partner is found through the document. If the document does not exist the subquery
    // yields NULL, which equals no ID, so no row is updated.
    Izvrsi(veza,
           "UPDATE PoslovniPartneri SET KupacGradanin = :G WHERE ID = (SELECT PoslovniPartnerID FROM"
           " FakturiranjeZaglavlja WHERE ID = :ID LIMIT 1)",
           {{"G", gradanin ? 1 : 0}, {"ID", dokumentID}});
    return false;
}

// A document kind whose transaction-sales flag is NULL counts as 0, so one such cash kind is
// enough to propose cash. A failed query is reported and falls back to the transaction kind, so
// the caller still gets a usable proposal.
QString DohvatiDokumentZaStatusKupca(ado::TADOConnection& veza) {
    try {
        const int broj =
            JednaVrijednost(veza,
                            "SELECT count(*) FROM FakturiranjeDokumenti D JOIN FakturiranjeKlaseDokumenata"
                            " K ON K.ID = D.KlasaID WHERE K.Naziv = 'Gotovinski računi'"
                            " AND coalesce(D.OmogucenaProdajaNaTransakcijski, 0) = 0")
                .toInt();
        return broj > 0 ? kGotovinski : kTransakcijski;
    } catch (const std::exception& e) {
        framework::ShowMessage("Neuspjelo otvaranje dokumenta.\r\n" + QString::fromUtf8(e.what()));
        return kTransakcijski;
    }
}

fiskal::OdabirKupca OdaberiStatusKupca(ado::TADOConnection& veza, bool samoTransakcijski,
                                       const QString& predlozena, const QString& dokumentID) {
    fiskal::OdabirKupca o;
    // The lookup runs before the transaction-only shortcut, so the private flag is filled in there
    // too, and the conflict message can appear even though no payment dialog follows.
    const StatusKupca s = JeKupacGradanin(veza, dokumentID);
    o.gradanin = s.gradanin;
    if (samoTransakcijski) {
        o.vrsta = kTransakcijski;
        return o;
    }
    if (s.gradanin) {
        o.vrsta = dijalogF1(veza, predlozena);
    } else if (s.vrsta == QLatin1String("firma")) {
        o.vrsta = dijalogF2();
    } else {
        framework::MessageRequest r;
        r.kind = framework::MessageKind::Confirmation;
        r.title = QStringLiteral("Status kupca");
        r.text = QStringLiteral("Molimo vas da odredite status kupca!");
        r.customButtons = {QString::fromUtf8("Krajnja potrošnja - građanin"),
                           QStringLiteral("Porezni obveznik - firma")};
        const int odgovor = framework::dialogSeam().message(r);
        // Custom buttons answer with kCustomButtonBase plus their position, so the order of the
        // list above matters: +0 is the private person, +1 the company. Any other answer leaves
        // the kind empty.
        if (odgovor == framework::kCustomButtonBase) {
            o.gradanin = true;
            // Stored before the payment dialog opens, so the flag remains even if that dialog is
            // cancelled, and the next call for this partner goes straight to the F1 dialog. The
            // company answer stores nothing.
            PostaviKupcaGradanina(veza, dokumentID, true);
            o.vrsta = dijalogF1(veza, predlozena);
        } else if (odgovor == framework::kCustomButtonBase + 1) {
            o.vrsta = dijalogF2();
        }
    }
    o.vrsta = o.vrsta.trimmed();
    return o;
}

} // namespace fiskalmodul
