#pragma once

// A voucher entered in the journal window as the bookkeeper enters it, for the suites whose
// bookkeeper posts a voucher of his own among another module's work: the window opened on one
// kind of voucher as the ribbon opens it, "+" for a new header, its date (and, for a voucher of
// another year than the one the window proposed, that year's next number), F12, then each item
// (account, partner, description, debit, credit) with "+" and F12. The VAT book's dialog the
// window opens on a supplier's or customer's item goes to the test's dialog handler; a stored
// template the window offers for the first item is declined (the items are given in full); the
// question whether a balanced voucher is finished is answered yes. What the voucher then holds is
// checked against what was typed (a partner the window cleared or an amount it changed fails).
// The window works on the
// connection and the entity of the shell's hooks (connMain, PodatakRadneOrganizacije), as
// after the bookkeeper's log-in.

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "ledger/knjizenje/Modul.h"
#include "ledger/knjizenje/Predlosci.h"
#include "ledger/knjizenje/Temeljnica.h"
#include "ledger/knjizenje/TfrmFinancijskoKnjizenje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/ScriptedDialogs.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QMessageBox>
#include <QStringList>
#include <QTabWidget>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace knjizenjetest {

// An item of a voucher: the account's number, debit and credit as typed ("1000", "623.33",
// "0"), the partner's ID when the account takes one, the item's own description when it is not
// the voucher's and the cost centre's ID on an account kept by cost centre.
struct StavkaTemeljnice {
    const char* konto;
    const char *dug, *pot;
    QString partner = {};
    QString opis = {};
    QString mjesto = {};
};

class UnosTemeljnice {
public:
    // The journal of the module on the kind of voucher named `naziv`, among the kinds of the
    // description `opis` ("URA", "TEM" ...).
    UnosTemeljnice(const QString& opis, const QString& naziv, testsupport::ScriptedDialogs& seam,
                   const QString& modul = QStringLiteral("Financijsko knjigovodstvo"))
        : opis_(opis), seam_(seam) {
        framework::FormRegistry registar;
        ledger::knjizenje::registriraj(registar);
        framework::FormArgs args;
        args.Modul = modul;
        args.VrijednostFiltera = naziv;
        forma_.reset(qobject_cast<ledger::knjizenje::TfrmFinancijskoKnjizenje*>(
            registar.create(QStringLiteral("TfrmFinancijskoKnjizenje"), nullptr, args)));
        if (!forma_)
            return;
        forma_->show();
        QApplication::setActiveWindow(forma_.get());
        forma_->postaviVrstuDokumenta("OpisDokumentaKnjizenja = " + rtl::QuotedStr(opis), naziv, {});
    }
    ~UnosTemeljnice() {
        if (!forma_)
            return;
        for (ado::TADOQuery* q : {forma_->qStavke, forma_->qZaglavlja})
            if (ado::InEditModes(q->State()))
                framework::Guard([&] { q->Cancel(); });
    }

    ledger::knjizenje::TfrmFinancijskoKnjizenje* forma() const { return forma_.get(); }

