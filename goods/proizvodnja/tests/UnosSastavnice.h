#pragma once

// A bill of materials entered in the bill-of-materials editor as the production's planner enters
// it, for the suites whose production stands on bills: the editor opened as the ribbon opens it, a
// new bill with its unit, product, date and base quantity saved, then each component with its
// quantity (a saved bill opens its items on a new one; else "+" gives it). The editor works on the
// connection and the entity of the shell's hooks (connMain, PodatakRadneOrganizacije), as after
// the planner's log-in; its refusals go to the test's dialog handler and fail the step.

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "goods/proizvodnja/Modul.h"
#include "goods/proizvodnja/TfrmProizvodnjaSastavniceProizvodnje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "testsupport/ScriptedDialogs.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace sastavnicetest {

// A component: the goods' ID and its quantity for the bill's base quantity.
using Komponente = QList<std::pair<QString, double>>;

class UnosSastavnice {
public:
    explicit UnosSastavnice(testsupport::ScriptedDialogs& seam) : seam_(seam) {
        framework::FormRegistry& registar = framework::FormRegistry::instance();
        goods::proizvodnja::registriraj(registar);
        framework::FormArgs args;
        args.Modul = QStringLiteral("Proizvodnja");
        urednik_.reset(qobject_cast<goods::proizvodnja::TfrmProizvodnjaSastavniceProizvodnje*>(
            registar.create(QStringLiteral("TfrmProizvodnjaSastavniceProizvodnje"), nullptr, args)));
        if (urednik_)
            urednik_->show();
    }

    // A new bill of the product in the unit from the date with its components; its ID (braced upper
    // case), empty after a failure naming the editor's message.
    QString nova(const QString& jedinica, const QString& proizvod, const QDate& od, double baza,
                 const Komponente& komponente) {
        if (!urednik_) {
            ADD_FAILURE() << "the bill-of-materials editor did not open: " << seam_.lastText().toStdString();
            return {};
        }
        auto& u = *urednik_;
        framework::Guard([&] {
            u.btnZaglavljaClick();
            u.qZaglavlja->Append();
            u.qZaglavlja->FieldByName("PoslovnaJedinicaID").SetValue(jedinica);
            u.qZaglavlja->FieldByName("ProizvodID").SetValue(proizvod);
            u.qZaglavlja->FieldByName("OdDatuma").SetValue(QDateTime(od, QTime()));
            u.qZaglavlja->FieldByName("BaznaKolicina").SetAsFloat(baza);
            u.qZaglavlja->Post();
        });
        if (u.qZaglavlja->State() != ado::dsBrowse) {
            ADD_FAILURE() << "the bill not saved: " << seam_.lastText().toStdString();
            framework::Guard([&] { u.qZaglavlja->Cancel(); });
            return {};
        }
        const QString id =
            "{" + QUuid(u.qZaglavlja->FieldByName("ID").AsString()).toString(QUuid::WithoutBraces).toUpper() +
            "}";
        dodaj(komponente);
        return id;
    }

    // Components added to the bill with that ID, after its own.
    void dodajNa(const QString& sastavnica, const Komponente& komponente) {
        if (!urednik_) {
            ADD_FAILURE() << "the bill-of-materials editor did not open: " << seam_.lastText().toStdString();
            return;
        }
        framework::Guard([&] { urednik_->btnZaglavljaClick(); });
        if (!urednik_->qZaglavlja->Locate("ID", sastavnica)) {
            ADD_FAILURE() << "the editor does not list the bill " << sastavnica.toStdString();
            return;
        }
        dodaj(komponente);
    }

private:
    void dodaj(const Komponente& komponente) {
        auto& u = *urednik_;
        for (const std::pair<QString, double>& k : komponente) {
            framework::Guard([&] {
                u.btnStavkeClick();
                if (u.qStavke->State() != ado::dsInsert)
                    u.qStavke->Append();
                u.qStavke->FieldByName("RobaID").SetValue(k.first);
                u.qStavke->FieldByName("Kolicina").SetAsFloat(k.second);
                u.qStavke->Post();
            });
            if (u.qStavke->State() != ado::dsBrowse) {
                ADD_FAILURE() << "the component " << k.first.toStdString()
                              << " not saved: " << seam_.lastText().toStdString();
                framework::Guard([&] { u.qStavke->Cancel(); });
            }
        }
        // The new item the last save opened is left empty.
        framework::Guard([&] {
            if (ado::InEditModes(u.qStavke->State()))
                u.qStavke->Cancel();
        });
    }

    testsupport::ScriptedDialogs& seam_;
    std::unique_ptr<goods::proizvodnja::TfrmProizvodnjaSastavniceProizvodnje> urednik_;
};

} // namespace sastavnicetest