    // A new voucher of the date with its items, each described by `opis` or its own; its header's and first
    // item's IDs, or empty ones after a failure naming what the window answered.
    std::pair<QString, QString> unesi(const QDate& datum, const QString& opis,
                                      const std::vector<StavkaTemeljnice>& stavke) {
        if (!forma_) {
            ADD_FAILURE() << "the journal window did not open";
            return {};
        }
        auto& f = *forma_;
        if (f.pcZaglavljaStavke->currentWidget() != f.tsZaglavlja)
            f.btnZaglavljaClick();
        tipka(Qt::Key_Plus);
        if (f.qZaglavlja->State() != ado::dsInsert) {
            ADD_FAILURE() << "no new voucher: " << seam_.lastText().toStdString();
            return {};
        }
        // The number the window proposes is the next of the year of its proposed date; for a voucher
        // of another year the bookkeeper types that year's next number.
        const QDate predlozeni = f.qZaglavlja->FieldByName("Datum").AsDate();
        postavi(f.qZaglavlja->FieldByName("Datum"), QDateTime(datum, QTime()));
        if (predlozeni.year() != datum.year())
            postavi(f.qZaglavlja->FieldByName("Broj"),
                    ledger::knjizenje::SljedeciBroj(
                        *f.qZaglavlja->Connection(),
                        QUuid(f.qZaglavlja->FieldByName("RadnaOrganizacijaID").AsString())
                            .toString(QUuid::WithoutBraces),
                        QUuid(f.qZaglavlja->FieldByName("DokumentKnjizenjaID").AsString())
                            .toString(QUuid::WithoutBraces),
                        datum));
        tipka(Qt::Key_F12);
        if (f.qZaglavlja->State() != ado::dsBrowse) {
            ADD_FAILURE() << "the voucher's header of " << datum.toString(Qt::ISODate).toStdString()
                          << " not saved: " << seam_.lastText().toStdString();
            return {};
        }
        const QString zaglavlje =
            QUuid(f.qZaglavlja->FieldByName("ID").AsString()).toString(QUuid::WithoutBraces);
        ado::TADOConnection& c = *f.qStavke->Connection();
        for (size_t i = 0; i < stavke.size(); ++i) {
            const StavkaTemeljnice& s = stavke[i];
            if (f.qStavke->State() != ado::dsInsert) {
                if (ado::InEditModes(f.qStavke->State()))
                    framework::Guard([&] { f.qStavke->Cancel(); });
                tipka(Qt::Key_Plus);
            }
            if (f.qStavke->State() != ado::dsInsert) {
                ADD_FAILURE() << "no new item: " << seam_.lastText().toStdString();
                return {};
            }
            const QString konto = c.ExecuteScalar("SELECT ID::text FROM KontniPlan WHERE Konto = " +
                                                  rtl::QuotedStr(QString::fromLatin1(s.konto)))
                                      .toString();
            postavi(f.qStavke->FieldByName("KontoID"), konto);
            if (!s.partner.isEmpty())
                postavi(f.qStavke->FieldByName("PoslovniPartnerID"), s.partner);
            if (!s.mjesto.isEmpty())
                postavi(f.qStavke->FieldByName("MjestoTroskaID"), s.mjesto);
            postavi(f.qStavke->FieldByName("Opis"), s.opis.isEmpty() ? opis : s.opis);
            postavi(f.qStavke->FieldByName("Dugovni"), QString::fromLatin1(s.dug));
            postavi(f.qStavke->FieldByName("Potrazni"), QString::fromLatin1(s.pot));
            // The last item balances the voucher: the window asks whether it is finished (a
            // voucher of the kind "TEM" is left open for more).
            const int odgovori = seam_.pendingAnswers();
            // The first item of a voucher that a stored template fits: the window offers the
            // template's further items; the bookkeeper declines, his items are given in full.
            if (i == 0 && nudiPredlozak(konto, s.partner))
                seam_.answer(QMessageBox::No, QStringLiteral("Želite dodati ostale stavke po predlošku?"));
            const bool pita = i + 1 == stavke.size() && opis_ != QLatin1String("TEM");
            if (pita)
                seam_.answer(QMessageBox::Yes, QStringLiteral("Temeljnica je uparena. Da li ste završili?"));
            tipka(Qt::Key_F12);
            if (f.qStavke->State() != ado::dsBrowse) {
                ADD_FAILURE() << "item " << i + 1 << " (" << s.konto
                              << ") not saved: " << seam_.lastText().toStdString();
                return {};
            }
            if (seam_.pendingAnswers() != odgovori) {
                ADD_FAILURE() << "the balanced voucher was not closed: " << seam_.lastText().toStdString();
                return {};
            }
        }
        // The voucher holds the items as typed: the window clears no partner given and changes no
        // amount.
        const auto iznos = [](const char* t) {
            const std::optional<rtl::Currency> c = ado::text::parseCurrency(QString::fromLatin1(t));
            return c ? c->toSqlString() : QString::fromLatin1(t);
        };
        QStringList upisano;
        for (const StavkaTemeljnice& s : stavke)
            upisano << QString::fromLatin1(s.konto) + ' ' +
                           (s.partner.isEmpty() ? QString()
                                                : QUuid(s.partner).toString(QUuid::WithoutBraces)) +
                           ' ' + iznos(s.dug) + ' ' + iznos(s.pot);
        const QString spremljeno =
            c.ExecuteScalar(
                 "SELECT string_agg(k.Konto || ' ' || coalesce(s.PoslovniPartnerID::text, '') || ' ' "
                 "|| s.Dugovni::numeric(19, 4) || ' ' || s.Potrazni::numeric(19, 4), '|' ORDER BY "
                 "s.RedniBroj) FROM FinancijskoStavke s JOIN KontniPlan k ON k.ID = s.KontoID WHERE "
                 "s.ZaglavljeID = " +
                 rtl::QuotedStr(zaglavlje))
                .toString();
        if (spremljeno != upisano.join('|')) {
            ADD_FAILURE() << "the voucher holds " << spremljeno.toStdString() << ", typed "
                          << upisano.join('|').toStdString();
            return {};
        }
        const QString prva = c.ExecuteScalar("SELECT ID::text FROM FinancijskoStavke WHERE ZaglavljeID = " +
                                             rtl::QuotedStr(zaglavlje) + " ORDER BY RedniBroj LIMIT 1")
                                 .toString();
        return {zaglavlje, prva};
    }

private:
    // Whether the window offers a template for the first item of the account and partner: a voucher
    // of a debit kind, templates in use, a template of the item with further lines, valid for the
    // voucher's date.
    bool nudiPredlozak(const QString& konto, const QString& partner) const {
        auto& f = *forma_;
        if (f.Postavke.Predlosci || f.qFilter->FieldByName("TipDokumentaKnjizenja").AsString() != "Dugovni")
            return false;
        const std::optional<ledger::knjizenje::Predlozak> p = ledger::knjizenje::NadjiPredlozak(
            *f.qStavke->Connection(),
            QUuid(f.qFilter->FieldByName("ID").AsString()).toString(QUuid::WithoutBraces), konto, partner);
        return p && !p->Linije.isEmpty() &&
               ledger::knjizenje::StanjeZaDatum(p->Datum.isValid() ? std::optional<QDate>(p->Datum)
                                                                   : std::nullopt,
                                                f.qZaglavlja->FieldByName("Datum").AsDate()) ==
                   ledger::knjizenje::StanjePredloska::Vrijedi;
    }
    void tipka(int k) {
        framework::Guard([&] {
            int dolje = k, gore = k;
            forma_->FormKeyDown(dolje, Qt::NoModifier);
            forma_->FormKeyUp(gore, Qt::NoModifier);
        });
    }
    static void postavi(ado::TField& f, const QVariant& v) {
        framework::Guard([&] { f.SetValue(v); });
    }

    QString opis_;
    testsupport::ScriptedDialogs& seam_;
    std::unique_ptr<ledger::knjizenje::TfrmFinancijskoKnjizenje> forma_;
};

} // namespace knjizenjetest
